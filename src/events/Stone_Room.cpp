/*
 * Runs a meteor breach from impact to repaired hull. Enbale_Room starts the work, joining cats
 * push Cur_fix_slider up, and reaching Max_fix_slider wins the reward through Complite_Work. If
 * End_Work comes instead, Open_Hole turns the bay into a hole that asks haulers for metal until
 * Inter_Action has taken the full need. On_Destroy marks the meteor work as over, On_Holl_state
 * marks an open hole, and had_proter_task keeps the fetch request from repeating each frame.
 */
#include "events/Stone_Room.h"

#include <string>
#include <vector>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "data/Game_Tables.h"
#include "events/Event_task_panel.h"
#include "events/event_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Storage_Room.h"
#include "starmap/Map_Manager.h"
#include "ui/UI_Manager.h"

namespace {

constexpr int priority = 1;
constexpr float hole_speed_back = 0.5f;

Material_Data Item_Of(Material_type kind) { return game_tables().material.Get_Material_data(kind); }

Storage_Room* Store() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

// Null without a UI_Manager, so callers test the result.
Event_task_panel* Need_List() {
    const UI_Manager* ui = UI_Manager::Instance();
    return ui ? ui->Get_panel<Event_task_panel>(Panel_name::stone) : nullptr;
}

}  // namespace

void Stone_Room::Show(platform::Sprite_Id picture) {
    if (Stone_icon) Stone_icon->sprite = picture;
    if (Room_modle) Room_modle->set_active(true);
}

void Stone_Room::Hide() {
    if (Room_modle) Room_modle->set_active(false);
}

void Stone_Room::update() {
    // While the colony is stopped the request waits; Open_Need_List clears the flag, so the list
    // opens once.
    if (need_list_pending_ && !is_stop) Open_Need_List();
    // A fetch given up is asked for again once its record is gone, while storage has metal.
    if (On_Holl_state && !had_proter_task && Need_Materail_Count > 0) {
        const Storage_Manager* stock = Storage_Manager::Instance();
        if (stock && stock->Check_Had_Material_type(Matel_materl)) Ask_For_Metal();
    }
    State_Logic();
}

// Resets what a breach changes except Cur_fix_slider, which the three ways out of the work (win,
// hole, close) set back to zero themselves.
void Stone_Room::Enbale_Room() {
    Show(all_stone);
    // The metal a hole will need if the breach is lost; Restore_Hole replaces it with the saved
    // amount.
    Need_Materail_Count = fill_count;
    Max_fix_slider = 1000;
    half_slider = 500;
    samm_slider = 250;
    complite_state = 1;
    Machi_materl = Item_Of(Material_type::像机器的东西);
    Matel_materl = Item_Of(Material_type::类金属);
    // Lets State_Logic run again after an earlier breach switched it off.
    On_Destroy = false;
    Function_Efficiency = base_efficiency;
    if (auto* tasks = Task_Manager::Instance()) tasks->Set_Event_Task(Task_Type::To_Work, Work_Type::生产, this, priority);
    // Work waits here until Join_Action finds a cat in the work list.
    Cur_Room_state = Room_state_type::stop_state;
    need_work_task = enabled_worker_calls;
}

void Stone_Room::State_Logic() {
    if (!On_Destroy) Room_Base::State_Logic();
}

void Stone_Room::Update_Function_promote() {
    Room_Base::Update_Function_promote();
    // Added on top of what the base call leaves, and only while the meteor is still there.
    if (!On_Destroy) Function_Efficiency += base_efficiency;
}

void Stone_Room::Join_Action(Cat_Control* cat) {
    Room_Base::Join_Action(cat);
    if (cat) platform::log_info(cat->Data.Get_Cat_Name());
    if (!Cur_work_list.empty()) Cur_Room_state = Room_state_type::work_state;
}

// The base leave without its call for another worker: the breach's own call is the
// only one, and a queued one would send a cat to the finished room after the breach.
void Stone_Room::Level_Work_Cat(Cat_Control* cat) {
    Leave_Work(cat);
    platform::log_info("Level_Work_Cat");
    ++need_work_task;
}

void Stone_Room::Work_State() {
    // Progress is a rate per second: if the two values add up to 10, the 1000 needed take 100
    // seconds.
    Cur_fix_slider += time().delta_time * (Function_Efficiency + Function_promote);
    Show_Stage();
    if (Cur_fix_slider >= Max_fix_slider) Complite_Work();
}

void Stone_Room::Show_Stage() {
    // Both stages pass in the same frame: the whole meteor gives way to the small one.
    if (Cur_fix_slider >= half_slider && complite_state > 0.5f) {
        // Each stage needs complite_state above its own value, so lowering it here makes the
        // picture change once and not every frame.
        complite_state = 0.5f;
        Show(half_stone);
    }
    if (Cur_fix_slider >= half_slider && complite_state > 0.25f) {
        complite_state = 0.25f;
        Show(samll_stone);
    }
}

// Enbale_Room must have run first: Show_Stage compares with the threshold and stage it sets. A
// saved 600 goes straight to the small meteor.
void Stone_Room::Restore_Progress(float progress) {
    Cur_fix_slider = progress;
    Show_Stage();
}

