/*
 * Builds the class's renderers once in start, then on each update compares the lesson with the
 * values last shown and swaps a sprite only where they differ. Each remembered value has to change
 * together with its sprite, or a later change would go unseen. Without a Teach_Room on the same
 * object both methods do nothing.
 */
#include "rooms/Teach_View.h"

#include "art/item_art.h"
#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/Teach_Room.h"
#include "rooms/View_Part.h"

void Teach_View::start() {
    room_ = object().get<Teach_Room>();
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 down{0, -floor_drop, 0};
    board_ = &Add_View_Part(object(), "board", room_->Board_Position() + down, draw_layer::Room);
    // The bare board matches shown_teaching_, which starts false; a lesson already running is
    // picked up by the first update.
    board_->sprite = art::teach_board(sprites, false);
    for (int i = 0; i < seats; ++i) {
        const size_t at = static_cast<size_t>(i);
        // In front of the students sitting at them.
        desks_[at] = &Add_View_Part(object(), "desk", room_->Desk_Position(i) + down, draw_layer::Effect);
        // Order 1 draws the can over its desk on the layer they share. The can skips the floor
        // drop, so it sits 0.63 above the desk's own origin.
        cans_[at] = &Add_View_Part(object(), "can", room_->Desk_Position(i) + platform::Vec3{0, can_height, 0},
                                   draw_layer::Effect, 1);
        cans_[at]->object().local_scale = {can_scale, can_scale};
    }
}

void Teach_View::update() {
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    if (const bool teaching = room_->Lesson_Running(); teaching != shown_teaching_) {
        shown_teaching_ = teaching;
        board_->sprite = art::teach_board(sprites, teaching);
    }
    // The bay's own furniture is bare, so the room's highlight lights the class.
    board_->inner_outline_thickness = room_->room_outline;
    for (platform::Sprite_Renderer* desk : desks_) desk->inner_outline_thickness = room_->room_outline;
    for (size_t i = 0; i < static_cast<size_t>(seats); ++i) {
        // Seats are read by index, so the lesson must hold at least as many as the view draws.
        const Teach_Seat& seat = room_->lesson.seats[i];
        if (seat.is_inite != shown_open_[i]) {
            shown_open_[i] = seat.is_inite;
            desks_[i]->sprite = seat.is_inite ? art::teach_desk(sprites) : platform::no_sprite;
        }
        // An unlit seat counts as empty, whatever kind Cur_type still holds.
        const Material_type can = seat.on_Fire ? seat.Cur_type : Material_type::Null;
        if (can != shown_can_[i]) {
            shown_can_[i] = can;
            cans_[i]->sprite = can == Material_type::Null ? platform::no_sprite : art::item_icon(sprites, can);
        }
    }
}
