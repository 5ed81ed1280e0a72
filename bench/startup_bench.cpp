#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "colony_setup.h"

#include "game/Scenes.h"
#include "data/Game_Tables.h"
#include "data/Table_Loader.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl/sdl_app.h"

namespace {

// What a player waits for between starting the game and seeing the title: the
// tables read and checked, the sounds synthesised, the window, the font atlas, the
// title scene built and its first frame drawn. Offscreen, so the window system's
// own start is left out; each run starts from scratch, as a new process would.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    platform::set_data_dir(bench::Fresh_Folder("starcats-startup-bench"));
    platform::set_log_to_stderr(false);
    for (auto _ : state) {
        if (!load_game_tables().empty()) {
            state.SkipWithError("the tables do not load");
            break;
        }
        platform::Engine engine;
        register_game_scenes(engine);
        platform::sdl::Sdl_App app(engine);
        platform::sdl::Window_Options options;
        options.offscreen = true;
        options.text_folders = {asset_dir() + "/Data"};
        if (!app.open(options)) {
            state.SkipWithError("no offscreen window");
            break;
        }
        engine.load_scene_now("Main");
        app.run_frames(1);
    }
    platform::set_log_to_stderr(true);
    platform::set_data_dir("");
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
