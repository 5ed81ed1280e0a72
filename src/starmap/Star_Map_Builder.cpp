/*
 * Sets up the star map in two steps. Build_Star_Map creates the map manager and the bridge;
 * Build_Command_Panel must follow, since it looks both up and builds nothing if either is missing.
 */
#include "starmap/Star_Map_Builder.h"

#include "rooms/Room_Builder.h"
#include "rooms/Room_Tap.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "starmap/Command_Room_View.h"
#include "starmap/Map_Manager.h"
#include "ui/UI_Manager.h"

void Build_Star_Map(platform::Scene& scene, platform::Game_Object& rooms_root, const Ship_Layout& layout) {
    scene.create("Map_Manager").add<Map_Manager>();
    // The view goes on the room's own object, because it looks for its Command_Room there.
    if (auto* bridge = Place_Room<Command_Room>(scene, &rooms_root, layout, Room_name::指挥室, false))
        bridge->object().add<Command_Room_View>();
}

void Build_Command_Panel(platform::Game_Object& canvas_root, UI_Manager& ui, const Ship_Layout& layout) {
    auto& scene = canvas_root.scene();
    auto* command = scene.find<Command_Room>();
    auto* map = Map_Manager::Instance();
    if (!command || !map) return;
    auto& panel = canvas_root.add<Command_Panel>();
    panel.Build(canvas_root, *command, *map);
    ui.panel_Bases.push_back(&panel);
    auto& tap = command->object().add<Room_Tap>();
    tap.panel = Panel_name::Command;
    // The tap area reaches half the bay's size each way from its centre: a bay of 8 by 4 gives 4
    // by 2.
    if (const Layout_Room* bay = layout.room(Room_name::指挥室)) tap.half_size = bay->size * 0.5f;
}
