/*
 * Runs the rest room: recovery of the cats lying here, the boost that speeds it, and the single
 * egg they may conceive. update prunes the cats, runs the state logic and orders input when there
 * is none. A delivered unit reaches Inter_Action and starts the boost; a cat joining during a
 * boost triggers a try for an egg. Cur_Creat_Egg and proter_egg carry the egg's progress:
 * conceived, then listed in the stock by Hand_Egg_To_Stock, then cleared by Exter_Action when a
 * hauler takes it.
 */
#include "rooms/Sleep_Room.h"

#include <algorithm>
#include <string>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "core/AchiveData.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"

namespace {

Storage_Room* Store() {
    auto* stock = Storage_Manager::Instance();
    return stock ? stock->Get_storage_Room() : nullptr;
}

// Without a stock the answer is full, so an egg waits here instead of being handed to nobody.
bool Egg_Storage_Full() {
    auto* stock = Storage_Manager::Instance();
    return !stock || stock->Get_Egg_IS_MAX();
}

}  // namespace

void Sleep_Room::Inite_Room_Data(const AchiveData& archive) {
    const Room_Save_Dat& saved = archive.sleep_room;
    Cur_Recover_Percenter = 1;
    Init_From_Save(saved, Room_name::休息室, archive.Had_Shop_AchiData);
    Recover_Percenter = Data.Other_value;
    // Time left on the cycle means a boost was running, so it resumes at the boosted rate instead
    // of 1.
    if (Function_Time > 0) {
        Promote_Recover = true;
        Cur_Recover_Percenter = Recover_Percenter;
    }
}

// Every shelf egg comes back, full egg storage or not. The shelf's egg is this
// room's egg again, so no second one is conceived while it waits; the one egg
// storage had no room for waits here, as before the save, until there is room.
void Sleep_Room::Set_AciData(const AchiveData& archive) {
    const auto& shelf = archive.sleep_room.Storage_stacl;
    auto* stock = Storage_Manager::Instance();
    bool waiting = false;
    for (const Material_Data& item : shelf) {
        // Add_Matiral returns true when the shelf was full, so true means the item still needs a
        // place on the floor.
        if (!storage || storage->Add_Matiral(item)) Drop_At_Room(item);
        if (panel.Set_Egg) panel.Set_Egg(true);
        for (const Egg_Base& egg : archive.sleep_room_eggs)
            if (egg.HashCode == item.Item_Code) {
                Cur_Creat_Egg = Storage_Manager::Restored_Egg(egg);
                waiting = true;
            }
        if (Cur_Creat_Egg || !stock) continue;
        // An egg already handed over is found in the stock by its code, so the stock's eggs must
        // be restored before this runs.
        if (auto listed = stock->Egg_Of(item.Item_Code)) Cur_Creat_Egg = std::move(listed);
    }
    if (shelf.empty()) return;
    // Must be set before Hand_Egg_To_Stock, which returns at once for an egg already listed.
    proter_egg = !waiting;
    // Eggs the stock already lists take no new room in it, so they go at once.
    size_t hauls = shelf.size();
    // The waiting egg gets no haul while egg storage is full: 2 shelf items then ask for 1 haul.
    if (waiting && Egg_Storage_Full()) --hauls;
    else Hand_Egg_To_Stock();
    for (size_t i = 0; i < hauls; ++i) Ask_Egg_Haul();
}

void Sleep_Room::Save_Room(AchiveData& archive) const {
    Write_Save(archive.sleep_room);
    if (Cur_Creat_Egg && !proter_egg) archive.sleep_room_eggs.push_back(*Cur_Creat_Egg);
}

void Sleep_Room::Up_Room_Level(const Room_Data& record) {
    Room_Base::Up_Room_Level(record);
    // Only the rate for coming cycles changes; a boost under way keeps Cur_Recover_Percenter until
    // Complite_Work or Start_Boost sets it again.
    Recover_Percenter = Data.Other_value;
}

void Sleep_Room::update() {
    // Goes first because Draw_Parent and the pair count treat every entry as a living cat.
    std::erase_if(Contain_Cats, [](const platform::Handle<Cat_Control>& cat) { return !cat; });
    State_Logic();
    // One order at a time: none while input is in hand or on its way. Check_Load is set when
    // nothing could be ordered, which stops the search from repeating each frame.
    if (is_stop || Cur_Matterial_Count > 0 || need_Material_task > 0 || Check_Load) return;
    auto* stock = Storage_Manager::Instance();
    auto* tasks = Task_Manager::Instance();
    if (stock && tasks && stock->Check_Had_Material_type(Need_Material_Data)) {
        // Inter_Action lowers this on delivery, Cancel_Number_Count when the order falls through.
        ++need_Material_task;
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Need_Material_Data, nullptr, Store(), this, 1);
    } else {
        Check_Load = true;
    }
}

