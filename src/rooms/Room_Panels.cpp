/*
 * Looks up each kind of room in the scene and, where one exists, adds its window to the canvas
 * root, lists the window with the UI manager and puts a tap on the room that opens it. The rooms
 * must already be in the scene when this runs, because a kind that is not found gets neither
 * window nor tap. The upgrade window depends on no room and is kept in a pointer of its own
 * instead of the list.
 */
#include "rooms/Room_Panels.h"

#include "rooms/Creat_Room.h"
#include "rooms/Creat_panel.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Incubate_panel.h"
#include "rooms/Room_Tap.h"
#include "rooms/Selecton_Trigger.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Sleep_panel.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"
#include "rooms/Storage_Room.h"
#include "rooms/Storage_panel.h"
#include "rooms/Up_level_panel.h"
#include "rooms/reserch_Room.h"
#include "ui/UI_Manager.h"

namespace {

// The tap goes on the room's own object, because its area is centred on that object's position.
void Add_Tap(Room_Base& room, Panel_name panel, platform::Vec2 half_size) {
    auto& tap = room.object().add<Room_Tap>();
    tap.panel = panel;
    tap.half_size = half_size;
}

}  // namespace

// The half size of 1.9 by 2.4 makes a tap area of 3.8 by 4.8, so two bays side by side, 4 units
// apart, keep a strip of 0.2 between their areas and one tap cannot open both rooms.
void Build_Room_Panels(platform::Game_Object& canvas_root, UI_Manager& ui) {
    // A bay is 4 units wide and 5 high.
    constexpr platform::Vec2 bay_half{1.9f, 2.4f};
    if (auto* creat = canvas_root.scene().find<Creat_Room>()) {
        auto& panel = canvas_root.add<Creat_panel>();
        panel.Build(canvas_root, *creat);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*creat, Panel_name::Creat, bay_half);
    }
    if (const auto lines = canvas_root.scene().find_all<Function_Room>(); !lines.empty()) {
        auto& panel = canvas_root.add<Function_panel>();
        panel.Build(canvas_root);
        // Starts as all null. With fewer rooms than places the rest stay null, and rooms beyond
        // line_count are left out of the panel.
        std::array<Function_Room*, Function_panel::line_count> rooms{};
        for (size_t i = 0; i < rooms.size() && i < lines.size(); ++i) rooms[i] = lines[i];
        panel.Set_Rooms(rooms);
        ui.panel_Bases.push_back(&panel);
        // One panel serves all the production lines, and its tap sits on the first line alone.
        Add_Tap(*lines.front(), Panel_name::Function, bay_half);
    }
    if (auto* rest = canvas_root.scene().find<Sleep_Room>()) {
        auto& panel = canvas_root.add<Sleep_panel>();
        panel.Build(canvas_root, *rest);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*rest, Panel_name::Sleep, bay_half);
    }
    if (auto* teach = canvas_root.scene().find<Teach_Room>()) {
        auto& panel = canvas_root.add<Teach_Panel>();
        panel.Build(canvas_root, *teach);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*teach, Panel_name::Teach, bay_half);
    }
    if (auto* lab = canvas_root.scene().find<reserch_Room>()) {
        auto& panel = canvas_root.add<Reserch_Panel>();
        panel.Build(canvas_root, *lab);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*lab, Panel_name::Reserch, bay_half);
    }
    if (auto* hatchery = canvas_root.scene().find<Incubate_Room>()) {
        auto& panel = canvas_root.add<Incubate_panel>();
        panel.Build(canvas_root, *hatchery);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*hatchery, Panel_name::Incubate, bay_half);
        // The choice list needs this call before it can show: Show_Selecton returns at once while
        // its root is null.
        if (auto* choice = hatchery->object().get<Selecton_Trigger>()) choice->Build(canvas_root);
    }
    // After the hatchery's window, so that picking an egg draws over it.
    if (auto* store = canvas_root.scene().find<Storage_Room>()) {
        auto& panel = canvas_root.add<Storage_panel>();
        panel.Build(canvas_root);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*store, Panel_name::Storage, bay_half);
    }
    auto& upgrade = canvas_root.add<Up_level_panel>();
    upgrade.Build(canvas_root);
    ui.up_level_panel = &upgrade;
}
