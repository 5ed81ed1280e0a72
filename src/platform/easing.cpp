/*
 * Clamps progress to 0..1 and maps it through the chosen curve. The quad, cubic and back families
 * are written once, as in-curves, and two templates derive their out and in-out shapes; the sine
 * family uses direct formulas instead.
 */
#include "platform/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// The usual overshoot of the back curves, about 10 %.
constexpr float back = 1.70158f;

float in_quad(float t) { return t * t; }
float in_cubic(float t) { return t * t * t; }
// Dips below zero before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, and at
// t = 1 the back terms cancel and leave 1.
float in_back(float t) { return t * t * ((back + 1) * t - back); }

// Mirrors of the in-curves.
template <float (*In)(float)>
float out(float t) {
    return 1 - In(1 - t);
}
template <float (*In)(float)>
float in_out(float t) {
    // The halves meet at 0.5. With in_quad, t = 0.75 takes the second one: 1 - 0.5 * 0.5 / 2 =
    // 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::linear: return t;
        case Ease::in_quad: return in_quad(t);
        case Ease::out_quad: return out<in_quad>(t);
        case Ease::in_out_quad: return in_out<in_quad>(t);
        case Ease::in_cubic: return in_cubic(t);
        case Ease::out_cubic: return out<in_cubic>(t);
        case Ease::in_out_cubic: return in_out<in_cubic>(t);
        case Ease::in_sine: return 1 - std::cos(t * pi / 2);
        case Ease::out_sine: return std::sin(t * pi / 2);
        case Ease::in_out_sine: return (1 - std::cos(t * pi)) / 2;
        case Ease::in_back: return in_back(t);
        case Ease::out_back: return out<in_back>(t);
        case Ease::in_out_back: return in_out<in_back>(t);
    }
    return t;
}

}  // namespace platform
