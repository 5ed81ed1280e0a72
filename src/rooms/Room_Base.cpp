/*
 * Runs the behaviour that rooms share: input and output, workers, level data and saving.
 * State_Logic acts on Cur_Room_state; Check_Room_Construction starts work when output space, input
 * and workers suffice, and otherwise may set the error state, in which Error_State orders hauls. A
 * delivery that answers such an order puts the room back in the stop state. Counters of open
 * requests keep it from ordering the same thing again, and the two bonus sums have to follow
 * Cur_work_list whenever a cat joins or leaves.
 */
#include "rooms/Room_Base.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "core/AchiveData.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "colony/Colony_Driver.h"
#include "platform/log.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

namespace {

// Built afresh for both AddEvent and RemoveEvent, so that both name the same room and method. The
// two helpers below do the same.
Event_Listener<Material_type> Storage_Listener(Room_Base* room) {
    return Event_Listener<Material_type>::of(room, &Room_Base::Check_Storage_Size);
}
Event_Listener<bool> Stop_Listener(Room_Base* room) { return Event_Listener<bool>::of(room, &Room_Base::Stop_room); }
Event_Listener<Cat_Control*> Dead_Listener(Room_Base* room) {
    return Event_Listener<Cat_Control*>::of(room, &Room_Base::Dead_Cat_Action);
}

}  // namespace

void Room_Base::awake() {
    auto& bus = EventManager::instatnce();
    bus.AddEvent("Check_Storage_Size", Storage_Listener(this));
    bus.AddEvent("Stop_room", Stop_Listener(this));
    bus.AddEvent("Dead_Cat_Action", Dead_Listener(this));
}

// Takes off every listener that awake() added; an event added there needs its removal here, or the
// bus would keep a listener for a destroyed room.
void Room_Base::on_destroy() {
    auto& bus = EventManager::instatnce();
    bus.RemoveEvent("Check_Storage_Size", Storage_Listener(this));
    bus.RemoveEvent("Stop_room", Stop_Listener(this));
    bus.RemoveEvent("Dead_Cat_Action", Dead_Listener(this));
}

// The part of a level's record that both a fresh start and an upgrade apply. It leaves the
// countdown, the stored input and the workers alone, so an upgrade does not disturb a running
// cycle.
void Room_Base::Copy_Level_Fields() {
    Temp_storage_Max_Count = Data.Temp_storage;
    if (storage) storage->Set_Max_Storage_Count(Temp_storage_Max_Count);
    Need_Worker_Count = Data.Need_Worker_Count;
    Max_Worker_Count = Data.Max_Worker_Count;
    Promote_Ability = Data.Promote_Ability;
    need_work_type = Data.Need_work_type;
    Need_Material_type = Data.Need_Material_type;
}

void Room_Base::Init_From_Save(const Room_Save_Dat& saved, Room_name kind, bool had_save) {
    auto* rooms = Room_Manager::Instance();
    Init_Base(rooms ? rooms->room_data_table.Get_Room_Data(saved.Cur_level, kind) : Room_Data{}, saved.Cur_level, 0,
              start_function_time);
    // Comes after Init_Base, which sets Function_Time itself and would overwrite the saved
    // countdown. Without a save the countdown stays at start_function_time.
    Cur_Matterial_Count = saved.Cur_material_Count;
    if (had_save) Function_Time = saved.Fuction_Time;
}

void Room_Base::Init_Base(const Room_Data& record, int level, float function_efficiency, float function_time) {
    Data = record;
    Room_Level = level;
    Copy_Level_Fields();
    Max_Work_slider = Data.Max_Work_slider;
    Function_Efficiency = function_efficiency;
    Function_Time = function_time;
    Max_Function_Time = start_function_time;
    // Needs Copy_Level_Fields to have run, since that sets the Need_Material_type looked up here.
    Need_Material_Data = game_tables().material.Get_Material_data(Need_Material_type);
    Cur_Room_state = Room_state_type::stop_state;
}

