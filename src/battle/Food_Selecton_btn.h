#pragma once
// One button of the food bar: a can kind, how many of it may still be thrown in
// this battle (the stock's count at set-up; the stock itself is never used up), and
// the mask shown while it is the bar's choice. An empty button shakes instead.
#include "core/Material_type.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class Food_control;

class Food_Selecton_btn : public platform::Behaviour {
public:
    Material_type Food_type = Material_type::Null;
    platform::Image* food_icon = nullptr;
    platform::Label* Food_Count = nullptr;
    int Cur_food_count = 0;
    platform::Game_Object* Mask = nullptr;
    platform::Button* button = nullptr;
    Food_control* ower = nullptr;
    // Moved by the shake; its offset, in units, moves the button on the canvas.
    platform::Game_Object* shaker = nullptr;

    static constexpr float shake_seconds = 0.3f;
    static constexpr float shake_strength = 0.3f;
    static constexpr int shake_vibrato = 10;
    static constexpr float shake_randomness = 90;
    static constexpr float pixels_per_unit = 40;

    void Inite(Food_control& bar);
    void Selecton_food();
    void cancle_food();
    // One can of this kind thrown.
    void Consumer_food();
    bool Shaking() const { return shake_.is_active(); }
    void update() override;

private:
    void Show_Count();
    platform::Tween shake_;
    platform::Vec2 home_offset_;
    bool placed_ = false;
};
