#include "game/Autoplay_Command.h"

#include "platform/math.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "ui/UI_Manager.h"

namespace {

constexpr platform::Vec2 sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

// Whether the ship flies and how much fuel it has is read from the bridge; the
// window's radar and point order are only pressed.
bool Autoplay_Command::Step(float dt) {
    const auto* ui = UI_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Command_Panel>(Panel_name::Command) : nullptr;
    const Command_Room* room = panel ? panel->room : nullptr;
    if (!room || room->is_stop) return false;
    if (room->flight.on_Fly_state) {
        wait_ = rest;
        return false;
    }
    if (wait_ > 0) {
        wait_ -= dt;
        return false;
    }
    if (room->Cur_Oil_Value < min_fuel) return false;
    const platform::Vec2 side = sides[legs_ % 4];
    panel->Click_Leda_Action(panel->Radar_Offset(side * leg_length));
    panel->Set_Point();
    if (room->flight.Cur_Fly_Type != Fly_Type::Point) return false;
    ++legs_;
    return true;
}