void Room_Base::Inite_Room_Data(const AchiveData& /*archive*/) {
    auto* rooms = Room_Manager::Instance();
    const Room_Data record = rooms ? rooms->room_data_table.Get_Room_Data(0, rom_name) : Room_Data{};
    Init_Base(record, 0, 0, start_function_time);
}

void Room_Base::Set_AciData(const AchiveData& /*archive*/) {}

// Starts with efficiency 1 and a countdown of 0, so a room that needs input has to use a unit
// before its first cycle. The level kept is the one in the record found, not the argument.
void Room_Base::Inite_Room_Data(int level) {
    auto* rooms = Room_Manager::Instance();
    const Room_Data record = rooms ? rooms->room_data_table.Get_Room_Data(level, rom_name) : Room_Data{};
    Init_Base(record, record.Level, 1, 0);
}

void Room_Base::Ask_For_Workers(Work_Type work) {
    const int missing = Max_Worker_Count - Worker_Count();
    // Stops once the open requests cover at least half of the missing places. With 3 missing and
    // none open, three tasks go out and need_work_task becomes 3; the next call finds 3 >= 0 and
    // returns.
    if (missing <= 0 || need_work_task >= missing - need_work_task) return;
    auto* tasks = Task_Manager::Instance();
    if (!tasks) return;
    // Set before the tasks are posted, because Join_Action lowers it by one for each cat that
    // arrives. Without a Task_Manager it stays unchanged and a later call can try again.
    need_work_task = missing;
    for (int i = 0; i < missing; ++i) tasks->Collect_Event(Task_Type::To_Work, work, nullptr, nullptr, this, 1);
}

void Room_Base::Check_Room_Construction() {
    // One cycle's whole output must fit on the shelf before work may start.
    if (storage && storage->Free_Places() < static_cast<int>(Exter_Material.size())) {
        Cur_Room_state = Room_state_type::error_state;
        return;
    }
    // A room without input needs only workers, and each start here sets a full countdown.
    if (Need_Material_type == Material_type::Null) {
        Ask_For_Workers(Work_Type::生产);
        if (Worker_Count() >= Need_Worker_Count) {
            Cur_Room_state = Room_state_type::work_state;
            Function_Time = Max_Function_Time;
            Enter_Work_State();
        }
        return;
    }
    // Time left on the countdown counts as input already paid for, so an interrupted cycle can go
    // on with an empty stock.
    if (Cur_Matterial_Count > 0 || Function_Time > 0) {
        auto* driver = Colony_Driver::Current();
        if (driver && driver->Get_Idle_Cat_Count() >= 1) Ask_For_Workers(need_work_type);
        if (Worker_Count() >= Need_Worker_Count) {
            Cur_Room_state = Room_state_type::work_state;
            // A unit is used only when a new cycle begins. With 1 unit and 12 seconds left nothing
            // is taken; with 1 unit and 0 seconds the stock drops to 0 and the countdown is
            // refilled.
            if (Function_Time <= 0) {
                Use_Input();
                Function_Time = Max_Function_Time;
            }
            Enter_Work_State();
        }
        return;
    }
    Cur_Room_state = Room_state_type::error_state;
}

void Room_Base::State_Logic() {
    if (is_stop) return;
    // Done before the switch, because losing the last worker changes the state to stop_state, and
    // that state should be the one handled now.
    Forget_Gone_Workers();
    switch (Cur_Room_state) {
        case Room_state_type::work_state: Work_State(); break;
        case Room_state_type::stop_state: Stop_State(); break;
        case Room_state_type::error_state: Error_State(); break;
    }
}

