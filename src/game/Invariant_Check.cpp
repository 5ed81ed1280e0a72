/*
 * Recounts the colony's units, tasks, eggs, rooms and clock through the managers' singletons on
 * each update and compares them with the ledger or with what the last frame remembered. A broken
 * rule goes to Fail, which logs it, sets the shared flag and asks the engine to quit. A missing
 * manager skips the parts that depend on it. The clock check has to run last, because it
 * overwrites the remembered game that tells update whether the colony is new.
 */
#include "game/Invariant_Check.h"

#include <map>
#include <set>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "colony/Unit_Ledger.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_storage_point.h"
#include "rooms/Storage_Room.h"
#include "starmap/Command_Room.h"
#include "starmap/Command_Panel.h"
#include "starmap/Map_Manager.h"

namespace {

bool Is_Unit(const Material_Data& item) { return item.material_Type != Material_type::Null; }

// Each bool adds 1 or 0, so a list with one Null entry and two real ones gives 2.
int64_t Units_In(const std::vector<Material_Data>& items) {
    int64_t units = 0;
    for (const Material_Data& item : items) units += Is_Unit(item);
    return units;
}

// A place whose manager is missing stays at 0. The places must not overlap: Total adds them, and a
// unit seen twice would no longer match the ledger.
Unit_Places Count_Places() {
    Unit_Places places;
    if (const Storage_Manager* stock = Storage_Manager::Instance()) places.storage = stock->Units_Held();
    if (const Game_Manager* game = Game_Manager::Instance())
        for (const Cat_Control* cat : game->All_Cat) places.carried += Units_In(cat->Contain_Material_Item);
    if (const Task_Manager* tasks = Task_Manager::Instance())
        for (const Abanden_Item* item : tasks->All_Abanden_Item) places.loose += Is_Unit(item->Data);
    // Counts add up under the room's enum name, starting from 0, so two rooms of one name holding
    // 2 and 3 units show as a single 5.
    if (const Room_Manager* rooms = Room_Manager::Instance())
        for (const Room_Base* room : rooms->all_room) places.rooms[enum_name(room->rom_name)] += room->Units_Inside();
    return places;
}

}  // namespace

int64_t Unit_Places::Total() const {
    int64_t total = storage + carried + loose;
    for (const auto& [name, units] : rooms) total += units;
    return total;
}

// Storage going from 5 to 6 and carried from 2 to 1 gives "storage +1, carried -1". The minus
// comes from to_string, so only a gain needs its sign added.
std::string Unit_Places::Changes_Since(const Unit_Places& before) const {
    std::string text;
    const auto note = [&text](const std::string& place, int64_t change) {
        if (change == 0) return;
        text += (text.empty() ? "" : ", ") + place + (change > 0 ? " +" : " ") + std::to_string(change);
    };
    note("storage", storage - before.storage);
    note("carried", carried - before.carried);
    note("loose", loose - before.loose);
    for (const auto& [name, units] : rooms) {
        // A room name absent from the earlier count is taken as 0, so a new room holding 3 units
        // reads as +3.
        const auto was = before.rooms.find(name);
        note(name, units - (was == before.rooms.end() ? 0 : was->second));
    }
    return text.empty() ? "no place changed" : text;
}

void Invariant_Check::update() {
    ++frame_;
    // Must be read before Check_Clock stores the present game. On the first update the stored
    // pointer is null, so an existing game counts as fresh.
    const bool fresh_colony = Game_Manager::Instance() != last_game_;
    Check_Stock();
    Check_Units(fresh_colony);
    Check_Tasks();
    Check_Eggs();
    Check_Listed();
    Check_Task_Holders();
    Check_Clock();
}

// Control returns to the caller, so the frame's remaining checks still run and may log more lines.
// The flag is static and outlives this object, so it can be read after the scene is gone.
void Invariant_Check::Fail(const char* rule, const std::string& detail) {
    platform::log_error(std::string("invariant broken at frame ") + std::to_string(frame_) + ": " + rule + ": " + detail);
    broken_ = true;
    scene().engine().quit();
}

void Invariant_Check::Check_Stock() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    if (!stock) return;
    for (const auto& [item, count] : stock->Had_Material_Count)
        if (count < 0) Fail("stock never negative", std::string(enum_name(item.material_Type)) + " " + std::to_string(count));
}

