/*
 * Creates the room objects of the colony scene from the ship layout and returns the root they hang
 * under. Most kinds go through Place_Room, which gives null for a kind without a bay, so extra
 * views are added only to rooms that exist. The workshop is laid out by hand because it puts
 * several rooms in one bay. The stock is filled in last, since it needs the storage room built
 * first.
 */
#include "rooms/Room_Builder.h"

#include <array>

#include "art/item_art.h"
#include "colony/Storage_Manager.h"
#include "platform/engine.h"
#include "rooms/Creat_Room.h"
#include "rooms/Lab_View.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_View.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Incubate_View.h"
#include "rooms/Room_View.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Selecton_Trigger.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "rooms/Teach_Room.h"
#include "rooms/Teach_View.h"
#include "rooms/reserch_Room.h"

namespace {

// The workshop's three stations stand side by side across its bay, each line with
// its own intake on the left of its station and its worker on the right.
constexpr float station_spacing = 1.2f;
constexpr float line_intake_offset = -0.45f;
constexpr float line_work_offset = 0.4f;

// Builds one Function_Room per line, all at the bay's centre; only their points and stations are
// shifted sideways. Without a bay nothing is created and Link_Lines is not reached.
void Place_Workshop(platform::Scene& scene, platform::Game_Object* root, const Ship_Layout& layout) {
    const Layout_Room* bay = layout.room(Room_name::资源转换);
    if (!bay) return;
    std::array<Function_Room*, workshop_line_count> lines{};
    for (int i = 0; i < workshop_line_count; ++i) {
        // The first line is the workshop the registry knows; the others are numbered after it.
        static constexpr const char* names[workshop_line_count] = {"资源转换", "资源转换_2", "资源转换_3"};
        auto& object = scene.create(names[i], root);
        object.set_position({bay->center.x, bay->center.y, 0});
        auto& room = object.add<Function_Room>();
        // Room_Manager collects registered rooms only and its dictionary holds one room per kind,
        // so the further lines must stay out of it.
        room.registered = i == 0;
        room.Cur_level_number = bay->Level;
        // The middle line sits on the bay's centre: with a centre of 10 the stations stand at 8.8,
        // 10 and 11.2, and the first line has its intake at 8.35 and its worker at 9.2.
        const float x = bay->center.x + station_spacing * static_cast<float>(i - 1);
        room.inter_Point = &scene.create("inter_Point", &object);
        room.inter_Point->set_position({x + line_intake_offset, bay->inter_Point.y, bay->inter_Point.z});
        room.Work_Point = &scene.create("Work_Point", &object);
        room.Work_Point->set_position({x + line_work_offset, bay->Work_Point.y, bay->Work_Point.z});
        auto& shelf = scene.create("storage", &object);
        // Taken from this line's shifted intake, not the bay's, so the shelves of the lines don't
        // coincide.
        shelf.set_position(room.inter_Point->position() + shelf_offset);
        room.storage = &shelf.add<Room_storage_point>();
        auto& view = object.add<Function_View>();
        view.station = {x, bay->Work_Point.y - Room_View::furniture_drop, 0};
        view.with_back_wall = i == 0;
        lines[static_cast<size_t>(i)] = &room;
    }
    // Linked after the loop, when the array holds every line.
    Function_Room::Link_Lines(lines);
}

}  // namespace

platform::Game_Object& Build_Rooms(platform::Scene& scene, const Ship_Layout& layout) {
    auto& root = scene.create("Rooms");
    Storage_Room* store = Place_Room<Storage_Room>(scene, &root, layout, Room_name::仓库, false);
    Place_Room<Creat_Room>(scene, &root, layout, Room_name::自动生产, true);
    Place_Workshop(scene, &root, layout);
    Place_Room<Sleep_Room>(scene, &root, layout, Room_name::休息室, true);
    if (auto* teach = Place_Room<Teach_Room>(scene, &root, layout, Room_name::训练室, false))
        teach->object().add<Teach_View>();
    if (auto* lab = Place_Room<reserch_Room>(scene, &root, layout, Room_name::实验室, true)) lab->object().add<Lab_View>();
    if (auto* hatchery = Place_Room<Incubate_Room>(scene, &root, layout, Room_name::孵化室, false)) {
        hatchery->object().add<Incubate_View>();
        hatchery->object().add<Selecton_Trigger>();
    }
    // Without a stock the rooms still stand; only the storage list and the icons are left out.
    auto* stock = Storage_Manager::Instance();
    if (!stock) return root;
    if (store) stock->all_storage = {store};
    // Registered now, painted the first time something draws them.
    stock->material_sprite.clear();
    // The icon's position in the list is the numeric value of its material kind, so the order must
    // not change.
    for (int kind = 0; kind < Material_type_count; ++kind)
        stock->material_sprite.push_back(art::item_icon(scene.engine().sprites(), static_cast<Material_type>(kind)));
    return root;
}
