#include <benchmark/benchmark.h>

#include "colony/Task_Manager.h"
#include "colony_setup.h"
#include "game/Autoplay.h"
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

// A game hour headless from a new save with the seed fixed, as `--headless` runs it,
// with the random events or without, grown to `cats` cats after the first frame,
// with the stand-in player or without: the figure is game seconds per wall second.
void Run_Hour(benchmark::State& state, bool events, size_t cats, bool autoplay, double goal) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::Prepare_Run("starcats-colony-bench");
        platform::random().seed(1);
        auto engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, {.events = events});
        state.ResumeTiming();
        engine->load_scene_now("Game");
        platform::headless::run_frames(*engine, 1);
        bench::Add_Cats(cats);
        if (autoplay) engine->scene().create("Autoplay").add<Autoplay>();
        platform::headless::run_frames(*engine, platform::headless::frames_for(3600, 1) - 1);
    }
    state.counters["game_seconds_per_second"] =
        benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["goal"] = goal;
}

// A player's colony, with its random events: plain (0) and with `--autoplay` (1).
void BM_Colony_Hour(benchmark::State& state) { Run_Hour(state, true, 0, state.range(0) != 0, 5000); }
BENCHMARK(BM_Colony_Hour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A played game: forty cats and the stand-in player.
void BM_Played_Hour(benchmark::State& state) { Run_Hour(state, true, 40, true, 2500); }
BENCHMARK(BM_Played_Hour)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same hour without events: what they cost is the difference.
void BM_Colony_Hour_No_Events(benchmark::State& state) { Run_Hour(state, false, 0, false, 5000); }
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
    state.counters["goal_us"] = 500;
}
BENCHMARK(BM_Colony_Frame_Crowded)->Unit(benchmark::kMicrosecond)->Iterations(600);

// How a frame grows with the roster alone: compare 5,000 cats with 1,000.
void BM_Colony_Frame_Cats(benchmark::State& state) {
    auto engine = Working_Colony();
    bench::Add_Cats(static_cast<size_t>(state.range(0)));
    platform::headless::run_frames(*engine, 60);
    for (auto _ : state) engine->step(platform::headless::frame_time);
    Report(state);
    if (state.range(0) == 5000) state.SetLabel("goal: at most 5.5 times the 1000-cat frame");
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
    if (state.range(0) == 4000) state.counters["goal_ms"] = 30;
}
BENCHMARK(BM_Leave_Colony)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
