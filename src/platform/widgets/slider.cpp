/*
 * The value is stored in the slider's own units; pointer positions and normalized values are
 * turned into those units before apply constrains them.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Slider::apply(float value, bool notify) {
    if (std::isnan(value)) return;
    float v = std::clamp(value, min_, max_);
    if (whole_) {
        // Bounds without a whole number between them leave the value unrounded.
        const float lo = std::ceil(min_), hi = std::floor(max_);
        // Rounding can leave the range, so it is clamped again: with bounds 0.5 and 2.5, a value
        // of 2.5 rounds to 3 and comes back to 2.
        if (lo <= hi) v = std::clamp(std::round(v), lo, hi);
    }
    if (v == value_) return;
    value_ = v;
    if (notify) on_value_changed.invoke(v);
}

void Slider::set_range(float min_value, float max_value) {
    if (std::isnan(min_value) || std::isnan(max_value)) return;
    // std::clamp in apply needs min_ no greater than max_.
    min_ = std::min(min_value, max_value);
    max_ = std::max(min_value, max_value);
    apply(value_, true);
}

void Slider::set_whole_numbers(bool whole) {
    whole_ = whole;
    apply(value_, true);
}

// Equal bounds would otherwise divide by zero.
float Slider::normalized_value() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::set_normalized_value(float fraction) {
    if (std::isnan(fraction)) return;
    set_value(lerp(min_, max_, std::clamp(fraction, 0.0f, 1.0f)));
}

void Slider::pointer_press(Vec2 point, const Rect& rect) { set_normalized_value(fraction_along(direction, point, rect)); }

}  // namespace platform
