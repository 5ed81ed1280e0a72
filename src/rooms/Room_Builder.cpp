#include "rooms/Room_Builder.h"

#include "art/item_art.h"
#include "colony/Storage_Manager.h"
#include "platform/engine.h"
#include "rooms/Creat_Room.h"
#include "rooms/Lab_View.h"
#include "rooms/Room_View.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "rooms/reserch_Room.h"

namespace {

// The shelf stands beside the intake point, half a unit up.
constexpr platform::Vec3 shelf_offset{0, 0.5f, 0};

template <class Room>
Room* Place(platform::Scene& scene, platform::Game_Object* root, const Ship_Layout& layout, Room_name kind,
            bool with_shelf) {
    const Layout_Room* bay = layout.room(kind);
    if (!bay) return nullptr;
    auto& object = scene.create(enum_name(kind), root);
    object.set_position({bay->center.x, bay->center.y, 0});
    auto& room = object.add<Room>();
    room.Cur_level_number = bay->Level;
    room.inter_Point = &scene.create("inter_Point", &object);
    room.inter_Point->set_position(bay->inter_Point);
    room.Work_Point = &scene.create("Work_Point", &object);
    room.Work_Point->set_position(bay->Work_Point);
    if (with_shelf) {
        auto& shelf = scene.create("storage", &object);
        shelf.set_position(bay->inter_Point + shelf_offset);
        room.storage = &shelf.add<Room_storage_point>();
    }
    object.add<Room_View>();
    return &room;
}

}  // namespace

void Build_Rooms(platform::Scene& scene, const Ship_Layout& layout) {
    auto* root = &scene.create("Rooms");
    Storage_Room* store = Place<Storage_Room>(scene, root, layout, Room_name::仓库, false);
    Place<Creat_Room>(scene, root, layout, Room_name::自动生产, true);
    Place<Sleep_Room>(scene, root, layout, Room_name::休息室, true);
    if (auto* lab = Place<reserch_Room>(scene, root, layout, Room_name::实验室, true)) lab->object().add<Lab_View>();
    auto* stock = Storage_Manager::Instance();
    if (!stock) return;
    if (store) stock->all_storage = {store};
    // Registered now, painted the first time something draws them.
    stock->material_sprite.clear();
    for (int kind = 0; kind < Material_type_count; ++kind)
        stock->material_sprite.push_back(art::item_icon(scene.engine().sprites(), static_cast<Material_type>(kind)));
}
