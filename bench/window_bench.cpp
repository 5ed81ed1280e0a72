#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle_setup.h"
#include "colony_setup.h"
#include "offscreen_game.h"
#include "data/Table_Loader.h"
#include "game/Teach_play_panel.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"

namespace {

using bench::Offscreen_Game;

void BM_Title_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.app->run_frames(2);
    for (auto _ : state) game.app->run_frames(1);
    game.close();
}
BENCHMARK(BM_Title_Frame)->Unit(benchmark::kMillisecond);

double Elapsed_Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Every title frame, not their mean: a cache that redraws every other frame hides in
// a mean. Median, 99th percentile and the slowest of 300.
void BM_Title_Drawn_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.app->run_frames(2);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.app->run_frames(1);
        frames.push_back(Elapsed_Ms(start));
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["goal_ms"] = 8;
    game.close();
}
BENCHMARK(BM_Title_Drawn_Frame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_Colony_Drawn_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.engine->load_scene_now("Game");
    game.app->run_frames(60);
    for (auto _ : state) game.app->run_frames(1);
    state.counters["goal_ms"] = 4;
    game.close();
}
BENCHMARK(BM_Colony_Drawn_Frame)->Unit(benchmark::kMillisecond);

// The crowded field of BM_BattleLogic/100, drawn.
void BM_Battle_Drawn_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.engine->load_scene_now("Game");
    game.app->run_frames(2);
    if (!bench::Start_Test_Battle(50, 50, true)) return state.SkipWithError("no battle");
    game.app->run_frames(120);
    for (auto _ : state) game.app->run_frames(1);
    game.close();
}
BENCHMARK(BM_Battle_Drawn_Frame)->Unit(benchmark::kMillisecond);

// The first step of a new colony's tour over the stopped ship, its text at least
// 200 characters (the longest step's, repeated): arg 0 while it types (the step
// starts again once typed), arg 1 once typed.
void BM_Tutorial_Drawn_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open({.tutorial = true})) return state.SkipWithError("no offscreen window");
    game.engine->load_scene_now("Game");
    game.app->run_frames(1);
    auto* tour = game.engine->scene().find<Teach_play_panel>();
    if (!tour || !tour->Is_Shown()) return state.SkipWithError("the tour is not shown");
    std::string longest;
    for (const std::string& text : tour->texts)
        if (text.size() > longest.size()) longest = text;
    std::string text;
    while (text.size() < 200 * 3) text += longest;  // three bytes a Chinese character
    tour->texts[0] = text;
    tour->Enbale_part(0);
    const bool typing = state.range(0) == 0;
    game.app->run_frames(typing ? 1 : 70);
    for (auto _ : state) {
        if (typing && !tour->show_text) {
            state.PauseTiming();
            tour->Enbale_part(0);
            state.ResumeTiming();
        }
        game.app->run_frames(1);
    }
    game.close();
}
BENCHMARK(BM_Tutorial_Drawn_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The hitch on entering the colony from the title: the scene built and its first
// frame drawn, every picture it shows painted and uploaded.
void BM_First_Colony_Frame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Offscreen_Game game;
        if (!game.open()) return state.SkipWithError("no offscreen window");
        state.ResumeTiming();
        game.engine->load_scene_now("Game");
        game.app->run_frames(1);
        state.PauseTiming();
        game.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_First_Colony_Frame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two frames after "开始游戏", as the button asks: the first builds the colony at
// its end and the second draws it for the first time. The title shows for half a
// second of frames first, as no player presses sooner: it paints the colony's hull
// meanwhile. Medians of five starts.
void BM_First_Colony_Frames(benchmark::State& state) {
    std::vector<double> first, second;
    for (auto _ : state) {
        state.PauseTiming();
        Offscreen_Game game;
        if (!game.open()) return state.SkipWithError("no offscreen window");
        game.app->run_frames(30);
        state.ResumeTiming();
        game.engine->load_scene("Game");
        auto start = std::chrono::steady_clock::now();
        game.app->run_frames(1);
        first.push_back(Elapsed_Ms(start));
        start = std::chrono::steady_clock::now();
        game.app->run_frames(1);
        second.push_back(Elapsed_Ms(start));
        state.PauseTiming();
        game.close();
        state.ResumeTiming();
    }
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    state.counters["frame0_ms"] = first[first.size() / 2];
    state.counters["frame1_ms"] = second[second.size() / 2];
    state.counters["goal_ms"] = 25;
}
BENCHMARK(BM_First_Colony_Frames)->Unit(benchmark::kMillisecond)->Iterations(5);

// Peak resident memory of a process that shows the colony offscreen for a game
// second. A forked copy of this process would carry the suite's own peak, and so
// would the kernel's account of any child: the measure is taken in a new process,
// this program started again for this benchmark alone, which reads its own peak.
constexpr const char* memory_child = "STARCATS_MEMORY_CHILD_FD";

void Report_Colony_Memory(int fd) {
    Offscreen_Game game;
    double peak = -1;
    // Straight into the colony, as `--screenshot --scene Game --frames 60` goes.
    if (game.open({}, "Game")) {
        game.app->run_frames(59);
        peak = bench::Peak_Resident_MB();
    }
    [[maybe_unused]] auto written = write(fd, &peak, sizeof peak);
}

void BM_Offscreen_Colony_Memory(benchmark::State& state) {
    if (const char* fd = std::getenv(memory_child)) {
        for (auto _ : state) Report_Colony_Memory(std::atoi(fd));
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    double peak_mb = -1;
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(pipe_ends[0]);
            if (FILE* quiet = std::fopen("/dev/null", "w")) {
                dup2(fileno(quiet), STDOUT_FILENO);
                dup2(fileno(quiet), STDERR_FILENO);
            }
            setenv(memory_child, std::to_string(pipe_ends[1]).c_str(), 1);
            execl(self.c_str(), self.c_str(), "--benchmark_filter=^BM_Offscreen_Colony_Memory", nullptr);
            _exit(127);
        }
        close(pipe_ends[1]);
        if (read(pipe_ends[0], &peak_mb, sizeof peak_mb) != sizeof peak_mb) peak_mb = -1;
        close(pipe_ends[0]);
        waitpid(child, nullptr, 0);
        if (peak_mb < 0) return state.SkipWithError("the new process could not show the colony");
    }
    state.counters["peak_MB"] = peak_mb;
    state.counters["goal_MB"] = 50;
}
BENCHMARK(BM_Offscreen_Colony_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
