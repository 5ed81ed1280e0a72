#include "core/Scenes.h"

#include "core/Game_Manager.h"

void build_main_scene(platform::Scene& scene) { (void)scene; }

void build_game_scene(platform::Scene& scene) {
    scene.create("Game_Manager").add<Game_Manager>();
}

void register_game_scenes(platform::Engine& engine) {
    engine.register_scene("Main", build_main_scene);
    engine.register_scene("Game", build_game_scene);
}
