#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "colony_setup.h"

#include "colony/Cat_Control.h"
#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "data/Cat_Color_Table.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A colony at work for ten game minutes, grown to `cats` cats with a gene each
// and `loose` items on the floor: what one save has to gather and write.
std::unique_ptr<platform::Engine> Colony_To_Save(int cats, int loose) {
    platform::set_log_to_stderr(false);
    platform::set_data_dir(bench::Fresh_Folder("starcats-save-bench"));
    bench::Load_Tables_Or_Exit();
    platform::random().seed(5);
    EventManager::reset_instance();
    auto engine = std::make_unique<platform::Engine>();
    register_game_scenes(*engine);
    engine->load_scene_now("Game");
    platform::headless::run_frames(*engine, platform::headless::frames_for(600, 1));
    auto* game = Game_Manager::Instance();
    const auto& genes = game_tables().genes.Gene_normal_Data_List;
    for (int i = 0; static_cast<int>(game->All_Cat.size()) < cats; ++i) {
        Egg_Base egg;
        egg.Inite_Egg_Data({genes[static_cast<size_t>(i) % genes.size()]}, game->Cat_Color_Table->Get_Random_Modle(),
                           "小_花");
        game->Spawn_New_Cat({-8.5f + 0.03f * static_cast<float>(i % 500), -4.6f, 0}, egg, 1);
    }
    const Material_Data battery = game->Get_Material_data(Material_type::电池);
    for (int i = 0; i < loose; ++i) game->Spawn_abanden_Item(battery, {-8 + 0.03f * static_cast<float>(i % 500), -4.6f, 0}, 1);
    return engine;
}

// One whole game save, gathered and written (backup, flush, rename), as the
// settings window, the close prompt and autosave make it on the game's thread.
void BM_Save_Game_Data(benchmark::State& state) {
    auto engine = Colony_To_Save(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* archive = ArchiveData_manager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(Save_Game_Data(*archive));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(platform::data_path("AchiveData")));
}
BENCHMARK(BM_Save_Game_Data)->Args({5, 0})->Args({40, 100})->Args({200, 1000})->Unit(benchmark::kMillisecond);

// What a save made during play (autosave, the settings window) costs the frame:
// gathering and encoding; the disk is the writer thread's.
void BM_Save_Game_Data_In_Background(benchmark::State& state) {
    auto engine = Colony_To_Save(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* archive = ArchiveData_manager::Instance();
    for (auto _ : state) {
        Save_Game_Data_In_Background(*archive);
        state.PauseTiming();
        archive->Wait_For_Writes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Save_Game_Data_In_Background)
    ->Args({5, 0})
    ->Args({40, 100})
    ->Args({200, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
