#include "rooms/Room_Panels.h"

#include "rooms/Creat_Room.h"
#include "rooms/Creat_panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_Tap.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Sleep_panel.h"
#include "rooms/Top_Bar_Counters.h"
#include "rooms/Up_level_panel.h"
#include "ui/UI_Manager.h"

namespace {

void Add_Tap(Room_Base& room, Panel_name panel, platform::Vec2 half_size) {
    auto& tap = room.object().add<Room_Tap>();
    tap.panel = panel;
    tap.half_size = half_size;
}

platform::Label* Label_Of(UI_Manager& ui, Top_Bar_Counters::Counter counter) {
    switch (counter) {
        case Top_Bar_Counters::Counter::Oil: return ui.Oil_material;
        case Top_Bar_Counters::Counter::battary: return ui.battary_material;
        case Top_Bar_Counters::Counter::Food: return ui.Food_material;
        case Top_Bar_Counters::Counter::matel: return ui.matel_material;
        case Top_Bar_Counters::Counter::diadamage: return ui.diadamage_material;
    }
    return nullptr;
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
    auto& upgrade = canvas_root.add<Up_level_panel>();
    upgrade.Build(canvas_root);
    ui.up_level_panel = &upgrade;

    // A room that gains a level tells its panel, which hides the upgrade button at the top.
    if (auto* rooms = Room_Manager::Instance())
        rooms->level_up_listener = [&ui](Room_name kind, int level) {
            if (Panel_Base* panel = ui.Get_Panel(kind)) panel->Up_level_action(level);
        };

    auto& counters = canvas_root.add<Top_Bar_Counters>();
    counters.on_change = [&ui](Top_Bar_Counters::Counter counter, const std::string& text) {
        if (platform::Label* label = Label_Of(ui, counter)) label->text = text;
    };
}
