/*
 * Builds the pictures of one room as child parts in start, then copies the room's state into them
 * each frame in update. Which parts exist depends on the room's type: sleepers for a Sleep_Room, a
 * stock display for a Storage_Room, shelf places where the room has a shelf. The pointers kept
 * here are filled in start, and update does nothing when no room was found. Only the shelf gains
 * parts later.
 */
#include "rooms/Room_View.h"

#include "art/cat_art.h"
#include "art/room_art.h"
#include "colony/Cat_Control.h"
#include "core/Draw_Layers.h"
#include "genetics/Cat_Modle.h"
#include "platform/engine.h"
#include "rooms/Room_Base.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "rooms/room_anim.h"
#include "ui/UI_Manager.h"
#include "rooms/View_Part.h"

void Room_View::start() {
    room_ = object().get<Room_Base>();
    if (!room_) return;
    storage_room_ = dynamic_cast<Storage_Room*>(room_);
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 floor = room_->Work_Position();
    // Centred on the bay but level with the work floor, since the work point's own x may lie off
    // centre.
    const platform::Vec3 middle{object().position().x, floor.y, 0};
    furniture_ = &Add_View_Part(object(), "furniture", middle + platform::Vec3{0, -furniture_drop, 0}, draw_layer::Room);
    furniture_->sprite = art::room_furniture(sprites, room_->rom_name);
    idle_anim_ = &Add_View_Part(object(), "room_anim", furniture_->object().position(), draw_layer::Room, 1)
                      .object()
                      .add<room_anim>();
    idle_anim_->kind = room_->rom_name;
    // The assignment is intended: rest_room_ stays null for other rooms, which also spares them
    // the sleeping picture.
    if ((rest_room_ = dynamic_cast<Sleep_Room*>(room_))) asleep_ = art::sleeping_cat_sprite(sprites);
    if (rest_room_)
        for (const platform::Vec2 bed : beds) {
            const platform::Vec3 at = furniture_->object().position() + platform::Vec3{bed.x, bed.y, 0};
            sleepers_.push_back(&Add_View_Part(object(), "sleeper", at, draw_layer::Item));
        }
    lamp_ = &Add_View_Part(object(), "state_lamp", middle + platform::Vec3{0, lamp_height, 0}, draw_layer::Room);
    shown_state_ = room_->Cur_Room_state;
    lamp_->sprite = art::room_lamp(sprites, shown_state_);

    Grow_Shelf();
    if (storage_room_) {
        // One part is made per place existing now, so the storage room must have created its
        // places before this runs. Place 7 of 13 falls in column 2, row 1: x offset 0, height 0.6
        // + 0.55 = 1.15.
        const auto& places = storage_room_->storage_Point.places();
        for (size_t i = 0; i < places.size(); ++i) {
            const float column = static_cast<float>(static_cast<int>(i) % display_columns);
            const float row = static_cast<float>(static_cast<int>(i) / display_columns);
            display_.push_back(&Add_View_Part(object(),
                "display_place",
                middle + platform::Vec3{(column - 2) * display_spacing, 0.6f + row * display_spacing, 0},
                draw_layer::Item));
        }
    }
}

// Continues from the number of places already made, so repeated calls add no duplicates. With 2
// places and a new maximum of 4, it adds offsets 0.9 and 1.35. Places are never taken away.
void Room_View::Grow_Shelf() {
    if (!room_->storage) return;
    const platform::Vec3 shelf = room_->storage->object().position();
    for (int i = static_cast<int>(shelf_.size()); i < room_->Temp_storage_Max_Count; ++i)
        shelf_.push_back(&Add_View_Part(object(), "shelf_item", shelf + platform::Vec3{shelf_spacing * static_cast<float>(i), 0, 0},
                                       draw_layer::Item));
}

void Room_View::Show_Outline() {
    if (!panel_) {
        const UI_Manager* ui = UI_Manager::Instance();
        if (Panel_Base* found = ui ? ui->Get_Panel(room_->rom_name) : nullptr)
            panel_ = found->handle_as<Panel_Base>();
    }
    const Panel_Base* panel = panel_.get();
    const bool open = panel && panel->Is_Open();
    // Compares with last frame's state so that the animation starts once per opening, not on every
    // frame the panel is open.
    if (open && !panel_was_open_) idle_anim_->Play();
    panel_was_open_ = open;
    // An open panel overrides the room's own outline; once closed, the room's value shows again.
    furniture_->inner_outline_thickness = open ? 1.0f : room_->room_outline;
}

void Room_View::Show_Sleepers() {
    const auto& cats = rest_room_->Contain_Cats;
    for (size_t i = 0; i < sleepers_.size(); ++i) {
        // Beds follow the order of the list: a fourth cat gets no picture, and when one leaves,
        // those after it move up a bed. A handle whose cat is gone leaves its bed empty.
        const Cat_Control* cat = i < cats.size() ? cats[i].get() : nullptr;
        sleepers_[i]->sprite = cat ? asleep_ : platform::no_sprite;
        if (cat && cat->Skin_Modle) sleepers_[i]->color = cat->Skin_Modle->Body_part.normal_color;
    }
}

void Room_View::update() {
    if (!room_) return;
    Show_Outline();
    if (rest_room_) Show_Sleepers();
    if (static_cast<int>(shelf_.size()) < room_->Temp_storage_Max_Count) Grow_Shelf();
    if (room_->Cur_Room_state != shown_state_) {
        shown_state_ = room_->Cur_Room_state;
        lamp_->sprite = art::room_lamp(scene().engine().sprites(), shown_state_);
    }
    if (room_->storage) {
        const auto& pictures = room_->storage->Material_modle;
        for (size_t i = 0; i < shelf_.size(); ++i)
            shelf_[i]->sprite = i < pictures.size() ? pictures[i] : platform::no_sprite;
    }
    if (storage_room_) {
        const auto& places = storage_room_->storage_Point.places();
        // Bounded by both sizes, because display_ was sized once in start.
        for (size_t i = 0; i < display_.size() && i < places.size(); ++i) {
            display_[i]->sprite = places[i].sprite;
            display_[i]->object().local_scale = places[i].scale;
        }
    }
}
