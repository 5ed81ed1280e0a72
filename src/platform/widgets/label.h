#pragma once
// A text label: UTF-8 text in the wqy font, drawn by the backend inside the rect.
#include <string>

#include "platform/widgets/widget.h"

namespace platform {

enum class Text_Align { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };

class Label : public Widget {
public:
    std::string text;
    Color color{0, 0, 0, 1};
    float font_size = 24;  // reference pixels
    Text_Align alignment = Text_Align::top_left;
    bool wrap = true;

    Widget_Kind kind() const override { return Widget_Kind::label; }
};

}  // namespace platform
