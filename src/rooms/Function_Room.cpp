/*
 * Runs one workshop line: it fetches a recipe's inputs, makes the product and sends it to storage.
 * Inputs are tracked in three lists with one entry a unit: needloading_Material is what one
 * product needs, Unloading_Material what is being fetched, and Had_Material_count what has
 * arrived. Error_State posts the fetches, Inter_Action moves units from fetched to arrived,
 * Check_Room_Construction starts the work, and Complite_Work uses the inputs up and lists them
 * again. The first line also takes the batteries for its fellow lines and switches those on by
 * level.
 */
#include "rooms/Function_Room.h"

#include <algorithm>
#include <string>

#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

namespace {

Material_Data Record_Of(Material_type kind) { return game_tables().material.Get_Material_data(kind); }

// Null when there is no Storage_Manager, so callers must be ready for that.
Storage_Room* Store() {
    auto* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

// Takes one unit of a kind off a list; false when none is there.
bool Take_One(std::vector<Material_type>& list, Material_type kind) {
    auto found = std::find(list.begin(), list.end(), kind);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

int Function_Room::Count_Of(const std::vector<Material_type>& list, Material_type kind) {
    return static_cast<int>(std::count(list.begin(), list.end(), kind));
}

// Adds to the order and keeps it from 0 to max_count: 3 ordered and -5 added gives 0. A number of
// endless or more latches Infinete, after which additions are ignored until Set_Order lowers the
// order.
void Function_Room::Add_Order(int number) {
    if (Infinete) return;
    if (number < endless) {
        Cur_creat_Number = std::clamp(Cur_creat_Number + number, 0, max_count);
    } else {
        Cur_creat_Number = endless;
        Infinete = true;
    }
}

// Replaces the order and sets Infinete afresh, so this is the way out of an endless order. A
// negative count becomes 0.
void Function_Room::Set_Order(int count) {
    Infinete = count >= endless;
    Cur_creat_Number = Infinete ? endless : std::max(count, 0);
}

// An order of 0 stays 0, and one above max_count is not counted down.
void Function_Room::Reduce_Order() {
    if (Cur_creat_Number >= 1 && Cur_creat_Number <= max_count) --Cur_creat_Number;
}

void Function_Room::Init_Line(const Room_Data& record, int level) {
    // Every line starts alike: its bonuses are its workers', and it has none yet.
    Init_Base(record, level, 0, 0);
}

void Function_Room::Inite_Room_Data(const AchiveData& archive) {
    const Function_Save_Dat& saved = archive.function_room;
    const int level = saved.Cur_level;
    auto* rooms = Room_Manager::Instance();
    Init_Line(rooms ? rooms->room_data_table.Get_Room_Data(level, rom_name) : Room_Data{}, level);
    // With a shop save the stored time is used, capped at the maximum; otherwise the line starts
    // with full energy time.
    energy.Room_Function_time = archive.Had_Shop_AchiData
                                    ? std::min(saved.Fuction_Time, energy.Room_Function_Max_time)
                                    : energy.Room_Function_Max_time;
    energy.Cur_material_count = std::max(saved.Cur_material_Count, 0);
    // Open_Lines calls this same method on the other lines. They stop here, which keeps the
    // opening from recursing and the saved record from being read into each of them.
    if (first_line != this) return;
    Open_Lines(level, &archive);
    Read_Save(saved);
}

void Function_Room::Up_Room_Level(const Room_Data& record) {
    Room_Base::Up_Room_Level(record);
    // The null archive marks a level change during play, as opposed to a load.
    if (first_line == this) Open_Lines(record.Level, nullptr);
}

void Function_Room::Open_Lines(int level, const AchiveData* archive) {
    level = std::clamp(level, 0, workshop_line_count - 1);
    for (size_t k = 1; k < workshop_lines.size(); ++k) {
        Function_Room* room = workshop_lines[k];
        if (!room) continue;
        if (static_cast<int>(k) > level) {
            if (archive) room->object().set_active(false);
            continue;
        }
        // Must be read before the switch below. It tells a line that has just opened, which is set
        // up from scratch, from one already in use, which just takes the new level data.
        const bool was_off = !room->object().active_self();
        room->object().set_active(true);
        if (archive) room->Inite_Room_Data(*archive);
        else if (was_off) room->Inite_Room_Data(level);
        else room->Take_Level(Data);
    }
}

void Function_Room::Inite_Room_Data(int level) {
    auto* rooms = Room_Manager::Instance();
    const Room_Data record = rooms ? rooms->room_data_table.Get_Room_Data(level, rom_name) : Room_Data{};
    // The level comes from the record found, which may differ from the one asked for.
    Init_Line(record, record.Level);
}

// Decides whether the line can start. A missing order, inputs still to come, no energy or too
// little shelf space for one whole product batch sends it to the error state; too few workers
// leaves the state unchanged. Without a recipe, or with one that has no inputs, nothing is
// decided.
void Function_Room::Check_Room_Construction() {
    if (!formula_data || formula_data->need_Material.empty()) return;
    // A full shelf waits for its unload rather than calling a worker who could make nothing.
    if (Order_Count() == 0 || need_Material_task > 0 || Not_Enegy ||
        (storage && storage->Free_Places() < static_cast<int>(Exter_Material.size()))) {
        Cur_Room_state = Room_state_type::error_state;
        return;
    }
    if (Worker_Count() < Need_Worker_Count) {
        // With nobody here the test is need_work_task < 1, so one call is open at a time: the
        // first pass posts it and raises the counter to 1, and the next finds 1 < 1 false.
        if (Worker_Count() == 0 && need_work_task < 1 - Worker_Count()) {
            ++need_work_task;
            platform::log_info("get-work");
            if (auto* tasks = Task_Manager::Instance())
                tasks->Collect_Event(Task_Type::To_Work, Work_Type::生产, nullptr, nullptr, this, 1);
        }
        return;
    }
    Cur_Room_state = Room_state_type::work_state;
}

// Posts one fetch task for each missing unit. With needs A, A, B and one A delivered, the first A
// is fetched (0 + 1 < 2), the second is skipped (1 + 1 = 2), and B is fetched. If storage lacks a
// kind, the pass ends and Check_Load blocks further asking; fetches already posted in that pass
// stand.
void Function_Room::Ask_For_Inputs() {
    if (Check_Load || Unloading_Material.size() + Had_Material_count.size() >= needloading_Material.size()) return;
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (!stock || !tasks) return;
    bool asked = false;
    // Only Unloading_Material grows here, so the needs can be walked in place.
    for (const Material_type kind : needloading_Material) {
        // Delivered units count too, or a dropped fetch would be asked for twice.
        if (Count_Of(Unloading_Material, kind) + Count_Of(Had_Material_count, kind) >=
            Count_Of(needloading_Material, kind))
            continue;
        const Material_Data record = Record_Of(kind);
        if (!stock->Check_Had_Material_type(record)) {
            Check_Load = true;
            return;
        }
        Unloading_Material.push_back(kind);
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, record, nullptr, Store(), this, 1);
        asked = true;
    }
    if (!asked) Check_Load = true;
}

void Function_Room::Ask_For_Unload() {
    Storage_Room* store = Store();
    auto* stock = Storage_Manager::Instance();
    // No store, or a full one, sets Check_UnLoad, which keeps the callers from asking again while
    // it is set.
    if (!store || (stock && stock->Check_Storage_Max())) {
        Check_UnLoad = true;
        return;
    }
    if (auto* tasks = Task_Manager::Instance())
        tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, Need_Material_Data, nullptr, this, store, 1);
}

// Works through what holds the line up, inputs first. While units are outstanding it goes no
// further, so the workers are not sent away. After that a full shelf gets one priority unload,
// with need_unload_task guarding against a second. The line goes back to the stop state if units
// are still ordered, and otherwise stays in error.
void Function_Room::Error_State() {
    Ask_For_Inputs();
    if (need_Material_task > 0) return;
    if (!need_unload_task && storage && storage->is_max) {
        if (Check_UnLoad) return;
        auto* stock = Storage_Manager::Instance();
        if (stock && stock->Check_Storage_Max()) {
            Check_UnLoad = true;
        } else if (auto* tasks = Task_Manager::Instance()) {
            need_unload_task = true;
            tasks->Add_Priority(Task_Type::Unload_Item, Work_Type::搬运, 1, Need_Material_Data, nullptr, this, Store());
        }
    }
    Remove_All_Work();
    if (Order_Count() > 0) Cur_Room_state = Room_state_type::stop_state;
}

// True means the unit was taken, false that the hauler keeps it. The needed material goes to the
// first line whichever line it was brought to. A recipe input moves from Unloading_Material to
// Had_Material_count, so their sum is unchanged and no replacement is asked for.
bool Function_Room::Inter_Action(const Material_Data& item) {
    platform::log_info(enum_name(item.material_Type));
    if (item.material_Type == Material_type::Null) return true;
    if (item.material_Type == Need_Material_type) {
        if (!first_line) return false;
        first_line->Battery_Arrived();
        Unit_Ledger::Note(Unit_Change::consumption);
        return true;
    }
    // Only what this recipe asked for comes in: a unit fetched for an earlier recipe
    // is refused, and the hauler puts it down here as a loose item.
    if (!Take_One(Unloading_Material, item.material_Type)) return false;
    Had_Material_count.push_back(item.material_Type);
    if (need_Material_task > 0) --need_Material_task;
    // The last outstanding unit releases the line: a recipe of 2 + 1 units counts 3, 2, 1, 0.
    if (need_Material_task == 0) Cur_Room_state = Room_state_type::stop_state;
    return true;
}

void Function_Room::Work_State() {
    // Max_Work_slider is the recipe's Spawn_Time, so a time of 30 at a combined rate of 1.5 takes
    // 20 seconds.
    Work_Process += time().delta_time * (Function_Efficiency + Function_promote);
    if (Work_Process >= Max_Work_slider) {
        // With a full shelf the progress stays at its maximum and the order is not reduced, so the
        // finished work is kept until there is room. The order goes down before Complite_Work
        // because that reads what is left of it.
        if (storage && !storage->is_max) {
            Work_Process = 0;
            Reduce_Order();
        }
        if (!Complite_Work()) {
            Remove_All_Work();
            Cur_Room_state = Room_state_type::error_state;
        }
    }
}

// Turns the delivered inputs into the product and lists the needs of the next unit. It returns
// true when the line can go straight on, which takes a remaining order and a recipe with nothing
// to deliver. Any input makes it false, and Work_State then moves to the error state, where the
// fetches are posted.
bool Function_Room::Complite_Work() {
    if (!storage || storage->is_max) {
        if (!Check_UnLoad) Ask_For_Unload();
        return false;
    }
    Play_Drop_Sound();
    platform::log_info("clear_need");
    // The ledger counts the inputs before the list is cleared; afterwards the size would be 0.
    Unit_Ledger::Note(Unit_Change::consumption, static_cast<int64_t>(Had_Material_count.size()));
    Had_Material_count.clear();
    Unloading_Material.clear();
    needloading_Material.clear();
    bool result = Order_Count() > 0;
    need_Material_task = 0;
    if (formula_data) {
        // The inputs of the next unit are asked for even when the order is done.
        for (const Need_Material_data& input : formula_data->need_Material) {
            needloading_Material.insert(needloading_Material.end(), static_cast<size_t>(input.Spawn_Count),
                                        input.material_Type);
            need_Material_task += input.Spawn_Count;
            if (input.Spawn_Count > 0) result = false;
        }
    }
    Unit_Ledger::Note(Unit_Change::production, static_cast<int64_t>(Exter_Material.size()));
    for (const Material_Data& product : Exter_Material)
        if (storage->Add_Matiral(product)) Drop_At_Room(product);
    ++made_count;
    if (!Check_UnLoad) Ask_For_Unload();
    return result;
}

// One hand-out cycle is the product list of the recipe.
bool Function_Room::Exter_Action(std::vector<Material_Data>& taken, float Weight) {
    return Hand_Out_Shelf(taken, Weight, static_cast<int>(Exter_Material.size()));
}

// Called when a fetch is given up. need_Material_task stays as it is, because the unit is still
// owed and only its fetch is gone.
void Function_Room::Cancel_Number_Count(const Material_Data& item) {
    if (item.material_Type == Need_Material_type) {
        if (first_line) first_line->Battery_Given_Up();
        return;
    }
    // The unit is asked for again by the error step.
    Take_One(Unloading_Material, item.material_Type);
}

// Empties the line of its old recipe: progress is lost, delivered units are put down at the room
// as loose items, and open fetches are cancelled.
void Function_Room::exit_ALL_Material() {
    Work_Process = 0;
    for (const Material_type kind : Had_Material_count) Drop_At_Room(Record_Of(kind));
    // Cancelling a fetch calls back into Cancel_Number_Count: the list is taken out first.
    std::vector<Material_type> open_fetches;
    open_fetches.swap(Unloading_Material);
    if (auto* tasks = Task_Manager::Instance())
        for (const Material_type kind : open_fetches) {
            tasks->Cancle_Task(Task_Type::Load_Item, Record_Of(kind), Store(), this, 0);
            platform::log_info("exit_ALL_Material_" + std::to_string(Had_Material_count.size()));
        }
    Had_Material_count.clear();
    Unloading_Material.clear();
    needloading_Material.clear();
}

// The old inputs must be dropped before the new recipe is set: exit_ALL_Material clears
// needloading_Material and would wipe the new needs if it ran later. No recipe means an order of 0
// and an idle line.
void Function_Room::Change_Recipe(const std::optional<Formula_Data>& recipe) {
    Set_Order(recipe ? 1 : 0);
    Cancle_Action();
    exit_ALL_Material();
    Set_Creat_Formulat(recipe);
}

// Clears the old recipe's data first, so passing none leaves the line empty. Needs are unrolled to
// one entry a unit: two of A and one of B become A, A, B with need_Material_task at 3. Clearing
// Check_Load lets the new inputs be asked for.
void Function_Room::Set_Creat_Formulat(const std::optional<Formula_Data>& recipe) {
    Exter_Material.clear();
    formula_data.reset();
    Need_material_dict.clear();
    needloading_Material.clear();
    need_Material_task = 0;
    Check_Load = false;
    if (!recipe) return;
    formula_data = recipe;
    Max_Work_slider = recipe->Spawn_Time;
    Exter_Material = {Record_Of(recipe->Spawn_Material)};
    for (const Need_Material_data& input : recipe->need_Material) {
        platform::log_info(std::string(enum_name(input.material_Type)) + "x" + std::to_string(input.Spawn_Count));
        Need_material_dict[Record_Of(input.material_Type)] = input.Spawn_Count;
        needloading_Material.insert(needloading_Material.end(), static_cast<size_t>(input.Spawn_Count),
                                    input.material_Type);
        need_Material_task += input.Spawn_Count;
    }
}

// Puts back units delivered earlier, no more than the recipe still lacks. With 3 needed, 1 present
// and a count of 5, room_for is 2, so 2 are added and need_Material_task drops by 2. The recipe
// must be set beforehand, or there are no needs to fill.
void Function_Room::Restore_Delivered(Material_type kind, int count) {
    const int room_for = Count_Of(needloading_Material, kind) - Count_Of(Had_Material_count, kind);
    // std::clamp requires its upper bound not to lie below the lower, hence the inner max.
    const int taken = std::clamp(count, 0, std::max(room_for, 0));
    Had_Material_count.insert(Had_Material_count.end(), static_cast<size_t>(taken), kind);
    need_Material_task = std::max(need_Material_task - taken, 0);
}

void Function_Room::Save_Room(AchiveData& archive) const { Write_Save(archive.function_room); }
