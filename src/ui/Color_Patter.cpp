/*
 * Turns a hue angle, a floor and a brightness into one colour. Sliders, pointing and random picks
 * each store their part of the state and end in Recompute, which rebuilds the colour and tells the
 * listeners. Sliders are moved without notifying, so one action is announced once.
 */
#include "ui/Color_Patter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/log.h"
#include "platform/random.h"

namespace {

float clamp_to(float x, float m) { return std::clamp(x, m, 1.0f); }

// Full around 0 degrees, falling from 60 to 120, at the floor until 240, rising again to 300. At
// 90 the ramp gives 0.5, which a floor of 0.75 lifts to 0.75. Green and blue have the same shape,
// shifted by 120 and 240 degrees.
float red(float a, float m) {
    if (a >= 60 && a <= 120) return clamp_to(1 - (a - 60) / 60, m);
    if (a >= 240 && a <= 300) return clamp_to((a - 240) / 60, m);
    if (a > 120 && a < 240) return m;
    return 1;
}

float green(float a, float m) {
    if (a >= 0 && a <= 60) return clamp_to(a / 60, m);
    if (a >= 180 && a <= 240) return clamp_to(1 - (a - 180) / 60, m);
    if (a > 60 && a < 180) return 1;
    return m;
}

float blue(float a, float m) {
    if (a >= 120 && a <= 180) return clamp_to((a - 120) / 60, m);
    if (a >= 300 && a <= 360) return clamp_to(1 - (a - 300) / 60, m);
    if (a > 180 && a < 300) return 1;
    return m;
}

constexpr float degrees_per_radian = 180 / std::numbers::pi_v<float>;

}  // namespace

platform::Color Color_Patter::Wheel_Color(float angle, float m, float v) {
    return {red(angle, m) * v, green(angle, m) * v, blue(angle, m) * v, 1};
}

void Color_Patter::Recompute() {
    // R, G and B hold the channels before brightness is applied; only Cur_color includes it.
    R = red(Cur_angle, baohedu_value);
    G = green(Cur_angle, baohedu_value);
    B = blue(Cur_angle, baohedu_value);
    Cur_color = {R * mingandu_value, G * mingandu_value, B * mingandu_value, 1};
    color_change.invoke(Cur_color);
}

void Color_Patter::Bind(platform::Slider* saturation, platform::Slider* brightness) {
    baohedu_slider = saturation;
    mingandu_slider = brightness;
    if (saturation) {
        // The listeners capture this object's address, so it must not move or die while the
        // sliders can still fire.
        saturation->on_value_changed.add([this](float value) { Change_baohedu(value); });
        saturation->set_value_without_notify(1);
    }
    if (brightness) {
        brightness->on_value_changed.add([this](float value) { Change_minan(value); });
        brightness->set_value_without_notify(1);
    }
    baohedu_value = 0;
    mingandu_value = 1;
    Recompute();
}

void Color_Patter::Change_baohedu(float value) {
    baohedu_value = 1 - value;
    Recompute();
}

void Color_Patter::Change_minan(float value) {
    mingandu_value = value;
    Recompute();
}

void Color_Patter::Point_At(platform::Vec2 offset) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const platform::Vec2 d = length > 0 ? platform::Vec2{offset.x / length, offset.y / length} : platform::Vec2{};
    marker = d;
    platform::log_info(std::to_string(d.y));
    // acos only covers 0 to 180 degrees, so the lower half is mirrored: straight down, (0, -1),
    // gives 90 and becomes 270. Straight right becomes 360, which yields the same colour as 0.
    const float between = length > 0 ? std::acos(std::clamp(d.x, -1.0f, 1.0f)) * degrees_per_radian : 0;
    Cur_angle = d.y > 0 ? between : 360 - between;
    // The exact centre has no direction: the marker goes to the middle and the hue to 0, where the
    // line above would have left 360.
    if (length == 0) Cur_angle = 0;
    Recompute();
}

// Full saturation: a floor of 1 would wash every hue out to white.
void Color_Patter::Random_Color() {
    Cur_angle = platform::random().range(0.0f, 360.0f);
    const float radians = Cur_angle / degrees_per_radian;
    marker = {std::cos(radians), std::sin(radians)};
    if (baohedu_slider && mingandu_slider) {
        baohedu_slider->set_value_without_notify(1);
        mingandu_slider->set_value_without_notify(1);
    }
    baohedu_value = 0;
    mingandu_value = 1;
    Recompute();
}
