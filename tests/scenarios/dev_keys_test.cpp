// The developer keys on the real colony: only a --dev window has them; each key
// reaches the operation no control of the game reaches.
#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Node_Manager.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "data/Game_Tables.h"
#include "game/Dev_Keys.h"
#include "game/Game_Manager.h"
#include "platform/camera.h"
#include "support/Game_Scene_Fixture.h"

namespace {

// Taps the developer keys on a booted colony and checks what they change in the game's shared
// managers. Boot has to come first, because it registers the scenes with or without the dev flag
// before the colony is entered. Tap_Key then aims the pointer at a world point and sends the key
// through the same input the player uses. The tests read the outcome from the egg lists, the cats'
// work bonus, the sleep switch and the path line.
class DevKeys : public Game_Scene_Fixture {
protected:
    void Boot(bool dev) {
        register_game_scenes(*engine, {.dev = dev});
        boot();
    }
    // The pointer moves before the press because some keys act where it stands. Press and release
    // get a frame each, so a second tap of the same key counts as a new press.
    void Tap_Key(platform::Key key, platform::Vec3 at = {}) {
        const auto* camera = engine->scene().find<platform::Camera>();
        engine->input().move_pointer(camera->world_to_screen(at.xy()));
        engine->input().press_key(key);
        engine->step(platform::headless::frame_time);
        engine->input().release_key(key);
        engine->step(platform::headless::frame_time);
    }
};

TEST_F(DevKeys, OnlyADevWindowHasThem) {
    Boot(false);
    EXPECT_EQ(engine->scene().find<Dev_Keys>(), nullptr);
    Tap_Key(platform::Key::s);
    EXPECT_FALSE(Game_Manager::Instance()->dont_sleep);
}

TEST_F(DevKeys, SpawnBonusAndNoSleep) {
    Boot(true);
    Game_Manager& game = *Game_Manager::Instance();
    const Ship_Layout& layout = game_tables().layout;

    // Both counts are compared by difference, so the test does not depend on what the colony
    // starts with.
    const size_t eggs = Storage_Manager::Instance()->Game_All_Egg.size();
    const size_t loose = Task_Manager::Instance()->All_Abanden_Item.size();
    Tap_Key(platform::Key::e, layout.Ship_door);
    EXPECT_EQ(Storage_Manager::Instance()->Game_All_Egg.size(), eggs + 1);
    ASSERT_EQ(Task_Manager::Instance()->All_Abanden_Item.size(), loose + 1);
    const Abanden_Item* egg = Task_Manager::Instance()->All_Abanden_Item.back();
    EXPECT_EQ(egg->Data.material_Type, Material_type::卵);
    EXPECT_NEAR(egg->object().position().x, layout.Ship_door.x, 0.05f) << "at the pointer";

    // Four taps walk the bonus through 1, 2 and 5 and back to 0, for the whole roster each time.
    for (const int bonus : {1, 2, 5, 0}) {
        Tap_Key(platform::Key::w);
        for (const Cat_Control* cat : game.All_Cat) EXPECT_EQ(cat->Data.All_Work_effective_Base.Value_add, bonus);
    }
    Tap_Key(platform::Key::s);
    EXPECT_TRUE(game.dont_sleep);
    Tap_Key(platform::Key::s);
    EXPECT_FALSE(game.dont_sleep);
}

// P marks the start, P again the end and draws the walkable path, a third P clears it.
TEST_F(DevKeys, PathTestDrawsTheWayBetweenTwoMarks) {
    Boot(true);
    const Ship_Layout& layout = game_tables().layout;
    ASSERT_FALSE(layout.level_1.empty() || layout.level_2.empty());
    const platform::Vec3 from = layout.level_1.front().position, to = layout.level_2.back().position;
    Tap_Key(platform::Key::p, from);
    Tap_Key(platform::Key::p, to);
    const Node_Manager& nodes = *Node_Manager::Instance();
    ASSERT_NE(nodes.lineRenderer, nullptr);
    EXPECT_TRUE(nodes.lineRenderer->enabled);
    EXPECT_EQ(nodes.start_level, 1);
    EXPECT_EQ(nodes.end_level, 2);
    const auto& points = nodes.lineRenderer->points;
    // Two marks alone would give two points, so a third proves that the path bends somewhere
    // between the decks.
    ASSERT_GE(points.size(), 3u) << "a change of decks goes by the staircase";
    EXPECT_LT(platform::flat_distance(points.front(), from), 0.05f);
    EXPECT_LT(platform::flat_distance(points.back(), to), 0.05f);
    Tap_Key(platform::Key::p);
    EXPECT_FALSE(nodes.lineRenderer->enabled);
}

}  // namespace
