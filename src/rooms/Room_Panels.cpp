#include "rooms/Room_Panels.h"

#include "rooms/Creat_Room.h"
#include "rooms/Creat_panel.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Room_Tap.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Sleep_panel.h"
#include "rooms/Up_level_panel.h"
#include "rooms/reserch_Room.h"
#include "ui/UI_Manager.h"

namespace {

void Add_Tap(Room_Base& room, Panel_name panel, platform::Vec2 half_size) {
    auto& tap = room.object().add<Room_Tap>();
    tap.panel = panel;
    tap.half_size = half_size;
}

}  // namespace

void Build_Room_Panels(platform::Game_Object& canvas_root, UI_Manager& ui) {
    // A bay is 4 units wide and 5 high.
    constexpr platform::Vec2 bay_half{1.9f, 2.4f};
    if (auto* creat = canvas_root.scene().find<Creat_Room>()) {
        auto& panel = canvas_root.add<Creat_panel>();
        panel.Build(canvas_root, *creat);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*creat, Panel_name::Creat, bay_half);
    }
    if (auto* rest = canvas_root.scene().find<Sleep_Room>()) {
        auto& panel = canvas_root.add<Sleep_panel>();
        panel.Build(canvas_root, *rest);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*rest, Panel_name::Sleep, bay_half);
    }
    if (auto* lab = canvas_root.scene().find<reserch_Room>()) {
        auto& panel = canvas_root.add<Reserch_Panel>();
        panel.Build(canvas_root, *lab);
        ui.panel_Bases.push_back(&panel);
        Add_Tap(*lab, Panel_name::Reserch, bay_half);
    }
    auto& upgrade = canvas_root.add<Up_level_panel>();
    upgrade.Build(canvas_root);
    ui.up_level_panel = &upgrade;
}