void Room_Base::Error_State() {
    const int c = Cur_Matterial_Count;
    const float t = Function_Time;
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    Storage_Room* store = stock ? stock->Get_storage_Room() : nullptr;
    // True only with no delivery on its way, no unit in stock and no time left. After one order
    // the sum is 1, so later calls do not order again until the order is met or cancelled.
    if (need_Material_task + c < 1 && t <= 0) {
        if (c == 0 && Need_Material_type != Material_type::Null && !Check_Load) {
            if (stock && tasks && stock->Check_Had_Material_type(Need_Material_Data)) {
                platform::log_info("增加任务优先级");
                ++need_Material_task;
                tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 1, Need_Material_Data, nullptr, store,
                                    this);
            } else {
                // Nothing can be fetched now, so the flag stops further tries until
                // Check_Storage_Size clears it.
                Check_Load = true;
            }
            Remove_All_Work();
        }
    } else if (c >= 1 && t <= 0) {
        // Pays for the next cycle at once; the positive countdown then lets
        // Check_Room_Construction go on without taking a second unit.
        Use_Input();
        Function_Time = Max_Function_Time;
    }
    // An empty shelf has nothing to carry: asking would send a hauler for nothing.
    if (!need_unload_task && Output_Waiting() && !Check_UnLoad) {
        // With no storage room, or a full one, the output has to wait. Check_UnLoad holds back the
        // order until a storage event clears it.
        if (!store || store->All_Max) {
            Check_UnLoad = true;
        } else if (tasks) {
            need_unload_task = true;
            tasks->Add_Priority(Task_Type::Unload_Item, Work_Type::搬运, 1, Need_Material_Data, nullptr, this, store);
        }
        Remove_All_Work();
    }
    // Workers are also released when no haul was ordered, for example while a delivery is still on
    // its way.
    if (!Cur_work_list.empty()) Remove_All_Work();
}

// Counts the units of the needed kind and skips the rest, yet returns true for any list that is
// not empty. Three units against one open order add 3 to the stock, lower need_Material_task from
// 1 to 0 and leave it there.
bool Room_Base::Inter_Action(const std::vector<Material_Data>& items) {
    if (items.empty()) return false;
    for (const Material_Data& item : items) {
        if (item.material_Type != Need_Material_type) continue;
        ++Cur_Matterial_Count;
        if (need_Material_task > 0) {
            --need_Material_task;
            Cur_Room_state = Room_state_type::stop_state;
        }
    }
    return true;
}

bool Room_Base::Inter_Action(const Material_Data& item) {
    platform::log_info(enum_name(item.material_Type));
    // An item of type Null is accepted but changes nothing.
    if (item.material_Type == Material_type::Null) return true;
    ++Cur_Matterial_Count;
    if (need_Material_task > 0) {
        --need_Material_task;
        Cur_Room_state = Room_state_type::stop_state;
    }
    return true;
}

int64_t Room_Base::Units_Inside() const {
    const int64_t shelf = storage ? static_cast<int64_t>(storage->Material_list.size()) : 0;
    return shelf + std::max(Cur_Matterial_Count, 0);
}

// Needs at least one unit in stock; the callers in this file check that first. The ledger entry
// records the unit as consumed.
void Room_Base::Use_Input() {
    --Cur_Matterial_Count;
    Unit_Ledger::Note(Unit_Change::consumption);
}

// The plain room hands nothing over and still reports success.
bool Room_Base::Exter_Action(std::vector<Material_Data>& /*taken*/, float /*Weight*/) { return true; }
bool Room_Base::Exter_Action(const Material_Data& /*item*/) { return true; }

float Room_Base::Get_Work_promote(Cat_Control* cat) { return cat->Data.Get_Add_All_Work_effective(); }

// Depends on the room's kind of work, so the same cat can bring a different bonus in another room.
float Room_Base::Work_Bonus(Cat_Control* cat) const {
    switch (need_work_type) {
        case Work_Type::教学: return cat->Data.Get_Add_Teach();
        case Work_Type::研究: return cat->Data.Get_Add_Reserch();
        case Work_Type::生产: return cat->Data.Get_Add_Creat();
        default: return 0;
    }
}

bool Room_Base::Has_Worker(const Cat_Control* cat) const {
    return std::any_of(Cur_work_list.begin(), Cur_work_list.end(),
                       [cat](const platform::Handle<Cat_Control>& h) { return h.address() == cat; });
}

