/*
 * Turns developer key presses, polled once a frame in update, into calls on the node manager and
 * the game. Keys that need a place first have the pointer's screen position turned into a world
 * point by the scene's camera. The path test and the work bonus remember their stage between
 * presses, while the no-sleep switch reads its state from the game.
 */
#include "game/Dev_Keys.h"

#include <cmath>
#include <string>

#include "colony/Node_Manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"

// Edges count as inside, and the first matching zone in table order wins where two touch or
// overlap. A zone centred at y 4 with height 2 takes y 3 to 5. Depth is ignored.
int Deck_At(platform::Vec3 point) {
    for (const Layout_Trigger& zone : game_tables().layout.level_trigger)
        if (std::abs(point.x - zone.center.x) <= zone.size.x / 2 && std::abs(point.y - zone.center.y) <= zone.size.y / 2)
            return zone.level;
    return 1;
}

// With no camera it returns false and leaves `world` unset, so callers must test the result before
// reading the point.
bool Dev_Keys::Pointer_World(platform::Vec3& world) {
    const auto* camera = scene().find<platform::Camera>();
    if (!camera) return false;
    const platform::Vec2 at = camera->screen_to_world(scene().engine().input().pointer_position());
    world = {at.x, at.y, 0};
    return true;
}

void Dev_Keys::update() {
    const platform::Input& input = scene().engine().input();
    // Most frames press none of the keys: only then is the scene searched for a field being typed in.
    bool pressed = input.key_down(platform::Key::p) || input.key_down(platform::Key::w) || input.key_down(platform::Key::s);
    for (const Spawn_Key& spawn : spawn_keys) pressed = pressed || input.key_down(spawn.key);
    if (!pressed) return;
    if (const auto* canvas = scene().find<platform::Canvas>(); canvas && canvas->focused_field()) return;
    platform::Vec3 world;
    if (input.key_down(platform::Key::p) && Pointer_World(world)) Path_Point(world);
    if (input.key_down(platform::Key::w)) Next_Work_Bonus();
    if (input.key_down(platform::Key::s)) Toggle_No_Sleep();
    for (const Spawn_Key& spawn : spawn_keys)
        if (input.key_down(spawn.key) && Pointer_World(world))
            if (auto* game = Game_Manager::Instance()) game->Spawn_abanden_Item_tast(spawn.item, world);
}

void Dev_Keys::Path_Point(platform::Vec3 world) {
    auto* nodes = Node_Manager::Instance();
    if (!nodes) return;
    switch (path_marks) {
        case 0:
            nodes->start_point = world;
            nodes->start_level = Deck_At(world);
            path_marks = 1;
            break;
        case 1:
            nodes->end_point = world;
            nodes->end_level = Deck_At(world);
            // A failed search still moves on to stage 2, so the next press clears the marks and
            // the one after sets a new start.
            if (!nodes->Text_path()) platform::log_info("Text_path: no path");
            path_marks = 2;
            break;
        default:
            nodes->Hide_Text_path();
            path_marks = 0;
            break;
    }
}

void Dev_Keys::Next_Work_Bonus() {
    // Steps before reading: from index 0 the first press gives 1, then 2, 5, and (3 + 1) % 4 = 0
    // brings back bonus 0.
    work_bonus_index = (work_bonus_index + 1) % static_cast<int>(work_bonus_steps.size());
    const int bonus = work_bonus_steps[static_cast<size_t>(work_bonus_index)];
    if (auto* game = Game_Manager::Instance()) game->Change_Wrok_effecty(bonus);
    platform::log_info("Change_Wrok_effecty " + std::to_string(bonus));
}

void Dev_Keys::Toggle_No_Sleep() {
    auto* game = Game_Manager::Instance();
    if (!game) return;
    game->infine_power(!game->dont_sleep);
    platform::log_info(std::string("infine_power ") + (game->dont_sleep ? "on" : "off"));
}
