// A headless frame of a crowded ship: 1,000 idle cats strolling between waypoints.
#include <benchmark/benchmark.h>

#include "colony_setup.h"

#include "colony/Cat_Control.h"
#include "colony/Node_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "data/Game_Tables.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "core/Egg_Base.h"

namespace {

// Assembles the scene by hand from four managers instead of registering the game's scenes, so the
// timed frames hold little beyond the cats. The data folder and the seed are set before any
// manager exists.
void BM_StrollingCatsFrame(benchmark::State& state) {
    platform::set_log_to_stderr(false);
    platform::set_data_dir(bench::Fresh_Folder("starcats-bench-stroll"));
    platform::random().seed(1);
    // Reset here and again after the timing, since the instance is shared and the library may call
    // this function several times.
    EventManager::reset_instance();
    platform::Engine engine;
    auto& scene = engine.scene();
    scene.create("ArchiveData_manager").add<ArchiveData_manager>();
    auto& nodes = scene.create("Node_Manager").add<Node_Manager>();
    scene.create("Task_Manager").add<Task_Manager>();
    auto& game = scene.create("Game_Manager").add<Game_Manager>();
    // A frame of zero length; the layout and the roster are read only after it.
    engine.step(0);
    const auto& layout = *nodes.layout;
    const auto& looks = game_tables().looks;
    // Cats already on the roster count towards the target: with 4 present, 996 are added to reach
    // 1000.
    for (int i = static_cast<int>(game.All_Cat.size()); i < state.range(0); ++i) {
        // Spread over both decks, each on one of its waypoints.
        const auto& deck = i % 2 ? layout.level_2 : layout.level_1;
        Egg_Base egg;
        egg.Inite_Egg_Data({}, looks.Get_Random_Modle(), "小_花");
        // The level must match the deck chosen above: cat 7 is odd, so it takes a level_2 waypoint
        // and level 2.
        game.Spawn_New_Cat(deck[static_cast<size_t>(i) % deck.size()].position, egg, i % 2 ? 2 : 1);
    }
    // Past the first pauses, so cats are setting off and walking.
    platform::headless::run_frames(engine, 600);
    for (auto _ : state) engine.step(platform::headless::frame_time);
    state.counters["cats"] = static_cast<double>(game.All_Cat.size());
    EventManager::reset_instance();
}
BENCHMARK(BM_StrollingCatsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
