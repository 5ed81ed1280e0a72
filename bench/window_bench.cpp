#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle_setup.h"
#include "colony_setup.h"
#include "data/Table_Loader.h"
#include "game/Teach_play_panel.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"

namespace {

// The game as a player starts it, drawn offscreen by SDL's software renderer at
// 1280 x 720: the title scene up and its first frame drawn.
struct Offscreen_Game {
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::sdl::Sdl_App> app;

    bool open(const Game_Scene_Options& scenes = {}) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        bench::Prepare_Run("starcats-window-bench");
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, scenes);
        app = std::make_unique<platform::sdl::Sdl_App>(*engine);
        platform::sdl::Window_Options options;
        options.offscreen = true;
        options.text_folders = {asset_dir() + "/Data"};
        if (!app->open(options)) return false;
        engine->load_scene_now("Main");
        app->run_frames(1);
        return true;
    }
    void close() {
        app.reset();
        engine.reset();
    }
};

void BM_Title_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.app->run_frames(2);
    for (auto _ : state) game.app->run_frames(1);
    game.close();
}
BENCHMARK(BM_Title_Frame)->Unit(benchmark::kMillisecond);

void BM_Colony_Drawn_Frame(benchmark::State& state) {
    Offscreen_Game game;
    if (!game.open()) return state.SkipWithError("no offscreen window");
    game.engine->load_scene_now("Game");
    game.app->run_frames(60);
    for (auto _ : state) game.app->run_frames(1);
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

// Peak resident memory of a fresh process that shows the colony offscreen for a
// game second; measured in a child so that the other benchmarks do not count.
void BM_Offscreen_Colony_Memory(benchmark::State& state) {
    double peak_mb = 0;
    for (auto _ : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            Offscreen_Game game;
            double peak = -1;
            if (game.open()) {
                game.engine->load_scene_now("Game");
                game.app->run_frames(60);
                peak = bench::Peak_Resident_MB();
            }
            [[maybe_unused]] auto written = write(pipe_ends[1], &peak, sizeof peak);
            _exit(0);
        }
        close(pipe_ends[1]);
        if (read(pipe_ends[0], &peak_mb, sizeof peak_mb) != sizeof peak_mb) peak_mb = -1;
        close(pipe_ends[0]);
        waitpid(child, nullptr, 0);
        if (peak_mb < 0) return state.SkipWithError("the child could not show the colony");
    }
    state.counters["peak_MB"] = peak_mb;
}
BENCHMARK(BM_Offscreen_Colony_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
