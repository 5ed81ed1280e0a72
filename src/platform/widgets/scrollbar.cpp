/*
 * Presses, drags and setters all end in apply, which clamps, snaps and then notifies if the value
 * moved.
 */
#include "platform/widgets/scrollbar.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Scrollbar::apply(float value, bool notify) {
    if (std::isnan(value)) return;
    float v = std::clamp(value, 0.0f, 1.0f);
    if (steps_ > 1) {
        const auto gaps = static_cast<float>(steps_ - 1);
        // Five steps leave four gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
        v = std::round(v * gaps) / gaps;
    }
    if (v == value_) return;
    value_ = v;
    if (notify) on_value_changed.invoke(v);
}

void Scrollbar::set_number_of_steps(int steps) {
    steps_ = std::max(steps, 0);
    // Moves the current value onto the new stops.
    apply(value_, true);
}

void Scrollbar::set_size(float handle_fraction) {
    if (!std::isnan(handle_fraction)) size_ = std::clamp(handle_fraction, 0.0f, 1.0f);
}

void Scrollbar::pointer_press(Vec2 point, const Rect& rect) { set_value(fraction_along(direction, point, rect)); }

}  // namespace platform
