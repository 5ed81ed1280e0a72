#pragma once
// The two scenes of the game. Each builder creates the scene's objects in the
// order its start-up relies on: managers first, so every one has its instance
// before any start runs.
#include <optional>

#include "core/Test_Battle_Spec.h"
#include "platform/engine.h"

// A player's run saves by itself; headless runs and screenshots write only when told to.
struct Game_Scene_Options {
    bool autosave = false;
    bool dev = false;  // developer keys, from --dev
    std::optional<int> battle{};  // --battle: the ship fought on the first frame
    std::optional<Test_Battle_Spec> test_battle{};  // --test-battle: the bench's battle on the first frame
    bool events = true;  // the random events; off halts their director
    // The tour of a first game; off, the archive's flag is left as it is.
    bool tutorial = false;
};

class Game_Manager;
class Node_Manager;
class Room_Manager;
class Storage_Manager;
class Task_Manager;

struct Colony_Managers {
    Node_Manager* nodes = nullptr;
    Game_Manager* game = nullptr;
    Task_Manager* tasks = nullptr;
    Storage_Manager* stock = nullptr;
    Room_Manager* rooms = nullptr;
};

// The colony's manager objects, in the order its start-up relies on; the colony
// scene and the test fixtures both build them with this.
Colony_Managers build_colony_managers(platform::Scene& scene);
void build_main_scene(platform::Scene& scene);
void build_game_scene(platform::Scene& scene, const Game_Scene_Options& options = {});
void register_game_scenes(platform::Engine& engine, Game_Scene_Options options = {});
