#pragma once
// The colour wheel of the egg design: a hue chosen by pointing around a wheel, a
// floor that washes the colour out towards white and a brightness. Every change
// is announced to color_change, which the research panel uses to repaint its cat.
#include "platform/math.h"
#include "platform/widgets/listener_list.h"
#include "platform/widgets/slider.h"

class Color_Patter {
public:
    float Cur_angle = 0;
    float baohedu_value = 0;   // the floor m of every channel: 1 - saturation
    float mingandu_value = 1;  // brightness v
    float R = 1, G = 0, B = 0;
    platform::Color Cur_color{1, 0, 0, 1};
    platform::Vec2 marker;  // where the marker sits, a unit from the wheel's centre
    platform::Slider* baohedu_slider = nullptr;
    platform::Slider* mingandu_slider = nullptr;
    platform::Listener_List<platform::Color> color_change;

    // The colour of a hue angle in degrees, floor m and brightness v.
    static platform::Color Wheel_Color(float angle, float m, float v);

    // Both sliders at 1: full saturation, full brightness.
    void Bind(platform::Slider* saturation, platform::Slider* brightness);
    void Change_baohedu(float value);
    void Change_minan(float value);
    // Pressing the wheel starts a drag, releasing it anywhere ends it.
    bool pressed = false;
    void mouse_down() { pressed = true; }
    void mouse_up() { pressed = false; }
    // The pointer at `offset` from the wheel's centre, y up.
    void Point_At(platform::Vec2 offset);
    // A random hue at full saturation and brightness.
    void Random_Color();

private:
    void Recompute();
};
