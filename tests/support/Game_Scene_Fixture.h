#pragma once
// Boots the real colony scene headless with the real tables, in a save folder of
// its own, from a fixed seed; scenario tests run it for game minutes. Random events
// stay off unless a test turns scene_options.events on before it boots.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/EventManager.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "game/Invariant_Check.h"
#include "support/Game_Globals.h"
#include "support/Test_Folder.h"

class Game_Scene_Fixture : public Game_Globals_Test {
protected:
    void SetUp() override {
        Reset_Globals(seed);
        Invariant_Check::count_units = false;  // tests arrange their colonies by hand
        save_dir.emplace();
        platform::set_data_dir(save_dir->path.string());
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine);
        engine->register_scene("Game", [this](platform::Scene& scene) { build_game_scene(scene, scene_options); });
    }
    void TearDown() override {
        engine.reset();
        Game_Globals_Test::TearDown();
        save_dir.reset();
    }
    // Loads the colony and runs its first frame, so every start has run.
    void boot() {
        engine->load_scene_now("Game");
        engine->step(platform::headless::frame_time);
    }
    void run_game_seconds(double seconds) {
        platform::headless::run_frames(*engine, platform::headless::frames_for(seconds, engine->time_scale()));
    }
    // Runs the colony `step` game seconds at a time until the condition holds, for at
    // most `max_seconds`; true when it held.
    template <class F>
    bool run_until(F condition, double max_seconds, double step = 1) {
        for (double t = 0; t < max_seconds; t += step) {
            if (condition()) return true;
            run_game_seconds(step);
        }
        return condition();
    }

    uint64_t seed = 1;
    Game_Scene_Options scene_options{.events = false};  // a fixture's constructor may switch some on
    std::optional<Temp_Folder> save_dir;
    std::unique_ptr<platform::Engine> engine;
};
