#include "game/Invariant_Check.h"

#include <set>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"

void Invariant_Check::update() {
    ++frame_;
    Check_Stock();
    Check_Tasks();
    Check_Eggs();
    Check_Listed();
    Check_Clock();
}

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
    if (stock->Units_Held() != stock->Units_Expected())
        Fail("stock changes only through storage", std::to_string(stock->Units_Held()) + " units held, " +
                                                       std::to_string(stock->Units_Expected()) + " accounted for");
}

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

// An egg lies in storage (free or promised to a fetch), in a hatchery slot or in a
// hauler's paws, never in two of them.
void Invariant_Check::Check_Eggs() {
    const Storage_Manager* stock = Storage_Manager::Instance();
    const Room_Manager* rooms = Room_Manager::Instance();
    const Incubate_Room* hatchery = rooms ? rooms->Get_Room<Incubate_Room>(Room_name::孵化室) : nullptr;
    if (!stock || !hatchery) return;
    std::set<int64_t> stored;
    for (const Material_Data& egg : stock->Storage_Egg)
        if (!stored.insert(egg.Item_Code).second) Fail("every egg in one place", "egg " + std::to_string(egg.Item_Code) + " stored twice");
    std::set<int64_t> in_slots;
    for (size_t slot = 0; slot < hatchery->Contain_Egg.size(); ++slot) {
        // A slot's egg is chosen while it still lies in storage; only a delivered one is in the slot.
        const auto& egg = hatchery->Contain_Egg[slot];
        if (!egg || !hatchery->egg_modle[slot].had_egg) continue;
        if (!in_slots.insert(egg->HashCode).second)
            Fail("every egg in one place", "egg " + std::to_string(egg->HashCode) + " in two slots");
        if (stored.count(egg->HashCode))
            Fail("every egg in one place", "egg " + std::to_string(egg->HashCode) + " both stored and in a slot");
    }
}

void Invariant_Check::Check_Listed() {
    if (const Game_Manager* game = Game_Manager::Instance())
        for (const Cat_Control* cat : game->All_Cat)
            if (cat->object().is_destroyed()) Fail("no handle to a destroyed object", "cat " + cat->Data.Get_Cat_Name());
    if (const Room_Manager* rooms = Room_Manager::Instance())
        for (const Room_Base* room : rooms->all_room)
            if (room->object().is_destroyed()) Fail("no handle to a destroyed object", std::string("room ") + enum_name(room->rom_name));
}

void Invariant_Check::Check_Clock() {
    const Game_Manager* game = Game_Manager::Instance();
    const platform::Engine& engine = scene().engine();
    if (game && !game->game_stop && engine.time_scale() != game->Cur_Game_Speed)
        Fail("the time scale is what the speed button shows",
             std::to_string(engine.time_scale()) + " against " + std::to_string(game->Cur_Game_Speed));
    // Running at both ends of the frame: a panel may stop and free the colony between the
    // driver's step and this one.
    const bool running = game && game == last_game_ && !game->game_stop && !last_stopped_ && time().delta_time > 0;
    if (running && !(game->Cur_Game_time > last_clock_)) Fail("the colony clock moves", std::to_string(game->Cur_Game_time));
    last_game_ = game;
    last_clock_ = game ? game->Cur_Game_time : 0;
    last_stopped_ = game && game->game_stop;
}
