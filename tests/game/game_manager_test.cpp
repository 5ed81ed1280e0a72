/*
 * Checks the game clock, the stop flag, the speed setting and the item lookup of Game_Manager
 * inside a loaded Game scene. SetUp loads the scene and runs a zero-length step, so the manager
 * has started before a test uses its pointer. Tests then drive time with engine->step and read the
 * public fields back. The last two store an archive, load the scene again and ask Instance for the
 * manager anew instead of using game.
 */
#include <gtest/gtest.h>

#include "core/ArchiveData_manager.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "platform/engine.h"
#include "support/Game_Scene_Fixture.h"

namespace {

struct Stop_Listener {
    std::vector<bool> seen;
    void on(bool stopped) { seen.push_back(stopped); }
};

class GameManagerTest : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        engine->load_scene_now("Game");
        engine->step(0);  // runs every start without advancing the clock
        game = Game_Manager::Instance();
    }
    Game_Manager* game = nullptr;
};

TEST_F(GameManagerTest, ClockStandsStillWhileStoppedOrAtSpeedZero) {
    engine->step(1);
    EXPECT_FLOAT_EQ(game->Cur_Game_time, 1);
    game->Stop_Game();
    engine->step(1);
    EXPECT_FLOAT_EQ(game->Cur_Game_time, 1);
    game->UnStop_Game();
    game->change_Game_speed(0);
    engine->step(1);
    EXPECT_FLOAT_EQ(game->Cur_Game_time, 1);
    // One real second at speed 2 adds two game seconds, so the clock goes from 1 to 3; the seconds
    // spent stopped and at speed 0 are not made up.
    game->change_Game_speed(2);
    engine->step(1);
    EXPECT_FLOAT_EQ(game->Cur_Game_time, 3);
}

TEST_F(GameManagerTest, LongFrameMakesOneClipWithoutCatchUp) {
    engine->step(100);  // two and a half gaps in one frame
    EXPECT_FLOAT_EQ(game->last_time_clip, 100);
    // The next clip counts from 100, not from the passed marks at 40 and 80: at 139 only 39
    // seconds have gone by, at 140 the full 40.
    engine->step(39);
    EXPECT_FLOAT_EQ(game->last_time_clip, 100);
    engine->step(1);
    EXPECT_FLOAT_EQ(game->last_time_clip, 140);
}

TEST_F(GameManagerTest, StopRaisesStopRoomBothWays) {
    Stop_Listener listener;
    EventManager::instatnce().AddEvent("Stop_room", Event_Listener<bool>::of(&listener, &Stop_Listener::on));
    game->Stop_Game();
    EXPECT_TRUE(game->game_stop);
    EXPECT_FLOAT_EQ(engine->time_scale(), 1) << "stopping leaves the time scale alone";
    game->UnStop_Game();
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
}

TEST_F(GameManagerTest, SpeedButtonSwitchesOneAndTwoOnly) {
    game->Click_Game_speed_btn();
    EXPECT_FLOAT_EQ(game->Cur_Game_Speed, 2);
    EXPECT_FLOAT_EQ(engine->time_scale(), 2);
    game->Click_Game_speed_btn();
    EXPECT_FLOAT_EQ(engine->time_scale(), 1);

    game->change_Game_speed(0);
    game->Click_Game_speed_btn();
    EXPECT_FLOAT_EQ(engine->time_scale(), 0) << "does nothing at speed 0";

    // Field and time scale are set directly to a speed that is neither 1 nor 2, to show that the
    // button leaves both as they are.
    game->Cur_Game_Speed = 3;
    engine->set_time_scale(3);
    game->Click_Game_speed_btn();
    EXPECT_FLOAT_EQ(game->Cur_Game_Speed, 3);
    EXPECT_FLOAT_EQ(engine->time_scale(), 3);
}

TEST_F(GameManagerTest, SecondManagerObjectRemovesItself) {
    auto& second = engine->scene().create("Game_Manager 2").add<Game_Manager>();
    EXPECT_EQ(Game_Manager::Instance(), game);
    EXPECT_TRUE(second.object().is_destroyed());
}

}  // namespace

TEST_F(GameManagerTest, ItemLookupFindsTableRowsAndZeroForNone) {
    const Material_Data can = game->Get_Material_data(Material_type::素罐头);
    EXPECT_EQ(can.material_Type, Material_type::素罐头);
    EXPECT_GT(can.Weight, 0);
    EXPECT_EQ(game->Get_Material_data(Material_type::Null), Material_Data{});
}

TEST_F(GameManagerTest, ClockStartsFromTheSavedArchive) {
    AchiveData saved;
    saved.Game_time = 123;
    saved.last_time_clip = 120;
    ArchiveData_manager::Instance()->Save_Data(saved);
    engine->load_scene_now("Game");
    engine->step(0);
    EXPECT_FLOAT_EQ(Game_Manager::Instance()->Cur_Game_time, 123);
    EXPECT_FLOAT_EQ(Game_Manager::Instance()->last_time_clip, 120);
}

// A float clock stood still after about 145 game hours; cats must go on ageing.
TEST_F(GameManagerTest, ClockResumedAfterHundredsOfHoursStillAgesOneClipPer40Seconds) {
    for (const double hours : {200.0, 1000.0}) {
        SCOPED_TRACE(hours);
        AchiveData saved;
        // 200 hours are 720000 s, where neighbouring floats lie 0.0625 apart, so adding 1/60 s
        // (about 0.0167) to a float would round back to the same value.
        saved.Game_time = hours * 3600;
        saved.last_time_clip = saved.Game_time;
        ArchiveData_manager::Instance()->Save_Data(saved);
        engine->load_scene_now("Game");
        engine->step(0);
        Game_Manager* resumed = Game_Manager::Instance();
        std::vector<int> clip_frames;
        double last_clip = resumed->last_time_clip;
        for (int frame = 1; frame <= 60 * 90; ++frame) {
            engine->step(1.0f / 60);
            if (resumed->last_time_clip != last_clip) {
                clip_frames.push_back(frame);
                last_clip = resumed->last_time_clip;
            }
        }
        EXPECT_NEAR(resumed->Cur_Game_time - saved.Game_time, 90.0, 1e-3);
        // 90 seconds hold two clips, at 40 s and 80 s, which at 60 frames a second are frames 2400
        // and 4800. The slack of a frame or two allows for rounding in the added 1/60 steps.
        ASSERT_EQ(clip_frames.size(), 2u);
        EXPECT_NEAR(clip_frames[0], 2400, 1);
        EXPECT_NEAR(clip_frames[1], 4800, 2);
    }
}
