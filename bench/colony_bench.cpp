#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "colony/Cat_Control.h"
#include "colony/Task_Manager.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "data/Game_Tables.h"
#include "data/Cat_Color_Table.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "core/Egg_Base.h"

namespace {

// The colony scene booted from a new save and run for a game minute, so that
// rooms, haulers and sleepers are all under way before anything is timed.
std::unique_ptr<platform::Engine> Working_Colony() {
    platform::set_log_to_stderr(false);
    const auto folder = std::filesystem::temp_directory_path() / "starcats-colony-bench";
    std::filesystem::remove_all(folder);
    platform::set_data_dir(folder.string());
    load_game_tables();
    platform::random().seed(5);
    EventManager::reset_instance();
    auto engine = std::make_unique<platform::Engine>();
    register_game_scenes(*engine);
    engine->load_scene_now("Game");
    platform::headless::run_frames(*engine, platform::headless::frames_for(60, 1));
    return engine;
}

void Report(benchmark::State& state) {
    auto* tasks = Task_Manager::Instance();
    state.counters["cats"] = static_cast<double>(Game_Manager::Instance()->All_Cat.size());
    state.counters["loose_items"] = static_cast<double>(tasks->All_Abanden_Item.size());
    state.counters["waiting_tasks"] = static_cast<double>(tasks->IdleTask_pool_count());
    state.counters["task_records"] = static_cast<double>(tasks->record_count());
}

// One frame of the default colony at work.
void BM_Colony_Frame(benchmark::State& state) {
    auto engine = Working_Colony();
    for (auto _ : state) engine->step(platform::headless::frame_time);
    Report(state);
}
BENCHMARK(BM_Colony_Frame)->Unit(benchmark::kMicrosecond);

// One frame of a crowded colony: 1,000 cats and 5,000 loose items waiting to be
// carried. The hand-out still serves one task a frame with one walk over the roster.
void BM_Colony_Frame_Crowded(benchmark::State& state) {
    auto engine = Working_Colony();
    auto* game = Game_Manager::Instance();
    // Spread along both decks' floors, as a grown colony stands about the ship.
    for (int i = 0; game->All_Cat.size() < 1000; ++i) {
        Egg_Base egg;
        egg.Inite_Egg_Data({}, game->Cat_Color_Table->Get_Random_Modle(), "小_花");
        const bool upper = i % 2 == 1;
        const float x = -8.5f + 15.5f * static_cast<float>(i % 499) / 499.0f;
        game->Spawn_New_Cat({x, upper ? 0.85f : -4.6f, 0}, egg, upper ? 2 : 1);
    }
    const Material_Data battery = game->Get_Material_data(Material_type::电池);
    for (int i = 0; i < 5000; ++i) {
        const float x = -8.5f + 15.5f * static_cast<float>(i % 500) / 500.0f;
        game->Spawn_abanden_Item(battery, {x, -4.6f, 0}, 1);
    }
    platform::headless::run_frames(*engine, 60);
    for (auto _ : state) engine->step(platform::headless::frame_time);
    Report(state);
}
BENCHMARK(BM_Colony_Frame_Crowded)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
