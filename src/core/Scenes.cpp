#include "core/Scenes.h"

#include "colony/Node_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Game_Manager.h"
#include "core/Ship_View.h"
#include "data/Game_Tables.h"
#include "rooms/Room_Builder.h"
#include "rooms/Room_Manager.h"

namespace {

// Made on the title screen and kept; a run that starts in the colony makes its own.
void ensure_archive_manager(platform::Scene& scene) {
    if (!ArchiveData_manager::Instance()) scene.create("ArchiveData_manager").add<ArchiveData_manager>();
}

}  // namespace

void build_main_scene(platform::Scene& scene) { ensure_archive_manager(scene); }

void build_game_scene(platform::Scene& scene) {
    ensure_archive_manager(scene);
    build_ship_view(scene, game_tables().layout);
    scene.create("Node_Manager").add<Node_Manager>();
    scene.create("Game_Manager").add<Game_Manager>();
    scene.create("Task_Manager").add<Task_Manager>();
    scene.create("Storage_Manager").add<Storage_Manager>();
    scene.create("Room_Manager").add<Room_Manager>();
    Build_Rooms(scene, game_tables().layout);
}

void register_game_scenes(platform::Engine& engine) {
    engine.register_scene("Main", build_main_scene);
    engine.register_scene("Game", build_game_scene);
}
