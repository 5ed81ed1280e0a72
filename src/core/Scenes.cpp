/*
 * Fills a scene for the title screen or for the colony, and registers both builders with the
 * engine by name. Both make the error handler first, then the managers and the sky, and end with
 * the user interface, which is given the error handler. References taken along the way are used
 * after further objects are created, so the scene must keep its components where they are.
 */
#include "core/Scenes.h"

#include "art/backdrop_art.h"
#include "art/ship_art.h"
#include "audio/Audio_Manager.h"
#include "colony/Node_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/BackGround_Control.h"
#include "core/Exception_handle.h"
#include "core/Game_Manager.h"
#include "core/Input_Manager.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "data/Game_Tables.h"
#include "ui/Game_Hud.h"
#include "ui/Title_Screen.h"
#include "ui/UI_Manager.h"

namespace {

// Made on the title screen and kept; a run that starts in the colony makes its own.
void ensure_archive_manager(platform::Scene& scene) {
    // Both builders call this; the Instance() test keeps a second manager from being made when the
    // title screen's is still there.
    if (!ArchiveData_manager::Instance()) scene.create("ArchiveData_manager").add<ArchiveData_manager>();
}

// The camera and the starry sky turning behind everything; both scenes have them.
void build_sky(platform::Scene& scene) {
    auto& camera = scene.create("Main Camera").add<platform::Camera>();
    camera.orthographic_size = Game_Manager::camera_size;
    auto& sky = scene.create("BackGround").add<BackGround_Control>();
    auto& sprites = scene.engine().sprites();
    const auto layer = [&](const char* name, art::Backdrop_Layer kind, int order) {
        // The layers hang under the BackGround object and share one sorting layer, so
        // order_in_layer, 0 to 4, settles how they stack.
        auto& renderer = scene.create(name, &sky.object()).add<platform::Sprite_Renderer>(art::backdrop_sprite(sprites, kind));
        renderer.sorting_layer = platform::Sorting_Layer::Background;
        renderer.order_in_layer = order;
        return &renderer.object();
    };
    sky.Sky_1 = layer("Sky_1", art::Backdrop_Layer::Sky_1, 0);
    sky.Sky_2 = layer("Sky_2", art::Backdrop_Layer::Sky_2, 1);
    sky.Sky_3 = layer("Sky_3", art::Backdrop_Layer::Sky_3, 2);
    sky.start_1 = layer("start_1", art::Backdrop_Layer::start_1, 3);
    sky.start_2 = layer("start_2", art::Backdrop_Layer::start_2, 4);
}

void build_ship(platform::Scene& scene) {
    auto& hull = scene.create("Ship").add<platform::Sprite_Renderer>(
        art::ship_sprite(scene.engine().sprites(), art::default_ship_layout()));
    hull.sorting_layer = platform::Sorting_Layer::Ship;
}

}  // namespace

void build_main_scene(platform::Scene& scene) {
    auto& errors = scene.create("Exception_handle").add<Exception_handle>();
    ensure_archive_manager(scene);
    scene.create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
    build_sky(scene);
    build_title_screen(scene, errors);
}

void build_game_scene(platform::Scene& scene) {
    auto& errors = scene.create("Exception_handle").add<Exception_handle>();
    ensure_archive_manager(scene);
    scene.create("Node_Manager").add<Node_Manager>();
    scene.create("Game_Manager").add<Game_Manager>();
    scene.create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
    scene.create("Input_Manager").add<Input_Manager>();
    auto& ui = scene.create("UI_Manager").add<UI_Manager>();
    build_sky(scene);
    build_ship(scene);
    // build_game_hud() returns the canvas that finish_game_hud() needs, so this order is fixed,
    // and the UI_Manager has to exist before both.
    platform::Canvas& canvas = build_game_hud(scene, ui);
    finish_game_hud(canvas, errors);
}

void register_game_scenes(platform::Engine& engine) {
    // The two names are the ones --scene accepts in Launch_Options.cpp.
    engine.register_scene("Main", build_main_scene);
    engine.register_scene("Game", build_game_scene);
}
