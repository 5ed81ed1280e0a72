/*
 * Runs the slots through parallel arrays: Contain_Egg holds the assigned egg, chosen_code the
 * choice that outlives a dropped fetch, and egg_modle tells whether the egg lies there. A choice
 * passes from Set_Number_Value through Set_Egg to Ask_For_Egg, which queues the haul; delivery
 * arrives in Inter_Action, Work_State ages the egg and Hatch ends it. When a fetch is dropped,
 * Contain_Egg is emptied but the code stays, and Ask_Again uses it to assign the egg anew.
 * Proter_Egg_index lists the slots whose egg has not been delivered. Loading needs Inite_Room_Data
 * before Set_AciData, since the first empties the slots that the second fills.
 */
#include "rooms/Incubate_Room.h"

#include <algorithm>
#include <string>

#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "colony/Colony_Driver.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "rooms/Storage_Room.h"

namespace {

Storage_Room* Store() {
    auto* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

std::shared_ptr<Egg_Base> Egg_Of(int64_t code) {
    auto* stock = Storage_Manager::Instance();
    // Code 0 means no egg here, as it does in chosen_code.
    if (!stock || code == 0) return nullptr;
    return stock->Egg_Of(code);
}

// The available unit of an egg in storage; none while it is promised, carried or elsewhere.
const Material_Data* Stored_Unit(int64_t code) {
    auto* stock = Storage_Manager::Instance();
    return stock ? stock->Stored_Egg_Unit(code) : nullptr;
}

constexpr const char* incubate_clip = "incubate";
constexpr const char* incubate_end_clip = "incubate_normal";

}  // namespace

// A clip already running is left alone, so clip_serial does not move and the view does not start
// the rocking over.
void Incubate_Modle::Start_Incubate() {
    if (an == incubate_clip) return;
    an = incubate_clip;
    ++clip_serial;
}

// The serial stays as it is; the view notices the stop because the clip name becomes empty.
void Incubate_Modle::Stop_Anim() {
    if (an == incubate_clip) an.clear();
}

void Incubate_Modle::End_Incubate() {
    had_egg = false;
    Egg_modle = false;
    an = incubate_end_clip;
    ++clip_serial;
}

// The flag is cleared before asking, so a cancellation that comes in while Ask_Again runs is kept
// for the next frame.
void Incubate_Room::update() {
    State_Logic();
    if (!ask_again_) return;
    ask_again_ = false;
    Ask_Again();
}

void Incubate_Room::Inite_Room_Data(const AchiveData& archive) {
    const Incubate_Save_room& saved = archive.incubate_room;
    Init_From_Save(saved, Room_name::孵化室, archive.Had_Shop_AchiData);
    // The level's value is the number of usable incubators, held to the arrays' size: 2 gives 2, 5
    // gives 3, and a negative value gives 0.
    Max_Incubate_Count = std::clamp(static_cast<int>(Data.Other_value), 0, slot_count);
    Incubate_need_material = game_tables().material.Get_Material_data(Material_type::卵);
    // Written over the looked-up record because Cancel_Choice and Get_Contain_Egg copy this record
    // as the template for an egg unit.
    Incubate_need_material.material_Type = Material_type::卵;
    Contain_Egg = {};
    chosen_code = {};
    egg_modle = {};
    Proter_Egg_index.clear();
    egg_count = 0;
}

// Saved eggs are packed from slot 0 upwards, as the slot advances only after a success: eggs saved
// from slots 0 and 2 come back in 0 and 1. Each is assigned by Set_Egg and then delivered at once
// through Inter_Action, with no haul. An entry whose egg no longer exists uses up no slot.
void Incubate_Room::Set_AciData(const AchiveData& archive) {
    Show_Battery();
    int slot = 0;
    for (const Material_Data& item : archive.incubate_room.Egg_list) {
        platform::log_info("set_egg");
        Take_Duplicate_Back(item);
        const bool known = Egg_Of(item.Item_Code) != nullptr;
        if (known && slot < Max_Incubate_Count) {
            if (Set_Egg(item, slot) && Inter_Action(item)) {
                ++slot;
                continue;
            }
            // Set_Egg may have filled the slot before the delivery was refused; emptied, it can
            // serve the next saved egg.
            Free_Slot(slot);
        }
        // A saved egg with no slot to go back to (the level has fewer slots) goes to storage.
        if (known) Drop_At_Room(item);
    }
    Refresh_Panel();
}

void Incubate_Room::Take_Duplicate_Back(const Material_Data& item) {
    auto* stock = Storage_Manager::Instance();
    if (stock && stock->Check_Had_Material_type(item)) {
        if (Storage_Room* store = Store()) store->Take_Out(item);
    }
    // Done whether or not storage held the unit, since it may be lying loose instead.
    if (auto* tasks = Task_Manager::Instance()) tasks->Take_Back_Loose_Item(item);
}

void Incubate_Room::Enter_Work_State() {
    for (Incubate_Modle& modle : egg_modle)
        if (modle.had_egg) modle.Start_Incubate();
}

// With no egg lying in a slot it returns before touching Function_Time, so an idle hatchery spends
// no battery. Battery time falls by one dt per call however many eggs there are: three eggs cost
// the same as one.
void Incubate_Room::Work_State() {
    if (std::none_of(egg_modle.begin(), egg_modle.end(), [](const Incubate_Modle& m) { return m.had_egg; })) return;
    const float dt = time().delta_time;
    for (int i = 0; i < Max_Incubate_Count; ++i) {
        const auto& egg = Contain_Egg[static_cast<size_t>(i)];
        // An egg assigned but still on its way does not age.
        if (!egg || !egg_modle[static_cast<size_t>(i)].had_egg) continue;
        egg->Incubate_Action(dt);
        // The name egg refers to the slot itself, which Hatch empties, so it must not be used
        // after this line.
        if (egg->Complite_Incubate) Hatch(i);
    }
    Refresh_Panel();
    Function_Time -= dt;
    // With 0.01 left and a dt of 0.02 the time would reach -0.01; it is set back to 0 so the
    // gauge's fraction does not go negative. This comes after the hatching loop, so running out
    // overrides the stop_state that the last hatching sets.
    if (Function_Time <= 0) {
        for (Incubate_Modle& modle : egg_modle) modle.Stop_Anim();
        Function_Time = 0;
        Cur_Room_state = Room_state_type::error_state;
    }
    Show_Battery();
}

// An assigned egg still being fetched is not added here: with one egg lying and one on its way,
// the base count grows by 1.
int64_t Incubate_Room::Units_Inside() const {
    const auto delivered = std::count_if(egg_modle.begin(), egg_modle.end(), [](const Incubate_Modle& m) { return m.had_egg; });
    return Room_Base::Units_Inside() + delivered;
}

void Incubate_Room::Hatch(int slot) {
    // A copy of the pointer, not a reference: it keeps the egg alive through Remove_Egg and
    // Free_Slot, and the new cat is made from it in between.
    const std::shared_ptr<Egg_Base> egg = Contain_Egg[static_cast<size_t>(slot)];
    Unit_Ledger::Note(Unit_Change::consumption);
    platform::log_info(std::to_string(egg->HashCode) + ",孵化完成");
    if (auto* stock = Storage_Manager::Instance()) stock->Remove_Egg(egg.get());
    // Clears had_egg, so Units_Inside stops counting the egg whose consumption was just noted.
    egg_modle[static_cast<size_t>(slot)].End_Incubate();
    if (egg->Max_Incubate_Value == 0) platform::log_error("Contain_Egg[" + std::to_string(slot) + "]==nll");
    if (auto* driver = Colony_Driver::Current()) driver->Spawn_New_Cat(Inter_Position(), *egg, 2);
    Free_Slot(slot);
    // Only the last egg stops the room: going from 2 to 1 leaves the state alone, going from 1 to
    // 0 ends the work.
    if (--egg_count <= 0) {
        egg_count = 0;
        for (Incubate_Modle& modle : egg_modle) modle.Stop_Anim();
        Complite_Work();
    }
}

bool Incubate_Room::Complite_Work() {
    Cur_Room_state = Room_state_type::stop_state;
    return true;
}

// Undoes the assignment only. had_egg and egg_count stay as they are, so a slot with a delivered
// egg needs End_Incubate and the count lowered as well, as Hatch does. The erase goes by slot
// number, not by position in the list.
void Incubate_Room::Free_Slot(int slot) {
    Contain_Egg[static_cast<size_t>(slot)].reset();
    chosen_code[static_cast<size_t>(slot)] = 0;
    std::erase(Proter_Egg_index, slot);
}

// A refusal is silent; the caller finds out by asking whether the slot now has a code.
void Incubate_Room::Set_Number_Value(long long Code, int Slot_number) {
    platform::log_info("Set_Number_Value_" + std::to_string(Slot_number));
    if (!Slot_Valid(Slot_number) || !Slot_Free(Slot_number)) return;
    // Only an egg that lies in storage, unpromised, can be fetched; any other would keep the slot waiting forever.
    const Material_Data* unit = Stored_Unit(Code);
    if (!unit) return;
    if (!Set_Egg(*unit, Slot_number)) return;
    platform::log_info("public_egg");
    Ask_For_Egg(Slot_number);
    Refresh_Panel();
}

// Only assigns the egg: it neither asks for a haul nor marks the egg as lying there. The caller
// does one of these next, Ask_For_Egg for a new choice or Inter_Action for a saved egg. Refuses an
// unknown egg, an occupied slot and an egg already assigned to another slot.
bool Incubate_Room::Set_Egg(const Material_Data& egg_item, int Slot_number) {
    platform::log_info(std::string(enum_name(egg_item.material_Type)) + "," + std::to_string(Slot_number));
    if (!Slot_Valid(Slot_number)) return false;
    const std::shared_ptr<Egg_Base> egg = Egg_Of(egg_item.Item_Code);
    auto& held = Contain_Egg[static_cast<size_t>(Slot_number)];
    if (!egg || held) return false;
    // One egg, one incubator.
    for (int i = 0; i < slot_count; ++i)
        if (i != Slot_number && Contain_Egg[static_cast<size_t>(i)] == egg) return false;
    held = egg;
    chosen_code[static_cast<size_t>(Slot_number)] = egg->HashCode;
    Incubate_need_material = egg_item;
    // A slot is listed once, however often it is assigned.
    if (std::find(Proter_Egg_index.begin(), Proter_Egg_index.end(), Slot_number) == Proter_Egg_index.end())
        Proter_Egg_index.push_back(Slot_number);
    return true;
}

// Looks the unit up afresh by the slot's code, so chosen_code must be set first. Without a unit in
// storage nothing is queued.
void Incubate_Room::Ask_For_Egg(int slot) {
    auto* tasks = Task_Manager::Instance();
    const Material_Data* unit = Stored_Unit(chosen_code[static_cast<size_t>(slot)]);
    if (!tasks || !unit) return;
    Incubate_need_material = *unit;
    tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 1, Incubate_need_material, nullptr, Store(), this);
}