// A colony just loaded or begun is where the count starts; from then on only the
// ledger's entries change it.
void Invariant_Check::Check_Units(bool fresh_colony) {
    if (!count_units) return;
    Unit_Ledger& ledger = Unit_Ledger::Ledger();
    Unit_Places places = Count_Places();
    // A fresh colony is not compared, because the ledger's number still belongs to what came
    // before. Otherwise 41 units against an expected 40 fail, and the message adds what moved
    // since the last frame to help find the source.
    if (!fresh_colony && places.Total() != ledger.Expected()) {
        Fail("every unit accounted for once", std::to_string(places.Total()) + " units against the ledger's " +
                                                  std::to_string(ledger.Expected()) + " (" + ledger.Describe() +
                                                  "); this frame: " + places.Changes_Since(last_places_));
        fresh_colony = true;  // one fault, one line: the next frame counts from here
    }
    // The recount becomes the ledger's new base. The total has to be read before the places are
    // moved away below.
    if (fresh_colony) ledger.Start(places.Total());
    last_places_ = std::move(places);
}

// Gathers the tasks held by cats, by address. One that is already in the set is shared by two
// cats; the pool a task reports, compared by address with the manager's lists, tells whether it is
// still queued or already recycled.
void Invariant_Check::Check_Tasks() {
    const Game_Manager* game = Game_Manager::Instance();
    const Task_Manager* tasks = Task_Manager::Instance();
    if (!game || !tasks) return;
    std::set<const Task_data*> held;
    for (const Cat_Control* cat : game->All_Cat) {
        const Task_data* task = cat->Cur_Task;
        if (!task) continue;
        if (!held.insert(task).second) Fail("no task held by two cats", cat->Data.Get_Cat_Name());
        if (task->pool() == &tasks->IdleTask_pool) Fail("no task both queued and held", cat->Data.Get_Cat_Name());
        if (task->pool() == &tasks->Task_queue) Fail("no cat holds a recycled task", cat->Data.Get_Cat_Name());
    }
}

// An egg lies in storage (free or promised to a fetch), in a hatchery slot, in a
// hauler's paws, on a room's shelf or on the floor: in exactly one of them.
void Invariant_Check::Check_Eggs() {
    // All four managers are needed, since an egg in a place that could not be looked at would
    // wrongly seem to be nowhere.
    const Storage_Manager* stock = Storage_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    const Game_Manager* game = Game_Manager::Instance();
    const Task_Manager* tasks = Task_Manager::Instance();
    if (!stock || !rooms || !game || !tasks) return;
    std::map<int64_t, std::vector<std::string>> places;
    // Collects the places seen for each egg code and passes over other materials.
    const auto note = [&places](const Material_Data& item, const std::string& place) {
        if (item.material_Type == Material_type::卵) places[item.Item_Code].push_back(place);
    };
    for (const Material_Data& egg : stock->Storage_Egg) note(egg, "storage");
    for (const Material_Data& unit : stock->Lock_Material) note(unit, "storage (promised)");
    for (const Cat_Control* cat : game->All_Cat)
        for (const Material_Data& unit : cat->Contain_Material_Item) note(unit, "the paws of " + cat->Data.Get_Cat_Name());
    for (const Abanden_Item* item : tasks->All_Abanden_Item) note(item->Data, "the floor");
    for (const Room_Base* room : rooms->all_room)
        if (room->storage)
            for (const Material_Data& unit : room->storage->Material_list)
                note(unit, std::string("the shelf of ") + enum_name(room->rom_name));
    if (const Incubate_Room* hatchery = rooms->Get_Room<Incubate_Room>(Room_name::孵化室))
        for (size_t slot = 0; slot < hatchery->Contain_Egg.size(); ++slot) {
            // A slot's egg is chosen while it still lies in storage; only a delivered one is in the slot.
            const auto& egg = hatchery->Contain_Egg[slot];
            // A slot holds an egg record, not a material unit, so it is entered by HashCode. That
            // must be the same number as the unit's Item_Code for both to meet under one key.
            if (egg && hatchery->egg_modle[slot].had_egg)
                places[egg->HashCode].push_back("hatchery slot " + std::to_string(slot));
        }
    // One place is the healthy case. Code 7 noted in storage and on the floor fails as "egg 7 in
    // storage, the floor"; a code noted twice in the same place fails too.
    for (const auto& [code, where] : places) {
        if (where.size() < 2) continue;
        std::string list;
        for (const std::string& place : where) list += (list.empty() ? "" : ", ") + place;
        Fail("every egg in one place", "egg " + std::to_string(code) + " in " + list);
    }
    // The reverse test below expects each listed egg to lie somewhere, which a colony arranged by
    // hand may not satisfy. The duplicate test above has run either way.
    if (!count_units) return;
    for (const auto& egg : stock->Game_All_Egg)
        if (egg && !places.contains(egg->HashCode))
            Fail("every egg in one place", "egg " + std::to_string(egg->HashCode) + " listed but nowhere");
}

