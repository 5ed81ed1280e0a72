#include "rooms/Room_Builder.h"

#include "art/item_art.h"
#include "colony/Storage_Manager.h"
#include "platform/engine.h"
#include "rooms/Creat_Room.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"

platform::Game_Object& Build_Rooms(platform::Scene& scene, const Ship_Layout& layout) {
    auto& root = scene.create("Rooms");
    Storage_Room* store = Place_Room<Storage_Room>(scene, &root, layout, Room_name::仓库, false);
    Place_Room<Creat_Room>(scene, &root, layout, Room_name::自动生产, true);
    Place_Room<Sleep_Room>(scene, &root, layout, Room_name::休息室, true);
    auto* stock = Storage_Manager::Instance();
    if (!stock) return root;
    if (store) stock->all_storage = {store};
    // Registered now, painted the first time something draws them.
    stock->material_sprite.clear();
    for (int kind = 0; kind < Material_type_count; ++kind)
        stock->material_sprite.push_back(art::item_icon(scene.engine().sprites(), static_cast<Material_type>(kind)));
    return root;
}