bool Incubate_Room::Inter_Action(const Material_Data& item) {
    if (item.material_Type != Material_type::卵) {
        bool taken = Room_Base::Inter_Action(item);
        Show_Battery();
        return taken;
    }
    // The egg goes to the slot that was assigned its code, not to the first empty one: with codes
    // 11 and 12 in slots 0 and 1, a delivery of 12 fills slot 1 even if it arrives first.
    for (int i = 0; i < Max_Incubate_Count; ++i) {
        Incubate_Modle& modle = egg_modle[static_cast<size_t>(i)];
        const auto& egg = Contain_Egg[static_cast<size_t>(i)];
        if (modle.had_egg || !egg || egg->HashCode != item.Item_Code) continue;
        platform::log_info("load_egg");
        ++egg_count;
        modle.had_egg = true;
        modle.Egg_modle = true;
        Cur_Room_state = Room_state_type::stop_state;
        // No longer waiting, so Ask_Again passes the slot over. Its chosen_code stays and keeps
        // the egg out of the choice list.
        std::erase(Proter_Egg_index, i);
        Refresh_Panel();
        return true;
    }
    // Refused: the hauler puts it down here and it finds its way back to storage.
    return false;
}

void Incubate_Room::Cancel_Number_Count(const Material_Data& item) {
    Room_Base::Cancel_Number_Count(item);
    if (item.material_Type != Material_type::卵) return;
    for (int i = 0; i < slot_count; ++i) {
        auto& egg = Contain_Egg[static_cast<size_t>(i)];
        // Only the assignment goes; chosen_code and the waiting list keep the slot reserved, which
        // is what Ask_Again needs to find it. An egg already lying in its slot is not touched.
        if (egg && !egg_modle[static_cast<size_t>(i)].had_egg && egg->HashCode == item.Item_Code) egg.reset();
    }
    // Asked again next frame, once the fetch that was dropped has left the task pools;
    // asked now it would be matched to that fetch and vanish with it.
    ask_again_ = true;
}

