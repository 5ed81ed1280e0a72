#include "ui/Battery.h"

#include <algorithm>
#include <cmath>
#include <string>

void Battery::Update_Value(float value) {
    // A room whose cycle length is 0 divides 0 by 0; show that as empty.
    if (std::isnan(value)) value = 0;
    if (error_tip) error_tip->set_active(value == 0);
    text_color.r = 1 - value < 0 ? 0 : std::min(1 - value, 0.9f);
    text_color.g = value < 0 ? 0 : std::min(value, 0.9f);
    if (Power_text) {
        Power_text->color = text_color;
        // Clamped so that a wild value cannot overflow the conversion.
        const auto percent = static_cast<long long>(std::clamp(value, -1e6f, 1e6f) * 100);
        if (shown_percent_ != percent) {
            shown_percent_ = percent;
            Power_text->text = std::to_string(percent) + "%";
        }
    }
    if (power_fill) power_fill->set_fill_amount(value);
}
