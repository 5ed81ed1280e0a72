/*
 * Assembles the title scene and the colony scene and registers them with the engine as "Main" and
 * "Game". Each builder works from the top down: error handling and the archive come first, then
 * the objects that later calls take as arguments, so the call order is part of the contract. The
 * layout, audio and tour steps come from the shared game tables, while the options decide which
 * extra objects the colony gets.
 */
#include "game/Scenes.h"

#include "core/Draw_Layers.h"
#include "battle/Battle_Field_Builder.h"
#include "battle/Attack_Test_View.h"
#include "game/Battle_Launch.h"
#include "game/Battle_Transition_View.h"
#include "game/Test_Battle_Launch.h"
#include "audio/Audio_Manager.h"
#include "colony/Node_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Exception_handle.h"
#include "game/Game_Manager.h"
#include "core/Input_Manager.h"
#include "game/Ship_View.h"
#include "data/Game_Tables.h"
#include "events/Event_Builder.h"
#include "rooms/Room_Builder.h"
#include "rooms/Room_Manager.h"
#include "rooms/Room_Panels.h"
#include "game/Auto_Save.h"
#include "game/Dev_Keys.h"
#include "game/Game_Hud.h"
#include "game/Invariant_Check.h"
#include "platform/checks.h"
#include "game/Teach_play_View.h"
#include "starmap/Star_Map_Builder.h"
#include "ui/Title_Screen.h"
#include "ui/UI_Manager.h"

namespace {

// Made on the title screen and kept; a run that starts in the colony makes its own.
void ensure_archive_manager(platform::Scene& scene) {
    if (!ArchiveData_manager::Instance()) scene.create("ArchiveData_manager").add<ArchiveData_manager>();
}

}  // namespace

// The returned pointers are a convenience for callers that need the managers directly; the colony
// scene ignores them and reaches the managers by other means.
Colony_Managers build_colony_managers(platform::Scene& scene) {
    Colony_Managers managers;
    managers.nodes = &scene.create("Node_Manager").add<Node_Manager>();
    managers.game = &scene.create("Game_Manager").add<Game_Manager>();
    managers.tasks = &scene.create("Task_Manager").add<Task_Manager>();
    managers.stock = &scene.create("Storage_Manager").add<Storage_Manager>();
    managers.rooms = &scene.create("Room_Manager").add<Room_Manager>();
    return managers;
}

void build_main_scene(platform::Scene& scene) {
    auto& errors = scene.create("Exception_handle").add<Exception_handle>();
    ensure_archive_manager(scene);
    scene.create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
    build_sky_view(scene);
    // Must get the same layout that build_ship_view gets in the colony scene: the hull sprite is
    // derived from it, so a different layout would prepare a picture the colony does not use.
    paint_ship_ahead(scene, game_tables().layout);
    build_title_screen(scene, errors);
}

void build_game_scene(platform::Scene& scene, const Game_Scene_Options& options) {
    auto& errors = scene.create("Exception_handle").add<Exception_handle>();
    ensure_archive_manager(scene);
    build_ship_view(scene, game_tables().layout);
    build_colony_managers(scene);
    // The rooms object is kept because the star map and the events are both built onto it.
    platform::Game_Object& rooms = Build_Rooms(scene, game_tables().layout);
    Build_Star_Map(scene, rooms, game_tables().layout);
    scene.create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
    scene.create("Input_Manager").add<Input_Manager>();
    // Made before the HUD, which takes it by reference; the HUD in turn returns the canvas that
    // the panels, the battle field and the events below are attached to.
    auto& ui = scene.create("UI_Manager").add<UI_Manager>();
    platform::Canvas& canvas = build_game_hud(scene, ui);
    Build_Room_Panels(canvas.object(), ui);
    Build_Command_Panel(canvas.object(), ui, game_tables().layout);
    Build_Battle_Field(scene, canvas.object());
    Build_Battle_Transition_View(canvas.object());
    Build_Events(scene, canvas, rooms, {.running = options.events, .dev = options.dev});
    // Over the room panels it opens; under the settings window, the close prompt and
    // the error panel, which stay usable during the tour.
    if (options.tutorial) build_teach_play_panel(canvas, game_tables().teach_steps, options.autosave);
    finish_game_hud(canvas, errors);
    if (options.autosave) scene.create("Auto_Save").add<Auto_Save>();
    if (options.dev) scene.create("Dev_Keys").add<Dev_Keys>();
    if (options.dev) Build_Attack_Test_View(canvas.object());
    // The test is for presence, not for the number: a battle value of 0 still launches, and only
    // an empty optional skips it.
    if (options.battle) scene.create("Battle_Launch").add<Battle_Launch>(*options.battle);
    if (options.test_battle) scene.create("Test_Battle_Launch").add<Test_Battle_Launch>(*options.test_battle);
    // Last, so that it sees each frame's work done.
    if constexpr (platform::checking_build) scene.create("Invariant_Check").add<Invariant_Check>();
}

// The options are captured by value, because the scene function runs after this call has returned
// and again on each later load of "Game".
void register_game_scenes(platform::Engine& engine, Game_Scene_Options options) {
    Register_Draw_Layers();
    engine.register_scene("Main", build_main_scene);
    engine.register_scene("Game", [options](platform::Scene& scene) { build_game_scene(scene, options); });
}
