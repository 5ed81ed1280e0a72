#include "rooms/Room_View.h"

#include "art/room_art.h"
#include "core/Draw_Layers.h"
#include "platform/engine.h"
#include "rooms/Room_Base.h"
#include "rooms/Storage_Room.h"

platform::Sprite_Renderer& Room_View::Add_Renderer(const char* name, platform::Vec3 at,
                                                   platform::Sorting_Layer layer) {
    auto& part = scene().create(name, &object());
    part.set_position(at);
    auto& renderer = part.add<platform::Sprite_Renderer>();
    renderer.sorting_layer = layer;
    return renderer;
}

void Room_View::start() {
    room_ = object().get<Room_Base>();
    if (!room_) return;
    storage_room_ = dynamic_cast<Storage_Room*>(room_);
    auto& sprites = scene().engine().sprites();
    const platform::Vec3 floor = room_->Work_Position();
    const platform::Vec3 middle{object().position().x, floor.y, 0};
    Add_Renderer("furniture", middle + platform::Vec3{0, -furniture_drop, 0}, draw_layer::Room).sprite =
        art::room_furniture(sprites, room_->rom_name);
    lamp_ = &Add_Renderer("state_lamp", middle + platform::Vec3{0, lamp_height, 0}, draw_layer::Room);
    shown_state_ = room_->Cur_Room_state;
    lamp_->sprite = art::room_lamp(sprites, shown_state_);

    if (room_->storage) {
        const platform::Vec3 shelf = room_->storage->object().position();
        for (int i = 0; i < room_->Temp_storage_Max_Count; ++i)
            shelf_.push_back(&Add_Renderer("shelf_item", shelf + platform::Vec3{shelf_spacing * static_cast<float>(i), 0, 0},
                                           draw_layer::Item));
    }
    if (storage_room_) {
        const auto& places = storage_room_->storage_Point.places();
        for (size_t i = 0; i < places.size(); ++i) {
            const float column = static_cast<float>(static_cast<int>(i) % display_columns);
            const float row = static_cast<float>(static_cast<int>(i) / display_columns);
            display_.push_back(&Add_Renderer(
                "display_place",
                middle + platform::Vec3{(column - 2) * display_spacing, 0.6f + row * display_spacing, 0},
                draw_layer::Item));
        }
    }
}

void Room_View::update() {
    if (!room_) return;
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
        for (size_t i = 0; i < display_.size() && i < places.size(); ++i) {
            display_[i]->sprite = places[i].sprite;
            display_[i]->object().local_scale = places[i].scale;
        }
    }
}