// Quietly refuses a null cat, a full room and a cat already listed, so nobody's bonus is added
// twice. Each accepted cat answers one open worker request.
void Room_Base::Join_Action(Cat_Control* cat) {
    if (!cat || Worker_Count() >= Max_Worker_Count || Has_Worker(cat)) return;
    Function_promote += Get_Work_promote(cat);
    Function_Efficiency += Work_Bonus(cat);
    if (need_work_task > 0) --need_work_task;
    Cur_work_list.push_back(cat->handle_as<Cat_Control>());
}

// Changes the list only. The caller has to correct Function_promote and Function_Efficiency
// afterwards.
void Room_Base::Leave_List(Cat_Control* cat) {
    auto found = std::find_if(Cur_work_list.begin(), Cur_work_list.end(),
                              [cat](const platform::Handle<Cat_Control>& h) { return h.address() == cat; });
    if (found != Cur_work_list.end()) Cur_work_list.erase(found);
}

bool Room_Base::Leave_Work(Cat_Control* cat) {
    // This check also ends the callback from Cancle_Cur_Work: the cat is off the list by then, so
    // its bonus is not subtracted a second time.
    if (!Has_Worker(cat)) return false;
    if (auto* audio = Audio_Manager::Instance()) audio->Player_Random_Cat(50);
    // Off the list first: the cat's cancellation calls back in here.
    Leave_List(cat);
    Function_promote -= Get_Work_promote(cat);
    Function_Efficiency -= Work_Bonus(cat);
    cat->Cancle_Cur_Work(false);
    if (Cur_work_list.empty()) Cur_Room_state = Room_state_type::stop_state;
    return true;
}

void Room_Base::Level_Work_Cat(Cat_Control* cat) {
    if (!Leave_Work(cat)) return;
    // A replacement is wanted only while the others keep working. With 3 places and 2 cats left,
    // one place is missing, so one request goes out if none is open.
    if (!Cur_work_list.empty() && Cur_Room_state == Room_state_type::work_state) {
        const int missing = Max_Worker_Count - Worker_Count();
        if (need_work_task < missing - need_work_task) {
            ++need_work_task;
            if (auto* tasks = Task_Manager::Instance())
                tasks->Collect_Event(Task_Type::To_Work, need_work_type, nullptr, nullptr, this, 1);
        }
    }
}

void Room_Base::Remove_All_Work() {
    if (Cur_work_list.empty()) return;
    need_work_task = 0;
    // Set before the cancellations, so that one coming back through Level_Work_Cat does not ask
    // for a replacement.
    Cur_Room_state = Room_state_type::stop_state;
    // The loop runs over a copy because a cancelled cat may call back and erase itself from
    // Cur_work_list.
    remove_list = Cur_work_list;
    for (auto& cat : remove_list)
        if (Cat_Control* worker = cat.get()) worker->Cancle_Cur_Work(false);
    remove_list.clear();
    Cur_work_list.clear();
    Update_Function_promote();
}

void Room_Base::Dead_Cat_Action(Cat_Control* cat) {
    if (!Has_Worker(cat)) return;
    Leave_List(cat);
    // Rebuilds the sums from the cats that remain instead of reading the dead cat's data.
    Update_Function_promote();
    if (Cur_work_list.empty()) Cur_Room_state = Room_state_type::stop_state;
}

void Room_Base::Forget_Gone_Workers() {
    const auto gone = [](const platform::Handle<Cat_Control>& h) { return !h; };
    // In the usual case no handle is empty, and the sums need not be rebuilt.
    if (std::none_of(Cur_work_list.begin(), Cur_work_list.end(), gone)) return;
    std::erase_if(Cur_work_list, gone);
    Update_Function_promote();
    if (Cur_work_list.empty()) Cur_Room_state = Room_state_type::stop_state;
}

