#pragma once
// A text's width in reference pixels without the font: a Chinese character is
// about one em wide, other characters about half. Enough to size a backdrop or
// keep tags apart; the drawn width is the backend's.
#include <string_view>

float Estimated_Text_Width(std::string_view text, float font_size);
