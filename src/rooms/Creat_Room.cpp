/*
 * Grows three goods at once, each on its own progress counter, and puts finished units on the
 * room's shelf. Work_State advances the counters, Grow turns a full one into a unit and a haul
 * task, and Complite_Work then decides whether the shelf still lets the room work. Haulers empty
 * the shelf through Exter_Action. The panel is reached through optional hooks, so the room also
 * runs without one.
 */
#include "rooms/Creat_Room.h"

#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

// The base is set up before Read_Save, so the saved times and progress are the last word. Without
// a Room_Manager the record is a default one and the three growth bonuses keep their present
// values.
void Creat_Room::Inite_Room_Data(const AchiveData& archive) {
    const Creat_Save_Data& saved = archive.creat_room;
    auto* rooms = Room_Manager::Instance();
    const Room_Data record =
        rooms ? rooms->room_data_table.Get_Room_Data(saved.Cur_level, Room_name::自动生产) : Room_Data{};
    Init_Base(record, saved.Cur_level, 0, start_function_time);
    const Material_Data_Table& items = game_tables().material;
    verager_data = items.Get_Material_data(Material_type::像菜的东西);
    battary_data = items.Get_Material_data(Material_type::电池);
    oil_data = items.Get_Material_data(Material_type::初级燃料);
    if (rooms) {
        verage_creat_effecty = rooms->room_data_table.veragee_effect;
        battary_creat_effecty = rooms->room_data_table.Battary_effect;
        Oil_creat_effecty = rooms->room_data_table.Oil_effect;
    }
    Read_Save(saved);
    Exter_Material = {verager_data, battary_data, oil_data};
}

void Creat_Room::Read_Save(const Creat_Save_Data& record) {
    verage_Porcess = record.verage_process;
    battary_Porcess = record.battary_process;
    Oil_Porcess = record.oil_process;
    Function_Time = record.Fuction_Time;
    Work_Process = record.Creat_slider;
    Cur_Matterial_Count = record.Cur_material_Count;
    if (storage)
        for (const Material_Data& item : record.Storage_stacl) storage->Add_Matiral(item);
}

// Reads nothing from the archive; the saved progress comes in through Read_Save.
void Creat_Room::Set_AciData(const AchiveData& /*archive*/) {
    platform::log_info("Set_AciData");
    Show_Progress();
}

// The bars take a fraction: progress 45 of 100 is sent as 0.45.
void Creat_Room::Show_Progress() {
    if (panel.Update_Creat_Slider)
        panel.Update_Creat_Slider(verage_Porcess / full_progress, battary_Porcess / full_progress,
                                  Oil_Porcess / full_progress);
}

void Creat_Room::Show_Shelf() {
    if (panel.update_creat_count && storage) panel.update_creat_count(storage->Material_list);
}

// Makes at most one unit a call and drops the overshoot: at 98, a step of 5 reaches 103, yields
// one unit and restarts from 0. The haul task is posted before the unit is shelved, and a true
// from Add_Matiral means the unit is dropped at the room instead.
bool Creat_Room::Grow(float& progress, float rate, float dt, const Material_Data& good, int& made) {
    progress += dt * rate;
    if (progress < full_progress) return false;
    Play_Drop_Sound();
    progress = 0;
    ++made;
    Unit_Ledger::Note(Unit_Change::production);
    auto* tasks = Task_Manager::Instance();
    auto* stock = Storage_Manager::Instance();
    if (tasks && stock)
        tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, good, nullptr, this, stock->Get_storage_Room(),
                             1);
    if (!storage || storage->Add_Matiral(good)) Drop_At_Room(good);
    return true;
}

void Creat_Room::Work_State() {
    const float dt = time().delta_time;
    const float s = Function_Efficiency + Function_promote;
    bool made = Grow(verage_Porcess, s + verage_creat_effecty, dt, verager_data, made_count[0]);
    // Grow stands left of the || so that it runs even when an earlier good was made; the other way
    // round, that good would lose this frame's progress.
    made = Grow(battary_Porcess, s + battary_creat_effecty, dt, battary_data, made_count[1]) || made;
    made = Grow(Oil_Porcess, s + Oil_creat_effecty, dt, oil_data, made_count[2]) || made;
    Function_Time -= dt;
    if (made) {
        Show_Shelf();
        // The shelf is checked just in frames that made something, since growing is what fills it
        // here.
        if (!Complite_Work()) Cur_Room_state = Room_state_type::error_state;
    }
    Show_Progress();
}

// Asks for one unit of the needed material when the room has run out and storage holds some. The
// result depends on the shelf alone: false when it is full, which sends the room to its error
// state.
bool Creat_Room::Complite_Work() {
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (Need_Material_type != Material_type::Null && Cur_Matterial_Count <= 0 && stock && tasks &&
        stock->Check_Had_Material_type(Need_Material_Data)) {
        ++need_Material_task;
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Need_Material_Data, nullptr,
                             stock->Get_storage_Room(), this, 1);
    }
    return !(storage && storage->is_max);
}

// A cycle is three goods, one of each kind. The panel's counts are refreshed when something was
// handed over.
bool Creat_Room::Exter_Action(std::vector<Material_Data>& taken, float Weight) {
    const bool handed = Hand_Out_Shelf(taken, Weight, goods_per_cycle);
    if (handed) Show_Shelf();
    return handed;
}

void Creat_Room::Join_Action(Cat_Control* cat) {
    Room_Base::Join_Action(cat);
    if (panel.Enter_new_Cat) panel.Enter_new_Cat(cat);
}

// The base lets go of the cat before the panel is told, the same order as in Join_Action.
void Creat_Room::Level_Work_Cat(Cat_Control* cat) {
    Room_Base::Level_Work_Cat(cat);
    if (panel.Exit_new_Cat) panel.Exit_new_Cat(cat);
}

void Creat_Room::Save_Room(AchiveData& archive) const { Write_Save(archive.creat_room); }

// The base writes its fields first; the three progress values are this room's own and return
// through Read_Save.
void Creat_Room::Write_Save(Creat_Save_Data& record) const {
    Room_Base::Write_Save(record);
    record.verage_process = verage_Porcess;
    record.battary_process = battary_Porcess;
    record.oil_process = Oil_Porcess;
}