// Gives back one open delivery, so that Error_State can order again.
void Room_Base::Cancel_Number_Count(const Material_Data& item) {
    if (item.material_Type == Need_Material_type) --need_Material_task;
}

void Room_Base::Up_Room_Level(const Room_Data& record) {
    Data = record;
    Room_Level = record.Level;
    Copy_Level_Fields();
    // Called after the new fields are in place, so the manager sees the room at its new level.
    if (auto* rooms = Room_Manager::Instance()) rooms->Room_Level_Changed(*this);
    if ((rom_name == Room_name::实验室 || rom_name == Room_name::自动生产) &&
        Cur_Room_state == Room_state_type::work_state)
        Ask_For_Workers(need_work_type);
}

void Room_Base::Update_Max_Function_Time(float value) {
    // Keeps the countdown between 0 and the new maximum: 50 against a maximum of 30 becomes 30, 20
    // stays 20, and a negative value becomes 0.
    Function_Time = Function_Time < 0 ? 0 : std::min(Function_Time, value);
    Max_Function_Time = value;
}

// Storage has changed, so both waiting flags are cleared and Error_State may order hauls again.
// The kind of material makes no difference.
void Room_Base::Check_Storage_Size(Material_type /*kind*/) {
    Check_Load = false;
    Check_UnLoad = false;
}

// Recomputes both sums from zero over the cats still alive, for cases where a departed cat's share
// cannot be subtracted.
void Room_Base::Update_Function_promote() {
    Function_Efficiency = 0;
    Function_promote = 0;
    for (auto& cat : Cur_work_list)
        if (Cat_Control* worker = cat.get()) {
            Function_promote += Get_Work_promote(worker);
            Function_Efficiency += Work_Bonus(worker);
        }
}

void Room_Base::Drop_At_Room(const Material_Data& item) {
    if (auto* driver = Colony_Driver::Current()) driver->Spawn_abanden_Item(item, Inter_Position(), Cur_level_number);
}

void Room_Base::Write_Save(Room_Save_Dat& record) const {
    record.Cur_level = Room_Level;
    // A countdown may run past zero between frames; the file only takes what a load accepts.
    record.Fuction_Time = std::max(0.0f, Function_Time);
    record.Creat_slider = Work_Process;
    record.Cur_material_Count = Cur_Matterial_Count;
    record.Storage_stacl = storage ? storage->Material_list : std::vector<Material_Data>{};
}

// Takes items in shelf order while they fit, skipping one that is too heavy and trying the next.
// With a limit of 10 and weights 6, 5 and 4, it takes 6, skips 5 and takes 4. The caller must make
// sure there is a shelf.
size_t Room_Base::Take_From_Shelf(std::vector<Material_Data>& taken, float Weight) {
    const size_t first_taken = taken.size();
    float left = Weight;
    for (const Material_Data& item : storage->Material_list)
        if (left - item.Weight >= 0) {
            taken.push_back(item);
            left -= item.Weight;
        }
    // Removal waits until the loop over the shelf is done, since it changes the list being read.
    // Starting at first_taken leaves out items the carrier already had.
    for (size_t i = first_taken; i < taken.size(); ++i) storage->Remove_Out_Material(taken[i]);
    need_unload_task = false;
    return taken.size() - first_taken;
}

bool Room_Base::Hand_Out_Shelf(std::vector<Material_Data>& taken, float Weight, int cycle_places) {
    if (!storage || storage->Material_list.empty()) return false;
    Take_From_Shelf(taken, Weight);
    // Whatever did not fit needs another trip, so a further unload task is posted.
    if (!storage->Material_list.empty())
        if (auto* tasks = Task_Manager::Instance())
            if (auto* stock = Storage_Manager::Instance())
                tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, Need_Material_Data, nullptr, this,
                                     stock->Get_storage_Room(), 1);
    // Once there is more room than cycle_places the room leaves its current state: with a value of
    // 2, 3 free places are enough and 2 are not.
    if (storage->Free_Places() > cycle_places) Cur_Room_state = Room_state_type::stop_state;
    return true;
}
