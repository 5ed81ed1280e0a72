/*
 * Runs the bridge's fuel supply and carries its flight order through a save. In each frame of a
 * flight Update_Oil first lets Load_Oil ask for fuel and then burns some. A request adds its fill
 * to Oil_On_Way, and the delivery or its cancelling takes it off again in Delivery_Ended, so both
 * ends have to use the same amounts. On loading, Inite_Room_Data has to restore the tank before
 * Set_AciData reads the flight, because an empty tank refuses it.
 */
#include "starmap/Command_Room.h"

#include <algorithm>

#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"
#include "starmap/Command_Panel.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"

void Command_Room::Inite_Room_Data(const AchiveData& archive) {
    Max_Oil_Value = tank_size;
    const int level = archive.Had_Shop_AchiData ? archive.Command_room.Cur_level : 0;
    auto* rooms = Room_Manager::Instance();
    const Room_Data record = rooms ? rooms->room_data_table.Get_Room_Data(level, rom_name) : Room_Data{};
    Init_Base(record, level, 0, start_function_time);
    // The rate is in units per second: an Other_value of 0.2 burns 0.8, and a full tank of 100
    // then lasts 125 s.
    Oil_Consumer = 1 - Data.Other_value;
    const Material_Data_Table& items = game_tables().material;
    Oil_Data = items.Get_Material_data(Material_type::初级燃料);
    best_Oil_Data = items.Get_Material_data(Material_type::精炼燃料);
    if (archive.Had_Shop_AchiData) {
        Function_Time = archive.Command_room.Fuction_Time;
        // The save keeps the fuel in Creat_slider. Clamping needs Max_Oil_Value, which is why that
        // is set at the top.
        Cur_Oil_Value = std::clamp(archive.Command_room.Creat_slider, 0.0f, Max_Oil_Value);
    } else {
        Cur_Oil_Value = Max_Oil_Value;
    }
    Refresh_Panel();
}

void Command_Room::Set_AciData(const AchiveData& archive) {
    Room_Base::Set_AciData(archive);
    if (archive.Had_Shop_AchiData) Read_Save(archive.Fly_order);
    Refresh_Panel();
}

// Each level saves a part of the fuel (the row's Other_value, checked below 1).
void Command_Room::Up_Room_Level(const Room_Data& record) {
    Room_Base::Up_Room_Level(record);
    Oil_Consumer = 1 - Data.Other_value;
}

void Command_Room::Check_Storage_Size(Material_type kind) {
    Room_Base::Check_Storage_Size(kind);
    // Load_Oil sets this flag when storage has no refined fuel and then stops looking; a change in
    // storage makes it look again.
    Check_Load_best = false;
}

bool Command_Room::Update_Oil() {
    // Asking comes before the test for an empty tank, so a ship that has run dry still gets fuel.
    Load_Oil();
    if (Cur_Oil_Value <= 0) return false;
    Add_Oil_Value(-time().delta_time * Oil_Consumer);
    Refresh_Panel();
    return true;
}

void Command_Room::Load_Oil() {
    // What is on its way counts as in the tank: a further delivery once it fits.
    const float uncovered = Max_Oil_Value - Cur_Oil_Value - Oil_On_Way;
    // With 60 in the tank and 30 on its way, 10 is uncovered and nothing is asked for; once the
    // tank is down to 50, 20 is uncovered and a second crude delivery goes out.
    if (uncovered < crude_missing) return;
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (!stock || !tasks) return;
    const auto request = [&](const Material_Data& fuel, float fill) {
        Task_data* task =
            tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, fuel, nullptr, stock->Get_storage_Room(), this, 1);
        // The tank lasts a minute or two; the colony's other hauling can wait.
        if (flight.on_Fly_state) tasks->Hurry(task);
        need_load_task = true;
        Oil_On_Way += fill;
    };
    // Check_Load means storage had no crude. The call that finds this out asks for nothing; later
    // calls try refined fuel, and only with 50 uncovered.
    if (!Check_Load) {
        if (stock->Check_Had_Material_type(Oil_Data)) request(Oil_Data, crude_fill);
        else Check_Load = true;
        return;
    }
    if (uncovered < refined_missing || Check_Load_best) return;
    if (stock->Check_Had_Material_type(best_Oil_Data)) request(best_Oil_Data, refined_fill);
    else Check_Load_best = true;
}

