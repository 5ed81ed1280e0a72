#include "rooms/Teach_View.h"

#include "art/item_art.h"
#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"

platform::Sprite_Renderer& Teach_View::Add_Renderer(const char* name, platform::Vec3 at) {
    auto& part = scene().create(name, &object());
    part.set_position(at);
    auto& renderer = part.add<platform::Sprite_Renderer>();
    renderer.sorting_layer = draw_layer::Room;
    return renderer;
}

void Teach_View::start() {
    room_ = object().get<Teach_Room>();
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 down{0, -floor_drop, 0};
    board_ = &Add_Renderer("board", room_->Board_Position() + down);
    board_->sprite = art::teach_board(sprites, false);
    for (int i = 0; i < seats; ++i) {
        const size_t at = static_cast<size_t>(i);
        desks_[at] = &Add_Renderer("desk", room_->Desk_Position(i) + down);
        cans_[at] = &Add_Renderer("can", room_->Desk_Position(i) + platform::Vec3{0, can_height, 0});
        // In front of the students sitting at them.
        desks_[at]->sorting_layer = draw_layer::Effect;
        cans_[at]->sorting_layer = draw_layer::Effect;
        cans_[at]->order_in_layer = 1;
        cans_[at]->object().local_scale = {can_scale, can_scale};
    }
}

void Teach_View::update() {
    const Teach_Panel* panel = room_ ? room_->panel : nullptr;
    if (!panel) return;
    auto& sprites = scene().engine().sprites();
    if (const bool teaching = panel->Lesson_Running(); teaching != shown_teaching_) {
        shown_teaching_ = teaching;
        board_->sprite = art::teach_board(sprites, teaching);
    }
    for (size_t i = 0; i < static_cast<size_t>(seats); ++i) {
        const Studio_Slot& seat = panel->studio_slot_list[i];
        if (seat.is_inite != shown_open_[i]) {
            shown_open_[i] = seat.is_inite;
            desks_[i]->sprite = seat.is_inite ? art::teach_desk(sprites) : platform::no_sprite;
        }
        const Material_type can = seat.mater_slot.on_Fire ? seat.mater_slot.Cur_type : Material_type::Null;
        if (can != shown_can_[i]) {
            shown_can_[i] = can;
            cans_[i]->sprite = can == Material_type::Null ? platform::no_sprite : art::item_icon(sprites, can);
        }
    }
}
