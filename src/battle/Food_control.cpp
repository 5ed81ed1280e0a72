/*
 * Holds which can kind is chosen and turns presses on the field into thrown cans. A button reports
 * its choice through food_btn, Click_trigger creates the can and tells the button to count it off,
 * and Cancle_Btn forgets the choice. The selection fields are set and cleared together. On Android
 * an icon of the chosen can also follows the pointer.
 */
#include "battle/Food_control.h"

#include "battle/Battale_Manager.h"
#include "battle/Food_Item.h"
#include "battle/Food_Selecton_btn.h"
#include "colony/Storage_Manager.h"
#include "core/Input_Manager.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace {

// Gives no_sprite when there is no storage manager, so callers need no check of their own.
platform::Sprite_Id can_sprite(Material_type kind) {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock ? stock->Get_Material_sprite(game_tables().material.Get_Material_data(kind)) : platform::no_sprite;
}

}  // namespace

bool Food_control::Pointer_Icon_Shown() const { return scene().engine().platform_name == "Android"; }

void Food_control::Inite_food_control() {
    Cancle_Btn();
    for (Food_Selecton_btn* button : food_selecton) button->Inite(*this);
}

void Food_control::food_btn(Food_Selecton_btn& button) {
    // Only the previous button's mask is put out here. The new button lights its own after this
    // call returns, and choosing the same button again leaves its mask alone.
    if (Cur_selecton && Cur_selecton != &button && Cur_selecton->Mask) Cur_selecton->Mask->set_active(false);
    on_selecton = true;
    Cur_selecton = &button;
    Cur_food = button.Food_type;
    if (!mouse_icon) return;
    mouse_icon->sprite = can_sprite(Cur_food);
    mouse_icon->object().set_active(Pointer_Icon_Shown());
}

// Leaves the masks as they are: cancle_food, Inite and Clear_Foods each hide them themselves.
void Food_control::Cancle_Btn() {
    on_selecton = false;
    Cur_selecton = nullptr;
    Cur_food = Material_type::Null;
    if (!mouse_icon) return;
    mouse_icon->sprite = platform::no_sprite;
    mouse_icon->object().set_active(false);
}

void Food_control::Click_trigger() {
    if (!on_selecton || !Cur_selecton || !Food_root) return;
    platform::log_info("Click_trigger");
    const auto* input = Input_Manager::Instance();
    platform::Vec3 at = input ? input->Get_Mouse_World_Pos() : platform::Vec3{};
    // Keeps the can on the plane z = 0, whatever depth the pointer's world position has.
    at.z = 0;
    Make_Food_Item(*Food_root, at).Inite_Food(Cur_food, can_sprite(Cur_food));
    if (auto* director = Battale_Manager::Instance())
        if (Battle_Record* record = director->Current_Record()) ++record->cans_thrown[enum_name(Cur_food)];
    // Must come last: when the count reaches 0 this calls back into Cancle_Btn, which clears
    // Cur_food and Cur_selecton, and both are used above.
    Cur_selecton->Consumer_food();
}

// Hides the masks directly instead of calling cancle_food, which would play the closing sound for
// each button.
void Food_control::Clear_Foods() {
    Cancle_Btn();
    for (Food_Selecton_btn* button : food_selecton)
        if (button->Mask) button->Mask->set_active(false);
    if (!Food_root) return;
    for (platform::Game_Object* can : Food_root->children()) scene().destroy(*can);
}

void Food_control::update() {
    if (!on_selecton || !mouse_icon || !Pointer_Icon_Shown()) return;
    // The icon sits on the canvas, so it follows the pointer in canvas pixels.
    const platform::Vec2 pointer = scene().engine().input().pointer_position();
    if (auto* canvas = mouse_icon->canvas()) mouse_icon->rect_transform().offset = canvas->to_reference(pointer);
}
