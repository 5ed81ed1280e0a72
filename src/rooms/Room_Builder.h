#pragma once
// Puts the rooms into the colony scene, each in its bay of the ship layout with
// its stand points and shelf, and tells the stock which room is storage. Room
// kinds without behaviour yet get no object.
#include "data/Ship_Layout.h"
#include "platform/scene.h"
#include "rooms/Room_View.h"
#include "rooms/Room_storage_point.h"

// Returns the object that holds the rooms, for kinds placed by other folders.
platform::Game_Object& Build_Rooms(platform::Scene& scene, const Ship_Layout& layout);

// The shelf stands beside the intake point, half a unit up.
inline constexpr platform::Vec3 shelf_offset{0, 0.5f, 0};

// A room of the kind in its bay, with its stand points, maybe a shelf, and its picture;
// none when the layout has no bay for it.
template <class Room>
Room* Place_Room(platform::Scene& scene, platform::Game_Object* root, const Ship_Layout& layout, Room_name kind,
                 bool with_shelf) {
    const Layout_Room* bay = layout.room(kind);
    if (!bay) return nullptr;
    auto& object = scene.create(enum_name(kind), root);
    object.set_position({bay->center.x, bay->center.y, 0});
    auto& room = object.template add<Room>();
    room.Cur_level_number = bay->Level;
    room.inter_Point = &scene.create("inter_Point", &object);
    room.inter_Point->set_position(bay->inter_Point);
    room.Work_Point = &scene.create("Work_Point", &object);
    room.Work_Point->set_position(bay->Work_Point);
    if (with_shelf) {
        auto& shelf = scene.create("storage", &object);
        shelf.set_position(bay->inter_Point + shelf_offset);
        room.storage = &shelf.template add<Room_storage_point>();
    }
    object.template add<Room_View>();
    return &room;
}
