// The workshop's energy rules, on its first line's room.
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "data/Game_Tables.h"
#include "platform/scene.h"
#include "rooms/Function_Room.h"
#include "rooms/Storage_Room.h"

// Gives each room that exists the same table and the same keeper, rooms[0]. Until this has run,
// first_line is null, so no room passes the check in update and no energy is spent.
void Function_Room::Link_Lines(const std::array<Function_Room*, workshop_line_count>& rooms) {
    for (Function_Room* room : rooms) {
        if (!room) continue;
        room->first_line = rooms[0];
        room->workshop_lines = rooms;
    }
}

void Function_Room::update() {
    State_Logic();
    // Only the keeper runs the energy rules; otherwise three linked lines would spend the shared
    // time three times a frame.
    if (first_line == this) Check_Work_state();
}

// A locked line's room is switched off, so the rule needs no window's row.
bool Function_Room::Line_Open(size_t index) const {
    const Function_Room* room = workshop_lines[index];
    return room && room->object().active_self();
}

void Function_Room::Set_All_Not_Enegy(bool value) {
    for (size_t i = 0; i < workshop_lines.size(); ++i)
        if (Line_Open(i)) {
            workshop_lines[i]->Not_Enegy = value;
            if (value) workshop_lines[i]->Cur_Room_state = Room_state_type::error_state;
        }
}

void Function_Room::Check_Work_state() {
    // A paused colony burns no energy.
    if (is_stop) return;
    if (!energy.Error_state) {
        bool working = false;
        for (size_t i = 0; i < workshop_lines.size(); ++i)
            working |= Line_Open(i) && workshop_lines[i]->Cur_Room_state == Room_state_type::work_state;
        // One frame's time is taken however many lines work, so three busy lines drain a battery
        // no faster than one.
        if (working) energy.Room_Function_time -= time().delta_time;
        if (energy.Room_Function_time > 0) return;
        if (energy.Cur_material_count > 0) {
            --energy.Cur_material_count;
            energy.Room_Function_time = energy.Room_Function_Max_time;
        } else {
            energy.Error_state = true;
            Set_All_Not_Enegy(true);
        }
        return;
    }
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    const Material_Data battery = game_tables().material.Get_Material_data(Material_type::电池);
    // At outage the spare count is 0, so the limit is 1: the first pass asks for a battery, and
    // later frames find 1 < 1 false and wait.
    if (energy.need_material_task < 1 - energy.Cur_material_count && stock && tasks &&
        stock->Check_Had_Material_type(battery)) {
        ++energy.need_material_task;
        tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 1, battery, nullptr, stock->Get_storage_Room(), this);
    }
}

void Function_Room::Battery_Arrived() {
    // A battery that ends an outage is used at once as a full timer and never joins the spare
    // count; one arriving earlier becomes a spare.
    if (energy.Error_state) {
        energy.Error_state = false;
        energy.Room_Function_time = energy.Room_Function_Max_time;
        Set_All_Not_Enegy(false);
    } else {
        ++energy.Cur_material_count;
    }
    if (energy.need_material_task > 0) --energy.need_material_task;
}

void Function_Room::Battery_Given_Up() {
    // Releasing the request lets Check_Work_state ask again on a later frame if the outage still
    // lasts.
    if (energy.need_material_task > 0) --energy.need_material_task;
}
