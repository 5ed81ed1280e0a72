/*
 * Clicks the speed button on the canvas and checks time scale, text, icon and sound together.
 * SetUp routes audio to a recorder, boots the scene and clears the record, so that only later
 * sounds count. The tests switch speed both by click and by change_Game_speed, which updates the
 * button without playing a sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game_Manager.h"
#include "platform/widgets/widgets.h"
#include "support/Game_Scene_Fixture.h"
#include "support/Recording_Output.h"

namespace {

using Names = std::vector<std::string>;

class SpeedButtonTest : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        engine->audio().set_output(&output);
        boot();
        game = Game_Manager::Instance();
        canvas = engine->scene().find<platform::Canvas>();
        canvas->reads_engine_input = false;
        // Two different ids, used here only to tell the icons apart. They are set after boot, so
        // icon() is worth checking only once the speed has been changed again.
        game->one_speed_sprite = 11;
        game->two_speed_sprite = 22;
        output.plays.clear();
    }
    void press_speed() { canvas->press(platform::rect_of(*canvas->find("Speed_btn")).center()); }
    platform::Sprite_Id icon() const { return game->speed_icon->sprite; }

    Recording_Output output;
    Game_Manager* game = nullptr;
    platform::Canvas* canvas = nullptr;
};

TEST_F(SpeedButtonTest, SwitchesOneAndTwoWithItsSoundAndIcon) {
    EXPECT_EQ(game->speed_text->text, "1x");
    press_speed();
    EXPECT_FLOAT_EQ(engine->time_scale(), 2);
    EXPECT_EQ(icon(), 22);
    EXPECT_EQ(game->speed_text->text, "2x");
    press_speed();
    EXPECT_FLOAT_EQ(engine->time_scale(), 1);
    EXPECT_EQ(icon(), 11);
    EXPECT_EQ(game->speed_text->text, "1x");
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用", "UI_大按钮通用"}));
}

TEST_F(SpeedButtonTest, SilentWhilePausedAndSoundOnlyAtAnOddSpeed) {
    game->change_Game_speed(0);
    press_speed();
    EXPECT_FLOAT_EQ(engine->time_scale(), 0);
    EXPECT_TRUE(output.plays.empty()) << "not even its sound while the settings have the game paused";

    // Speed 3 is neither of the button's two, so the click sounds but leaves the time scale alone.
    game->change_Game_speed(3);
    press_speed();
    EXPECT_FLOAT_EQ(engine->time_scale(), 3);
    EXPECT_EQ(output.take(), (Names{"UI_大按钮通用"}));

    game->change_Game_speed(2);
    EXPECT_EQ(icon(), 22);
    EXPECT_TRUE(output.plays.empty());
}

// The settings window pauses the colony: the button says so, and shows the speed again after.
TEST_F(SpeedButtonTest, ShowsThePauseWhilePaused) {
    // Starts from 2x, so that the end of the pause is seen to bring back 2x and its icon, not the
    // 1x of a fresh scene.
    press_speed();
    game->change_Game_speed(0);
    EXPECT_EQ(game->speed_text->text, "暂停");
    game->change_Game_speed(2);
    EXPECT_EQ(game->speed_text->text, "2x");
    EXPECT_EQ(icon(), 22);
}

}  // namespace
