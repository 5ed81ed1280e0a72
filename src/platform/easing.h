#pragma once
// Easing curves for tweens: each maps progress 0..1 to 0..1 (the back curves
// overshoot in between), so every tween starts and ends exactly on its values.

namespace platform {

enum class Ease {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_sine,
    out_sine,
    in_out_sine,
    in_back,
    out_back,
    in_out_back,
};

float ease(Ease curve, float t);

}  // namespace platform
