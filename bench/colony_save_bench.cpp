/*
 * Times saving and loading a crowded colony, each over a small fixed number of iterations. Both
 * benchmarks build the colony before the timed loop, and the load benchmark also writes one save
 * there for its loop to enter.
 */
#include <benchmark/benchmark.h>

#include "colony_setup.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Save.h"
#include "platform/headless/headless_runner.h"

namespace {

// A grown colony: 1,000 cats and 5,000 loose items on the floor.
std::unique_ptr<platform::Engine> Crowded_Colony() {
    auto engine = bench::Working_Colony();
    // 1000 is the total, cats already present included, while the items below are added to what is
    // there.
    bench::Add_Cats(1000);
    bench::Add_Loose_Items(5000);
    platform::headless::run_frames(*engine, 2);
    return engine;
}

void BM_Save_Crowded_Colony(benchmark::State& state) {
    auto engine = Crowded_Colony();
    for (auto _ : state) Save_Game_Data(*ArchiveData_manager::Instance());
}
BENCHMARK(BM_Save_Crowded_Colony)->Unit(benchmark::kMillisecond)->Iterations(10);

// From the title to the first frame of the saved crowded colony.
void BM_Load_Crowded_Colony(benchmark::State& state) {
    auto engine = Crowded_Colony();
    Save_Game_Data(*ArchiveData_manager::Instance());
    for (auto _ : state) {
        // Going back to the title is untimed, so each pass enters the colony from there.
        state.PauseTiming();
        engine->load_scene_now("Main");
        platform::headless::run_frames(*engine, 1);
        state.ResumeTiming();
        engine->load_scene_now("Game");
        platform::headless::run_frames(*engine, 1);
    }
}
BENCHMARK(BM_Load_Crowded_Colony)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