// One cat is enough to start work; input is not required, since cats recover at rate 1 without a
// boost.
void Sleep_Room::Check_Room_Construction() {
    if (Contain_Cats.empty()) return;
    if (Recover_Percenter <= 0 && Cur_Matterial_Count >= 1) Use_Input();
    Cur_Room_state = Room_state_type::work_state;
}

void Sleep_Room::Work_State() {
    // Leaves before the timer runs, so a boost's remaining time is kept while nobody rests here.
    if (Contain_Cats.empty()) {
        Cur_Room_state = Room_state_type::stop_state;
        return;
    }
    const float dt = time().delta_time;
    // The cycle is settled before recovery, so the frame that ends a boost already uses the new
    // rate.
    if (Promote_Recover) {
        Function_Time -= dt;
        if (Function_Time <= 0) Complite_Work();
    }
    for (auto& cat : Contain_Cats)
        if (Cat_Control* resting = cat.get()) resting->Update_Recover(dt * Cur_Recover_Percenter);
    if (panel.UPdate_Selecton_state) panel.UPdate_Selecton_state();
}

// At the end of a cycle, one input unit buys the next; without one the boost stops and the rate
// falls back to 1. A room that needs no input renews its boost each time.
bool Sleep_Room::Complite_Work() {
    if (!Promote_Recover) return true;
    const bool needs_input = Need_Material_type != Material_type::Null;
    if (!needs_input || Cur_Matterial_Count >= 1) {
        if (needs_input) Use_Input();
        Function_Time = Max_Function_Time;
        Cur_Recover_Percenter = Recover_Percenter;
    } else {
        Promote_Recover = false;
        Cur_Recover_Percenter = 1;
    }
    return true;
}

void Sleep_Room::Start_Boost() {
    Promote_Recover = true;
    Function_Time = Max_Function_Time;
    Cur_Recover_Percenter = Recover_Percenter;
}

bool Sleep_Room::Inter_Action(const Material_Data& /*item*/) {
    ++Cur_Matterial_Count;
    // The unit that starts a boost stays counted until Complite_Work uses it at the end of that
    // cycle.
    if (!Promote_Recover) Start_Boost();
    // Guarded because a unit may arrive that was not ordered.
    if (need_Material_task > 0) --need_Material_task;
    return true;
}

bool Sleep_Room::Has_Cat(const Cat_Control* cat) const {
    return std::any_of(Contain_Cats.begin(), Contain_Cats.end(),
                       [cat](const platform::Handle<Cat_Control>& h) { return h.address() == cat; });
}

void Sleep_Room::Join_Action(Cat_Control* cat) {
    Room_Base::Join_Action(cat);
    // A cat already listed must not be added twice: it would count as a pair with itself and
    // trigger another egg try.
    if (!cat || Has_Cat(cat)) return;
    Contain_Cats.push_back(cat->handle_as<Cat_Control>());
    if (panel.Add_new_Cat) panel.Add_new_Cat(cat);
    Check_Spawn_Egg();
}

// Draws r up to the summed weights and returns the cat at which the running sum reaches it. With
// weights 1, 3, 2 and skip 1 the total is 3; r = 2.5 passes cat 0 (sum 1) and picks cat 2 (sum 3).
int Sleep_Room::Draw_Parent(int skip) const {
    float total = 0;
    for (int i = 0; i < static_cast<int>(Contain_Cats.size()); ++i)
        if (i != skip) total += Contain_Cats[static_cast<size_t>(i)]->Data.Get_Base_breed_weight();
    const float r = platform::random().range(0.0f, total);
    float sum = 0;
    for (int i = 0; i < static_cast<int>(Contain_Cats.size()); ++i) {
        if (i == skip) continue;
        sum += Contain_Cats[static_cast<size_t>(i)]->Data.Get_Base_breed_weight();
        if (sum >= r) return i;
    }
    return -1;
}

Material_Data Sleep_Room::Egg_Item(const Egg_Base& egg) const {
    Material_Data item = game_tables().material.Get_Material_data(Material_type::卵);
    item.material_Type = Material_type::卵;
    // The code ties the item to its egg; Set_AciData uses it to find the egg again after loading.
    item.Item_Code = egg.HashCode;
    return item;
}