// The three lists are guarded separately, so one missing manager does not keep the others from
// being checked.
void Invariant_Check::Check_Listed() {
    if (const Game_Manager* game = Game_Manager::Instance())
        for (const Cat_Control* cat : game->All_Cat)
            if (cat->object().is_destroyed()) Fail("no handle to a destroyed object", "cat " + cat->Data.Get_Cat_Name());
    if (const Room_Manager* rooms = Room_Manager::Instance())
        for (const Room_Base* room : rooms->all_room)
            if (room->object().is_destroyed()) Fail("no handle to a destroyed object", std::string("room ") + enum_name(room->rom_name));
    if (const Task_Manager* tasks = Task_Manager::Instance())
        for (const Abanden_Item* item : tasks->All_Abanden_Item)
            if (item->object().is_destroyed()) Fail("no handle to a destroyed object", "a loose item");
}

// The rooms a task or a cat points at are the colony's own: a room that went away
// would leave them pointing at freed memory.
void Invariant_Check::Check_Task_Holders() {
    const Room_Manager* rooms = Room_Manager::Instance();
    const Task_Manager* tasks = Task_Manager::Instance();
    const Game_Manager* game = Game_Manager::Instance();
    if (!rooms || !tasks || !game) return;
    // Every room alive in the scene: the workshop's further lines are rooms the registry does not list.
    const std::vector<Task_Room*> alive = scene().find_all<Task_Room>();
    // A room pointer is looked up here by address and not followed, so the test works even when
    // that room's memory is already freed.
    const std::set<const Task_Room*> listed(alive.begin(), alive.end());
    // Null means that no room is named, which is allowed.
    const auto known = [&listed](const Task_Room* room) { return !room || listed.contains(room); };
    for (const Task_List* pool : {&tasks->IdleTask_pool, &tasks->RunTask_pool, &tasks->Uncomplite_Task})
        for (const Task_data* task : *pool) {
            if (!known(task->Start_Room) || !known(task->Target_Room))
                Fail("no handle to a destroyed object", std::string("a task of type ") + enum_name(task->type) + " names a room that is gone");
            if (task->loose_item && task->loose_item->object().is_destroyed())
                Fail("no handle to a destroyed object", "a take-item task's loose item");
        }
    for (const Cat_Control* cat : game->All_Cat)
        if (!known(cat->Cur_Work_Room)) Fail("no handle to a destroyed object", "the work room of " + cat->Data.Get_Cat_Name());
    if (const Storage_Manager* stock = Storage_Manager::Instance())
        for (const Task_Room* store : stock->all_storage)
            if (!known(store)) Fail("no handle to a destroyed object", "a storage room that is gone");
    // The bridge's chase and its card name ships of the star map, which may leave it.
    const Map_Manager* map = Map_Manager::Instance();
    const Command_Panel* bridge = scene().find<Command_Panel>();
    if (!map || !bridge) return;
    // Null passes here too: the bridge may chase nothing and its card may be empty.
    const auto on_map = [map](const Ship_Control* ship) { return !ship || map->Contains(ship); };
    if (bridge->room && !on_map(bridge->room->flight.Cur_Track_Ship)) Fail("no handle to a destroyed object", "the ship the bridge chases");
    if (!on_map(bridge->ship_part.Cur_ship)) Fail("no handle to a destroyed object", "the ship on the bridge's card");
}

void Invariant_Check::Check_Clock() {
    const Game_Manager* game = Game_Manager::Instance();
    const platform::Engine& engine = scene().engine();
    // The comparison is exact, so the engine must hold the very value the game shows. It is
    // skipped while the game is stopped.
    if (game && !game->game_stop && engine.time_scale() != game->Cur_Game_Speed)
        Fail("the time scale is what the speed button shows",
             std::to_string(engine.time_scale()) + " against " + std::to_string(game->Cur_Game_Speed));
    // Running at both ends of the frame: a panel may stop and free the colony between the
    // driver's step and this one.
    const bool running = game && game == last_game_ && !game->game_stop && !last_stopped_ && time().delta_time > 0;
    // Standing still fails as well: 12.5 after 12.5 is not progress. The negated form also catches
    // a clock that is not a number, since comparing one with > gives false.
    if (running && !(game->Cur_Game_time > last_clock_)) Fail("the colony clock moves", std::to_string(game->Cur_Game_time));
    last_game_ = game;
    last_clock_ = game ? game->Cur_Game_time : 0;
    last_stopped_ = game && game->game_stop;
}