bool Command_Room::Inter_Action(const Material_Data& item) {
    // The amount leaves Oil_On_Way before it enters the tank, so it is not counted twice.
    Delivery_Ended(item);
    if (item.material_Type != Material_type::Null) Unit_Ledger::Note(Unit_Change::consumption);
    // The gauge follows every delivery, also with the ship at rest.
    if (item.material_Type == Material_type::初级燃料) {
        Add_Oil_Value(crude_fill);
        Refresh_Panel();
        return true;
    }
    if (item.material_Type == Material_type::精炼燃料) Add_Oil_Value(refined_fill);
    Refresh_Panel();
    return Room_Base::Inter_Action(item);
}

// A delivery that was dropped or cancelled frees the request, so the room asks again.
void Command_Room::Cancel_Number_Count(const Material_Data& item) {
    if (item.material_Type == Material_type::初级燃料 || item.material_Type == Material_type::精炼燃料)
        Delivery_Ended(item);
    else
        Room_Base::Cancel_Number_Count(item);
}

void Command_Room::Delivery_Ended(const Material_Data& item) {
    if (item.material_Type == Material_type::初级燃料) Oil_On_Way -= crude_fill;
    else if (item.material_Type == Material_type::精炼燃料) Oil_On_Way -= refined_fill;
    // With crude and refined on their way (90), the crude's arrival leaves 60 and the request
    // stays open. A sum below zero would make Load_Oil see more room than the tank has.
    if (Oil_On_Way <= 0) {
        Oil_On_Way = 0;
        need_load_task = false;
    }
}

void Command_Room::Save_Room(AchiveData& archive) const {
    Write_Save(archive.Command_room);
    archive.Command_room.Creat_slider = Cur_Oil_Value;
    Write_Save(archive.Fly_order);
}

void Command_Room::Write_Save(Fly_Order_Save_Data& order) const {
    // Clearing first keeps the order of an earlier save from surviving when the ship is at rest.
    order = Fly_Order_Save_Data{};
    if (!flight.on_Fly_state) return;
    const Map_Manager* map = Map_Manager::Instance();
    order.mode = flight.Cur_Fly_Type;
    order.heading = map ? map->Cur_Direct : platform::Vec2{};
    order.point = flight.Set_point;
    order.point_distance = flight.point_distance_left;
    order.track_ship_id = flight.Cur_Track_Ship && flight.Cur_Track_Ship->Data ? flight.Cur_Track_Ship->Data->Ship_Id : -1;
}

void Command_Room::Read_Save(const Fly_Order_Save_Data& order) {
    Map_Manager* map = Map_Manager::Instance();
    if (order.mode == Fly_Type::Stop || !map || Cur_Oil_Value <= 0) return;
    switch (order.mode) {
        case Fly_Type::Direct:
            flight.Cur_direct = Direction_Between({}, order.heading);
            map->Cur_Direct = flight.Cur_direct;
            break;
        case Fly_Type::Point:
            flight.Set_point = order.point;
            flight.Cur_direct = Direction_Between({}, order.heading);
            map->Cur_Direct = flight.Cur_direct;
            flight.point_distance_left = std::max(order.point_distance, 0.0f);
            break;
        case Fly_Type::Trace: {
            Ship_Control* ship = map->Find_Ship(order.track_ship_id);
            const bool flying = ship && (ship->Cur_state == Ship_State::Fly || ship->Cur_state == Ship_State::rotate);
            const float reach = panel ? panel->Ship_Exit_Range : 0;
            // A chase resumes only within the exit range: with 150, a ship at 151 is dropped. One
            // at 130 resumes with 120 still to close, since the attack distance is 10.
            if (!flying || (ship->Cur_point - map->Cur_point).length() > reach) return;
            flight.Cur_Track_Ship = ship;
            flight.On_Track_state = true;
            flight.Start_distance = (ship->Cur_point - map->Cur_point).length() - Command_Panel::attack_distance;
            break;
        }
        case Fly_Type::Stop: return;
    }
    // The flight is switched on only after the switch, so a refused chase leaves the ship at rest.
    flight.Cur_Fly_Type = order.mode;
    flight.on_Fly_state = true;
    if (panel) panel->Show_Restored_Flight();
}

void Command_Room::State_Logic() {
    const bool flying = flight.on_Fly_state;
    Cur_Room_state = flying || need_load_task ? Room_state_type::work_state : Room_state_type::stop_state;
}

void Command_Room::update() {
    State_Logic();
    gap -= time().delta_time;
    if (gap > 0) return;
    gap = screen_gap;
    is_text_1 = !is_text_1;
}

void Command_Room::Add_Oil_Value(float amount) {
    // The lower bound makes the tank end at exactly 0, which Update_Oil reports as empty.
    Cur_Oil_Value = std::clamp(Cur_Oil_Value + amount, 0.0f, Max_Oil_Value);
}

void Command_Room::Refresh_Panel() const {
    if (panel) panel->Update_Oil();
}
