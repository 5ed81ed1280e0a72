#pragma once
// The two scenes of the game. Each builder creates the scene's objects in the
// order its start-up relies on: managers first, so every one has its instance
// before any start runs.
#include "platform/engine.h"

// A player's run saves by itself; headless runs and screenshots write only when told to.
struct Game_Scene_Options {
    bool autosave = false;
};

void build_main_scene(platform::Scene& scene);
void build_game_scene(platform::Scene& scene, const Game_Scene_Options& options = {});
void register_game_scenes(platform::Engine& engine, Game_Scene_Options options = {});
