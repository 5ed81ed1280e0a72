// The one executable: the game window, a headless run, an offscreen screenshot, or
// a check of the table assets.
#include <chrono>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ArchiveData_manager.h"
#include "core/Launch_Options.h"
#include "game/Game_Save.h"
#include "game/Run_Recorder.h"
#include "game/Run_Report.h"
#include "game/Scenes.h"
#include "data/All_Tables.h"
#include "data/Game_Tables.h"
#include "data/Table_Loader.h"
#include "events/event_manager.h"
#include "game/Autoplay.h"
#include "game/Chaos_Player.h"
#include "game/Game_Manager.h"
#include "game/Invariant_Check.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_app.h"

namespace {

// Frames a random player may take per frame of the colony time it is asked to play.
constexpr long long chaos_frame_budget = 4;

// The steady clock's tick count, so a played game's seed depends on the moment of launch. Headless
// and screenshot runs use the seed option or 1 instead, which makes them repeatable.
uint64_t clock_seed() { return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }

void open_log_file() { platform::set_log_file(platform::data_path("starcats.log")); }

// --event: once the colony is up, the chosen event and no drawn one.
void play_chosen_event(Event_type event) {
    if (event == Event_type::Null) return;
    if (auto* director = event_manager::Instance()) director->Play_Alone(event);
}

// Tables load before any scene: a broken table stops the game with its lines.
bool load_tables_or_report() {
    // The loader returns one line for each problem, so an empty list is the only sign of success.
    const auto problems = load_game_tables();
    for (const auto& line : problems) std::fprintf(stderr, "%s\n", line.c_str());
    return problems.empty();
}

// Problems go to stdout here, since they are this mode's result, and any problem makes the exit
// code 1 for scripts.
int check_data() {
    const auto problems = check_all_tables();
    for (const auto& line : problems) std::printf("%s\n", line.c_str());
    if (!problems.empty()) return 1;
    std::printf("all tables are valid\n");
    return 0;
}

// A battle asked for by id needs that ship's row.
bool battle_ship_known(const Launch_Options& options) {
    if (!options.battle || game_tables().ships.Find_Ship(*options.battle)) return true;
    std::fprintf(stderr, "starcats: --battle %d: no ship has that id\n%s", *options.battle, launch_usage());
    return false;
}

int run_headless(const Launch_Options& options) {
    if (!load_tables_or_report()) return 1;
    if (!battle_ship_known(options)) return 2;
    platform::random().seed(options.seed.value_or(1));
    platform::Engine engine;
    // Only a player (the stand-in or the random one) can click through the tour, and no
    // tour covers a battle or an event played alone.
    const bool tour = (options.autoplay || options.chaos) && !options.battle && !options.test_battle &&
                      options.event == Event_type::Null;
    // The random player presses the developer keys too: F9 starts any event.
    register_game_scenes(engine,
                         {.dev = options.chaos, .battle = options.battle, .test_battle = options.test_battle, .tutorial = tour});
    engine.load_scene_now("Game");
    // The first frame brings the colony up; the recorder then counts what happens after.
    const long long frames = platform::headless::frames_for(options.minutes * 60.0, options.speed);
    platform::headless::run_frames(engine, 1);
    // As the player would: through the speed button, so that it shows the speed the colony runs at.
    if (options.speed == 2)
        if (auto* game = Game_Manager::Instance()) game->Click_Game_speed_btn();
    auto& recorder = engine.scene().create("Run_Recorder").add<Run_Recorder>();
    if (options.autoplay) engine.scene().create("Autoplay").add<Autoplay>();
    play_chosen_event(options.event);
    std::optional<Chaos_Player> chaos;
    if (options.chaos) {
        // The random player leaves the colony and comes back: what watches it goes along.
        engine.keep_across_scenes(recorder.object());
        chaos.emplace(engine);
        // Its minutes are colony minutes played, however often it leaves the colony for the
        // title or a reload; a run that keeps it away still ends.
        chaos->Play(options.minutes * 60.0, frames * chaos_frame_budget);
    } else {
        platform::headless::run_frames(engine, frames - 1);
    }
    const bool saved = !options.save || Save_Game_Data(*ArchiveData_manager::Instance());
    const std::string report = make_run_report(recorder, chaos ? &*chaos : nullptr);
    if (options.report_file.empty()) {
        std::fputs(report.c_str(), stdout);
    } else if (!platform::write_output_file(options.report_file, report)) {
        std::fprintf(stderr, "could not write the report to %s\n", options.report_file.c_str());
        return 1;
    }
    if (!saved) {
        std::fprintf(stderr, "could not write the save in %s\n", platform::data_dir().c_str());
        return exit_save_failed;
    }
    return Invariant_Check::Broken() ? Invariant_Check::exit_status : 0;
}

// The window, or an offscreen one for --screenshot: the same drawing path either way.
int run_window(const Launch_Options& options) {
    if (!load_tables_or_report()) return 1;
    if (!battle_ship_known(options)) return 2;
    const bool offscreen = options.mode == Launch_Mode::screenshot;
    platform::random().seed(offscreen ? options.seed.value_or(1) : clock_seed());
    platform::Engine engine;
    // No tour covers a battle or an event played alone.
    const bool plain_colony = !options.battle && !options.test_battle && options.event == Event_type::Null;
    register_game_scenes(engine, {.autosave = !offscreen,
                                  .dev = options.dev,
                                  .battle = options.battle,
                                  .test_battle = options.test_battle,
                                  .tutorial = plain_colony});
    platform::sdl::Sdl_App app(engine);
    platform::sdl::Window_Options window;
    window.offscreen = offscreen;
    window.text_folders = {asset_dir() + "/Data"};
    if (!offscreen) window.settings_file = platform::data_path("Window_Settings");
    if (!app.open(window)) return 1;
    // A screenshot of the colony still passes through the title scene, as a player does.
    engine.load_scene_now("Main");
    if (offscreen && options.scene == "Game") engine.load_scene_now("Game");
    if (!offscreen) {
        app.run();
        return Invariant_Check::Broken() ? Invariant_Check::exit_status : 0;
    }
    app.run_frames(1);
    play_chosen_event(options.event);
    app.run_frames(options.frames - 1);
    if (!app.save_screenshot(options.screenshot_file)) {
        std::fprintf(stderr, "could not write %s\n", options.screenshot_file.c_str());
        return 1;
    }
    return 0;
}

int run(const Launch_Options& options) {
    if (!options.data_dir.empty()) platform::set_data_dir(options.data_dir);
    if (!options.asset_dir.empty()) set_asset_dir(options.asset_dir);
    switch (options.mode) {
        case Launch_Mode::help:
            std::fputs(launch_usage(), stdout);
            return 0;
        case Launch_Mode::check_data:
            return check_data();
        case Launch_Mode::headless:
            open_log_file();
            return run_headless(options);
        case Launch_Mode::play:
        case Launch_Mode::screenshot:
            open_log_file();
            return run_window(options);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parse_launch_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "starcats: %s\n%s", parsed.error.c_str(), launch_usage());
        return 2;
    }
    // Whatever a layer failed to catch ends the run with a line, never an abort.
    try {
        return run(*parsed.options);
    } catch (const std::exception& e) {
        platform::log_error(std::string("stopped by an unexpected error: ") + e.what());
        return 1;
    }
}