// Ends the breach as a win. The event is told of the reward for showing it, while the items
// themselves are put into storage by the loop at the end.
bool Stone_Room::Complite_Work() {
    Audio_Manager::Play(Audio_Type::UI, "UI_生产物品落出" + std::to_string(platform::random().range(1, 4)));
    if (auto* ui = UI_Manager::Instance()) ui->Shack_Camera(win_shake_power, win_shake_seconds);
    Hide();
    Cur_fix_slider = 0;
    if (auto* tasks = Task_Manager::Instance()) tasks->Complite_Event_Task();
    const std::vector<Material_Count> reward{{reward_count, Machi_materl}, {reward_count, Matel_materl}};
    if (auto* events = event_manager::Instance()) events->Complite_Event(Event_type::陨石穿洞, reward);
    Remove_All_Work();
    Cur_Room_state = Room_state_type::error_state;
    need_work_task = 0;
    // Stops State_Logic from running the work again in later frames.
    On_Destroy = true;
    if (Storage_Room* store = Store())
        for (int i = 0; i < reward_count; ++i) {
            store->Inter_Action(Machi_materl);
            store->Inter_Action(Matel_materl);
            // Two per pass, one for each item just stored; without a storage room nothing is
            // stored or noted.
            Unit_Ledger::Note(Unit_Change::reward, 2);
        }
    return true;
}

void Stone_Room::End_Work() {
    Open_Hole();
    // In a stopped colony the flag set by Open_Hole stays on, and update opens the list later.
    if (!is_stop) Open_Need_List();
}

void Stone_Room::Open_Hole() {
    Cur_fix_slider = 0;
    Show(Holl);
    // Must be set before Ask_For_Metal, which does nothing unless the hole is open.
    On_Holl_state = true;
    if (auto* tasks = Task_Manager::Instance()) tasks->Complite_Event_Task();
    // Set again because Restore_Hole gets here without going through Enbale_Room.
    Matel_materl = Item_Of(Material_type::类金属);
    had_proter_task = false;
    Ask_For_Metal();
    if (Event_task_panel* list = Need_List()) list->inite_task_panel({{Need_Materail_Count, Matel_materl}});
    need_list_pending_ = true;
    Check_Load = true;
    On_Destroy = true;
    Remove_All_Work();
    need_work_task = 0;
    Cur_Room_state = Room_state_type::error_state;
}

// The list opens on the first frame the colony runs: the tour may stop it first.
void Stone_Room::Restore_Hole(int need) {
    Need_Materail_Count = need;
    Open_Hole();
}

void Stone_Room::Open_Need_List() {
    need_list_pending_ = false;
    if (auto* ui = UI_Manager::Instance()) ui->Btn_Open_panel(enum_name(Panel_name::stone));
}

void Stone_Room::Ask_For_Metal() {
    auto* tasks = Task_Manager::Instance();
    if (!tasks || !On_Holl_state || Need_Materail_Count <= 0) return;
    // Set even when no new fetch is needed, so update does not ask again every frame;
    // Cancel_Number_Count clears it.
    had_proter_task = true;
    Check_Load = true;
    // Asks only for what is not already being fetched: a need of 10 with 4 under way calls for 6
    // more.
    const int shortfall = Need_Materail_Count - tasks->Fetches_Under_Way(Matel_materl, this);
    if (shortfall <= 0) return;
    platform::log_info("Collect_Many_Event");
    tasks->Collect_Many_Event(Task_Type::Load_Item, Work_Type::搬运, Matel_materl, nullptr, Store(), this, priority,
                              shortfall);
    platform::log_info(std::to_string(tasks->IdleTask_pool_count()));
}

// Takes one unit of metal for the hull. False means the item was not used: the hole is closed, the
// kind is wrong or nothing more is needed.
bool Stone_Room::Inter_Action(const Material_Data& item) {
    if (!On_Holl_state || item.material_Type != Matel_materl.material_Type || Need_Materail_Count <= 0) return false;
    --Need_Materail_Count;
    Unit_Ledger::Note(Unit_Change::consumption);  // the metal goes into the hull
    if (Event_task_panel* list = Need_List()) list->Load_materal(item);
    // The last unit closes the hole: the director's flag is cleared, the picture goes and the map
    // gets its speed change, once per hole.
    if (Need_Materail_Count == 0) {
        On_Holl_state = false;
        if (auto* events = event_manager::Instance()) events->Holl_event = false;
        Hide();
        if (auto* map = Map_Manager::Instance()) map->Change_Speed_Mult(hole_speed_back);
    }
    return true;
}

void Stone_Room::Check_Storage_Size(Material_type type) {
    Room_Base::Check_Storage_Size(type);
    // Only an open hole asks: the reward's metal arriving after a win is not a need.
    if (had_proter_task || type != Matel_materl.material_Type || !On_Holl_state) return;
    Ask_For_Metal();
}

// Called for a fetch that was given up; other kinds leave the request as it is. With 10 needed and
// 9 still under way, the next request asks for 1.
void Stone_Room::Cancel_Number_Count(const Material_Data& item) {
    platform::log_info(enum_name(item.material_Type));
    if (item.material_Type != Matel_materl.material_Type) return;
    // Counted again next frame, when the given-up fetch is no longer under way.
    had_proter_task = false;
    Check_Load = false;
}

// Ends the meteor work with neither a reward nor a hole, and clears the progress for the next
// breach.
void Stone_Room::Close_Room() {
    Remove_All_Work();
    Cur_Room_state = Room_state_type::error_state;
    need_work_task = 0;
    Hide();
    Cur_fix_slider = 0;
    On_Destroy = true;
    if (auto* tasks = Task_Manager::Instance()) tasks->Complite_Event_Task();
}

void Stone_Room::Open_panel() {
    // Before a hole opens there is no need to list, so a tap on the meteor does nothing.
    if (On_Holl_state) Open_Need_List();
}

void Stone_Room::Set_Modle_outline(float value) {
    Room_Base::Set_Modle_outline(value);
    if (other_sprte) other_sprte->inner_outline_thickness = value;
}