void Sleep_Room::Check_Spawn_Egg() {
    const int n = static_cast<int>(Contain_Cats.size());
    if (!Promote_Recover || Cur_Creat_Egg || n < 2) return;
    // Each pair adds 50: two cats give 50, three cats 3 pairs and 150, which beats any roll up to
    // 101 while the multiplier is 1.
    base_spawn_egg_percent = static_cast<float>(n * (n - 1) / 2) * pair_chance;
    base_spawn_egg_percent *= spawn_egg_mult;
    const float roll = platform::random().range(1.0f, 101.0f);
    platform::log_info("繁殖率:" + std::to_string(base_spawn_egg_percent) + ",随机数:" + std::to_string(roll));
    if (roll > base_spawn_egg_percent) return;

    const int father = Draw_Parent(-1);
    int mother = -1;
    // With two cats the mother is simply the other one, so no second draw is needed.
    if (father >= 0) mother = n == 2 ? 1 - father : Draw_Parent(father);
    if (father < 0 || mother < 0 || father == mother) {
        platform::log_error("father_index=" + std::to_string(father) + ",Mather_index=" + std::to_string(mother));
        return;
    }
    Cur_Creat_Egg = Make_Child(*Contain_Cats[static_cast<size_t>(father)], *Contain_Cats[static_cast<size_t>(mother)]);
    // A full shelf puts the egg down at the room, where it is picked up like any loose item.
    const Material_Data item = Egg_Item(*Cur_Creat_Egg);
    Unit_Ledger::Note(Unit_Change::production);
    if (!storage || storage->Add_Matiral(item)) Drop_At_Room(item);
    if (panel.Set_Egg) panel.Set_Egg(true);
    Play_Drop_Sound();
    // The egg stays here unlisted; Check_Storage_Size or Cancel_Number_Count takes it up again
    // once there is room.
    if (Egg_Storage_Full()) return;
    Ask_Egg_Haul();
    Hand_Egg_To_Stock();
}

void Sleep_Room::Ask_Egg_Haul() {
    if (auto* tasks = Task_Manager::Instance())
        tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, nullptr, this, Store(), 1);
}

// Lists the egg in the stock while its item still lies here. proter_egg makes this happen once per
// egg; Cur_Creat_Egg is kept, so no new egg is conceived before the pickup.
void Sleep_Room::Hand_Egg_To_Stock() {
    if (proter_egg || !Cur_Creat_Egg) return;
    proter_egg = true;
    platform::log_info("Get_New_Egg");
    if (auto* stock = Storage_Manager::Instance()) stock->Get_New_Egg(Cur_Creat_Egg, Egg_Item(*Cur_Creat_Egg));
}

void Sleep_Room::Check_Storage_Size(Material_type kind) {
    Room_Base::Check_Storage_Size(kind);
    if (kind != Material_type::卵 || !Cur_Creat_Egg || Egg_Storage_Full()) return;
    Hand_Egg_To_Stock();
    Ask_Egg_Haul();
}

void Sleep_Room::Cancel_Number_Count(const Material_Data& item) {
    // The lost order no longer counts, so update can place another when the count is back at 0.
    if (item.material_Type == Need_Material_type) --need_Material_task;
    if (item.material_Type != Material_type::卵 || !Cur_Creat_Egg || Egg_Storage_Full()) return;
    Hand_Egg_To_Stock();
    Ask_Egg_Haul();
}

bool Sleep_Room::Exter_Action(std::vector<Material_Data>& taken, float Weight) {
    if (!storage || storage->Material_list.empty()) return false;
    // A copy, because the shelf's own entry is removed before the item is passed on.
    const Material_Data first = storage->Material_list.front();
    // The limit is strict: a hauler with Weight 5 cannot take an egg weighing 5.
    if (!(Weight > first.Weight)) {
        // Nothing was handed over: the egg stays pending and another hauler is asked for.
        Ask_Egg_Haul();
        return false;
    }
    storage->Remove_Out_Material(first);
    taken.push_back(first);
    if (panel.Set_Egg) panel.Set_Egg(false);
    // Both are cleared together: an empty Cur_Creat_Egg allows the next egg, and a false
    // proter_egg lets that one be handed over.
    proter_egg = false;
    Cur_Creat_Egg.reset();
    return true;
}

void Sleep_Room::Remove_Cat_on_Room(Cat_Control* cat) {
    auto found = std::find_if(Contain_Cats.begin(), Contain_Cats.end(),
                              [cat](const platform::Handle<Cat_Control>& h) { return h.address() == cat; });
    // A cat that is not listed changes nothing, and the panel is not told.
    if (found == Contain_Cats.end()) return;
    Contain_Cats.erase(found);
    if (panel.Remove_Cat) panel.Remove_Cat(cat);
}

void Sleep_Room::Dead_Cat_Action(Cat_Control* cat) {
    Room_Base::Dead_Cat_Action(cat);
    Remove_Cat_on_Room(cat);
}
