#pragma once
// The game as a player starts it, drawn offscreen by SDL's software renderer at
// 1280 x 720: the title scene (or another) up and its first frame drawn.
#include <cstdlib>
#include <memory>

#include "colony_setup.h"
#include "data/Table_Loader.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"

namespace bench {

struct Offscreen_Game {
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::sdl::Sdl_App> app;

    bool open(const Game_Scene_Options& scenes = {}, const char* scene = "Main") {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Prepare_Run("starcats-window-bench");
        engine = std::make_unique<platform::Engine>();
        register_game_scenes(*engine, scenes);
        app = std::make_unique<platform::sdl::Sdl_App>(*engine);
        platform::sdl::Window_Options options;
        options.offscreen = true;
        options.text_folders = {asset_dir() + "/Data"};
        if (!app->open(options)) return false;
        engine->load_scene_now(scene);
        app->run_frames(1);
        return true;
    }
    void close() {
        app.reset();
        engine.reset();
    }
};

}  // namespace bench
