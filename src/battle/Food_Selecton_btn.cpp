/*
 * Keeps one button's private count of cans and passes the player's choice on to the food bar.
 * Inite copies the stock's count, and from then on only Consumer_food lowers it. Choosing and
 * cancelling go through the bar, which holds the current choice, while the button switches its own
 * mask. A refused press starts a tween on the shaker object, and update turns that object's
 * movement into a canvas offset.
 */
#include "battle/Food_Selecton_btn.h"

#include <string>

#include "audio/Audio_Manager.h"
#include "battle/Food_control.h"
#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

void Food_Selecton_btn::Inite(Food_control& bar) {
    ower = &bar;
    if (Mask) Mask->set_active(false);
    const Storage_Manager* stock = Storage_Manager::Instance();
    if (food_icon && stock) food_icon->sprite = stock->Get_Material_sprite(game_tables().material.Get_Material_data(Food_type));
    Cur_food_count = stock ? stock->Get_Material_Count(Food_type) : 0;
    Show_Count();
}

void Food_Selecton_btn::Show_Count() {
    if (Food_Count) Food_Count->text = std::to_string(Cur_food_count);
}

void Food_Selecton_btn::Selecton_food() {
    if (Cur_food_count <= 0) {
        // The previous shake is finished first, so that quick presses do not leave two shakes
        // moving the same object.
        shake_.complete();
        Audio_Manager::Play(Audio_Type::UI, "UI_阻止按钮");
        // The shake runs on unscaled time, so it still plays when the field's time scale is 0.
        if (shaker)
            shake_ = scene().tweens()
                         .shake_position(*shaker, shake_seconds, shake_strength, shake_vibrato, shake_randomness, true)
                         .set_unscaled();
        return;
    }
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    if (ower) ower->food_btn(*this);
    if (Mask) Mask->set_active(true);
}

void Food_Selecton_btn::cancle_food() {
    Audio_Manager::Play(Audio_Type::UI, "UI_返回关闭按钮");
    if (Mask) Mask->set_active(false);
    if (ower) ower->Cancle_Btn();
}

void Food_Selecton_btn::Consumer_food() {
    --Cur_food_count;
    Audio_Manager::Play(Audio_Type::UI, "UI_大按钮通用");
    Show_Count();
    // Throwing the last can drops the choice, which also resets the bar through Cancle_Btn.
    if (Cur_food_count <= 0) cancle_food();
}

void Food_Selecton_btn::update() {
    if (!shaker || !button) return;
    auto& rect = button->rect_transform();
    // The resting offset is taken only once. Reading it again during a shake would add the shift
    // to itself and make the button drift.
    if (!placed_) {
        home_offset_ = rect.offset;
        placed_ = true;
    }
    // Canvas y runs down.
    const platform::Vec3 shift = shaker->local_position;
    rect.offset = home_offset_ + platform::Vec2{shift.x, -shift.y} * pixels_per_unit;
}
