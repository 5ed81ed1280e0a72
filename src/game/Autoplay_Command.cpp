/*
 * Gives at most one flight order per call, once the ship has stopped, rested and has enough fuel.
 */
#include "game/Autoplay_Command.h"

#include "platform/math.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "ui/UI_Manager.h"

namespace {

constexpr platform::Vec2 sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

bool Autoplay_Command::Step(float dt) {
    const auto* ui = UI_Manager::Instance();
    auto* panel = ui ? ui->Get_panel<Command_Panel>(Panel_name::Command) : nullptr;
    if (!panel || !panel->room || panel->onstop) return false;
    if (panel->on_Fly_state) {
        // Refilled throughout the flight, so the rest counts from its end: with dt 3, 20 runs out
        // on the seventh call and the eighth may order.
        wait_ = rest;
        return false;
    }
    if (wait_ > 0) {
        wait_ -= dt;
        return false;
    }
    if (panel->room->Cur_Oil_Value < min_fuel) return false;
    const platform::Vec2 side = sides[legs_ % 4];
    panel->Click_Leda_Action(side * (leg_length * panel->Leda_Range_precent));
    panel->Set_Point();
    // Without an accepted order legs_ stays, and the same side is tried again.
    if (panel->Cur_Fly_Type != Fly_Type::Point) return false;
    ++legs_;
    return true;
}
