/*
 * Times a game hour of the colony run headless, with the engine and scene built anew inside each
 * timed pass.
 */
#include <benchmark/benchmark.h>

#include "colony_setup.h"

#include "core/EventManager.h"
#include "game/Scenes.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"

namespace {

// A game hour of the colony scene, headless at the fixed frame time.
void BM_GameHourHeadless(benchmark::State& state) {
    platform::set_log_to_stderr(false);
    platform::set_data_dir(bench::Fresh_Folder("starcats-bench"));
    bench::Load_Tables_Or_Exit();
    for (auto _ : state) {
        // The previous pass's engine is already destroyed here, so the event manager is replaced
        // while no engine of this loop is alive. The tables, loaded once above, serve every pass.
        EventManager::reset_instance();
        platform::Engine engine;
        register_game_scenes(engine);
        engine.load_scene_now("Game");
        platform::headless::run_frames(engine, platform::headless::frames_for(3600, 1));
    }
}
BENCHMARK(BM_GameHourHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
