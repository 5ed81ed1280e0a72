/*
 * Counts one em per UTF-8 character of three or more bytes, 0.55 for shorter ones: "A猫" at size 20
 * gives 31.
 */
#include "ui/Text_Width.h"

#include <cstddef>

float Estimated_Text_Width(std::string_view text, float font_size) {
    float em = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        em += length >= 3 ? 1.0f : 0.55f;
        i += length;
    }
    return em * font_size;
}
