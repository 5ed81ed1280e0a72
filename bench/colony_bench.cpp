#include <benchmark/benchmark.h>

#include "colony/Task_Manager.h"
#include "colony_setup.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "platform/headless/headless_runner.h"
#include "platform/random.h"

namespace {

using bench::Working_Colony;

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
    state.counters["game_seconds_per_second"] = benchmark::Counter(
        platform::headless::frame_time * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Colony_Frame)->Unit(benchmark::kMicrosecond);

// The headless hour as `--headless --minutes 60` runs it, from a new save: the
// figure is game seconds per wall second.
void Run_Colony_Hour(benchmark::State& state, bool events) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::Prepare_Run("starcats-colony-bench");
        platform::random().seed(1);
        auto engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, {.events = events});
        state.ResumeTiming();
        engine->load_scene_now("Game");
        platform::headless::run_frames(*engine, platform::headless::frames_for(3600, 1));
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A player's colony, with its random events.
void BM_Colony_Hour(benchmark::State& state) { Run_Colony_Hour(state, true); }
BENCHMARK(BM_Colony_Hour)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same hour without events: what they cost is the difference.
void BM_Colony_Hour_No_Events(benchmark::State& state) { Run_Colony_Hour(state, false); }
BENCHMARK(BM_Colony_Hour_No_Events)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a crowded colony: 1,000 cats and 5,000 loose items waiting to be
// carried. The hand-out still serves one task a frame with one walk over the roster.
void BM_Colony_Frame_Crowded(benchmark::State& state) {
    auto engine = Working_Colony();
    bench::Add_Cats(1000);
    bench::Add_Loose_Items(5000);
    platform::headless::run_frames(*engine, 60);
    for (auto _ : state) engine->step(platform::headless::frame_time);
    Report(state);
}
BENCHMARK(BM_Colony_Frame_Crowded)->Unit(benchmark::kMicrosecond)->Iterations(600);

// How a frame grows with the roster alone: compare 5,000 cats with 1,000.
void BM_Colony_Frame_Cats(benchmark::State& state) {
    auto engine = Working_Colony();
    bench::Add_Cats(static_cast<size_t>(state.range(0)));
    platform::headless::run_frames(*engine, 60);
    for (auto _ : state) engine->step(platform::headless::frame_time);
    Report(state);
}
BENCHMARK(BM_Colony_Frame_Cats)->Arg(1000)->Arg(2500)->Arg(5000)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Leaving a big colony for the title: the whole scene torn down. Should grow
// linearly with the roster.
void BM_Leave_Colony(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = Working_Colony();
        bench::Add_Cats(static_cast<size_t>(state.range(0)));
        platform::headless::run_frames(*engine, 2);
        state.ResumeTiming();
        engine->load_scene_now("Main");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Leave_Colony)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
