/*
 * Builds the sprites of one line once in start, then compares them with the room's state each
 * frame in update. The room is looked up on the view's own object, and without it both methods do
 * nothing. Lamp and station pictures are changed only when the state or the press position differs
 * from the one last shown, while the outline and the shelf pictures are written every frame.
 */
#include "rooms/Function_View.h"

#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/Function_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/View_Part.h"

void Function_View::start() {
    room_ = object().get<Function_Room>();
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    if (with_back_wall) {
        const platform::Vec3 middle{object().position().x, station.y, 0};
        Add_View_Part(object(), "furniture", middle + platform::Vec3{0, back_wall_height, 0}, draw_layer::Room)
            .sprite = art::room_furniture(sprites, room_->rom_name);
    }
    station_ = &Add_View_Part(object(), "station", station, draw_layer::Room);
    station_->sprite = art::workshop_station(sprites, false);
    lamp_ = &Add_View_Part(object(), "state_lamp", station + platform::Vec3{0, lamp_height, 0}, draw_layer::Room);
    shown_state_ = room_->Cur_Room_state;
    lamp_->sprite = art::room_lamp(sprites, shown_state_);
}

// The registered line, once the registry has it; the own line until then.
const Room_Base* Function_View::Outline_Room() {
    // The lookup is repeated on each call until the registry has a room, then the result is kept.
    if (!outline_room_)
        if (const auto* rooms = Room_Manager::Instance()) outline_room_ = rooms->Get_Room<Room_Base>(room_->rom_name);
    return outline_room_ ? outline_room_ : room_;
}

void Function_View::update() {
    if (!room_) return;
    auto& sprites = scene().engine().sprites();
    if (room_->Cur_Room_state != shown_state_) {
        shown_state_ = room_->Cur_Room_state;
        lamp_->sprite = art::room_lamp(sprites, shown_state_);
    }
    station_->inner_outline_thickness = Outline_Room()->room_outline;
    const bool working = shown_state_ == Room_state_type::work_state;
    // The clock returns to 0 whenever work stops, so each new spell of work begins with the press
    // up. With a period of 0.5 a half lasts 0.25 s: at 0.3 s the quotient is 1, pressed; at 0.6 s
    // it is 2, up again.
    press_clock_ = working ? press_clock_ + time().delta_time : 0;
    const bool pressed = working && static_cast<int>(press_clock_ / (press_period / 2)) % 2 == 1;
    if (pressed != pressed_) {
        pressed_ = pressed;
        station_->sprite = art::workshop_station(sprites, pressed);
    }
    if (!room_->storage) return;
    // Places grow with the shelf when a level-up makes it bigger.
    while (static_cast<int>(shelf_.size()) < room_->storage->Max_Storage_Count) {
        // Place 3 falls in column 3 % 2 - 0.5 = 0.5 and row 1, so it sits 0.25 right of the
        // station and 2.42 above its foot.
        const int i = static_cast<int>(shelf_.size());
        const float column = static_cast<float>(i % shelf_columns) - 0.5f;
        const float row = static_cast<float>(i / shelf_columns);
        shelf_.push_back(&Add_View_Part(object(),
            "shelf_item", station + platform::Vec3{column * shelf_column_spacing, shelf_height + row * shelf_row_spacing, 0},
            draw_layer::Item));
    }
    const auto& pictures = room_->storage->Material_modle;
    // Places beyond the pictures are blanked, so a product taken away does not stay on show.
    for (size_t i = 0; i < shelf_.size(); ++i)
        shelf_[i]->sprite = i < pictures.size() ? pictures[i] : platform::no_sprite;
}