void Incubate_Room::Check_Storage_Size(Material_type kind) {
    Room_Base::Check_Storage_Size(kind);
    if (kind == Material_type::卵) Ask_Again();
}

void Incubate_Room::Ask_Again() {
    // Copied: freeing a slot changes the list.
    const std::vector<int> waiting = Proter_Egg_index;
    for (int slot : waiting) {
        const size_t s = static_cast<size_t>(slot);
        // An assigned egg means its fetch is already asked for; a second one would compete with
        // it.
        if (Contain_Egg[s]) continue;
        const int64_t code = chosen_code[s];
        if (code == 0) platform::log_error("egg_code==0");
        const std::shared_ptr<Egg_Base> egg = Egg_Of(code);
        if (!egg) {
            Free_Slot(slot);  // the egg is gone for good
            continue;
        }
        // Asked again only once its unit lies in storage; on the floor it is still on its way there.
        const Material_Data* unit = Stored_Unit(code);
        if (!unit) continue;
        // Assigned before asking, so the next pass sees the slot as served and does not queue it
        // twice.
        Contain_Egg[s] = egg;
        Ask_For_Egg(slot);
    }
    Refresh_Panel();
}

void Incubate_Room::Cancel_Choice(int slot) {
    // Slot_Waiting tests only the code, which a delivered egg keeps too, so had_egg has to be
    // tested as well.
    if (!Slot_Waiting(slot) || egg_modle[static_cast<size_t>(slot)].had_egg) return;
    Material_Data item = Incubate_need_material;
    item.material_Type = Material_type::卵;
    item.Item_Code = chosen_code[static_cast<size_t>(slot)];
    // Freed first, so the fetch's cancellation finds no slot to ask again for.
    Free_Slot(slot);
    if (auto* tasks = Task_Manager::Instance()) tasks->Deleter_Fetch(item, this);
    Refresh_Panel();
}

void Incubate_Room::Up_Room_Level(const Room_Data& record) {
    // Before the base step, which tells the panel: it shows a slot per incubator.
    Max_Incubate_Count = std::clamp(static_cast<int>(record.Other_value), 0, slot_count);
    Room_Base::Up_Room_Level(record);
    Refresh_Panel();
}

// Includes assigned eggs still on their way, so these load as already lying in an incubator. A
// slot holding only a code after a dropped fetch is left out. The shared record serves as
// template, with each egg's own code written in.
std::vector<Material_Data> Incubate_Room::Get_Contain_Egg() const {
    std::vector<Material_Data> eggs;
    for (const auto& egg : Contain_Egg) {
        if (!egg) continue;
        Material_Data item = Incubate_need_material;
        item.material_Type = Material_type::卵;
        item.Item_Code = egg->HashCode;
        eggs.push_back(item);
    }
    return eggs;
}

void Incubate_Room::Save_Room(AchiveData& archive) const {
    Write_Save(archive.incubate_room);
    archive.incubate_room.Egg_list = Get_Contain_Egg();
}

// Both tests are needed: after a dropped fetch Contain_Egg is empty while the choice still stands.
bool Incubate_Room::Slot_Free(int slot) const {
    return Slot_Valid(slot) && !Contain_Egg[static_cast<size_t>(slot)] && chosen_code[static_cast<size_t>(slot)] == 0;
}

// Code 0 is ruled out, or it would match the first empty slot.
int Incubate_Room::Slot_Of(int64_t code) const {
    for (int i = 0; i < slot_count; ++i)
        if (code != 0 && chosen_code[static_cast<size_t>(i)] == code) return i;
    return -1;
}

bool Incubate_Room::Holds_Egg(int64_t code) const {
    return Slot_Of(code) >= 0 || std::any_of(Contain_Egg.begin(), Contain_Egg.end(), [code](const auto& egg) {
               return egg && egg->HashCode == code;
           });
}

int Incubate_Room::First_Free_Slot() const {
    for (int i = 0; i < Max_Incubate_Count; ++i)
        if (Slot_Free(i)) return i;
    return -1;
}

bool Incubate_Room::Show_All_Egg() {
    platform::log_info("Show_All_Egg_" + std::to_string(Max_Incubate_Count));
    bool all_taken = true;
    for (int i = 0; i < Max_Incubate_Count; ++i) {
        if (Slot_Free(i)) all_taken = false;
        else platform::log_info("not_slot");
    }
    if (all_taken) return false;
    auto* stock = Storage_Manager::Instance();
    if (!stock || stock->Storage_Egg.empty()) {
        platform::log_info("Egg.Count == 0");
        return false;
    }
    // The two lists are rebuilt in step, so one index serves both. With 11, 12 and 13 in storage
    // and 12 already chosen, they hold 11 and 13, and index 1 means 13. If every stored egg is
    // chosen they stay empty and the result is false.
    egg_name.clear();
    listed_codes.clear();
    for (const Material_Data& unit : stock->Storage_Egg) {
        if (Slot_Of(unit.Item_Code) >= 0) continue;  // already some slot's choice
        egg_name.push_back(std::to_string(unit.Item_Code) + "_Egg");
        listed_codes.push_back(unit.Item_Code);
    }
    return !listed_codes.empty();
}

void Incubate_Room::Choose_Option(int index) {
    const int slot = First_Free_Slot();
    if (slot < 0 || index < 0 || index >= static_cast<int>(listed_codes.size())) return;
    // Storage is checked again in there, so an egg that left it after the list was made is not
    // assigned.
    Set_Number_Value(listed_codes[static_cast<size_t>(index)], slot);
}

// The hook is empty until a panel fills it in; the room then runs without display.
void Incubate_Room::Show_Battery() {
    if (panel.Update_Battery) panel.Update_Battery(Battery_Fraction());
}

void Incubate_Room::Refresh_Panel() {
    if (panel.Update_Egg_State) panel.Update_Egg_State();
}
