// The meteor breach on the real colony: its workers, its win, its loss, the event
// task that calls them, and the test hook's end of it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "events/Event_panel.h"
#include "scenarios/events/Meteor_Scene.h"

namespace {

// Plays breaches from the strike to their outcome on a booted colony. A test strikes, steps the
// engine until workers stand at the stone, then often writes the repair progress by hand so that
// the end comes soon. The outcome is read from several places that must agree: the director's
// event flags, the stone's picture and progress, the ship's speed and the task manager's event
// record.
class MeteorTest : public Meteor_Scene {};

// The rate of n level-0 workers: 1 + 0.2 n a second, over 1000.
TEST_F(MeteorTest, WorkersBreakTheMeteorAtTheirRateAndThePictureSkipsTheHalf) {
    for (const size_t n : {1u, 2u, 3u}) {
        SCOPED_TRACE(n);
        // Each worker count needs its own colony. The framework has already run SetUp before the
        // body and runs TearDown after it, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        boot_quiet();
        game().dont_sleep = true;
        only_producers(n);
        // Plain level-0 workers: no gene adds to their work.
        const Cat_Data plain;
        for (size_t i = 0; i < n; ++i) {
            Cat_Data& data = game().All_Cat[i]->Data;
            data.All_Work_effective_Base = plain.All_Work_effective_Base;
            data.Creat_effective_Base = plain.Creat_effective_Base;
            data.lingqiao_value_Base = plain.lingqiao_value_Base;
            ASSERT_EQ(data.Cur_lv, 0);
        }
        strike();
        ASSERT_TRUE(run_until([&] { return stone().Worker_Count() == static_cast<int>(n); }, 300, 0.1));
        // The first cats to arrive may have worked while the others were still walking; clearing
        // the progress starts the timing with the full crew.
        stone().Cur_fix_slider = 0;
        // One worker gives 1000 / 1.2, about 833 seconds; two give 714 and three 625. The limit of
        // 2000 in the loop just stops a run that is not won.
        const double expected = 1000 / (1 + 0.2 * static_cast<double>(n));
        double elapsed = 0;
        bool half_seen = false;
        while (director().On_Event_task && elapsed < 2000) {
            engine->step(platform::headless::frame_time);
            elapsed += platform::headless::frame_time;
            // The winning step can hide the stone, so its picture is checked only while it is up.
            if (!stone().Is_Shown()) break;
            const bool before_half = stone().Cur_fix_slider < stone().half_slider;
            EXPECT_EQ(stone().Stone_icon->sprite, before_half ? stone().all_stone : stone().samll_stone);
            half_seen |= stone().Stone_icon->sprite == stone().half_stone;
        }
        EXPECT_FALSE(half_seen);
        EXPECT_FALSE(director().On_Event_task) << "won";
        // The progress is a float summed over some 50,000 frames: it drifts by a few tenths of a second.
        EXPECT_NEAR(elapsed, expected, 0.5);
    }
}

TEST_F(MeteorTest, AWonBreachRestoresTheSpeedAndItsRewardStaysInStorage) {
    boot_quiet();
    ASSERT_FLOAT_EQ(speed(), 1);
    const int machines = stock_of(Material_type::像机器的东西), metal = stock_of(Material_type::类金属);
    strike();
    EXPECT_FLOAT_EQ(speed(), 0.5f);
    ASSERT_TRUE(run_until([&] { return stone().Worker_Count() > 0; }, 300, 0.1));
    // One short of the maximum, so the workers finish the repair themselves and the win comes out
    // of the running game.
    stone().Cur_fix_slider = stone().Max_fix_slider - 1;
    ASSERT_TRUE(run_until([&] { return !director().On_Event_task; }, 30, 0.1));
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_FALSE(director().Holl_event);
    EXPECT_FALSE(tasks().Event_Task);
    EXPECT_EQ(stock_of(Material_type::像机器的东西), machines + 30);
    EXPECT_EQ(stock_of(Material_type::类金属), metal + 30);
    run_game_seconds(8);
    const Event_panel& panel = *director().panel;
    ASSERT_TRUE(panel.complite_part->active_self()) << "the reward card";
    // The reward has two kinds of material, so the first two slots are on and the rest off.
    for (size_t i = 0; i < panel.Reward_list.size(); ++i)
        EXPECT_EQ(panel.Reward_list[i]->object().active_self(), i < 2) << "slot " << i;
    // An hour on, no hauler has carried the reward back out (the hole's haul is not asked for).
    run_game_seconds(3600);
    EXPECT_EQ(tasks().Fetches_Under_Way(item(Material_type::类金属), &stone()), 0);
    EXPECT_EQ(loose_metal(), 0);
    // A lower bound, not an equality: the colony has run for another hour, and what matters is
    // that the rewarded 30 did not leave storage.
    EXPECT_GE(stock_of(Material_type::类金属), metal + 30);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeteorTest, EachOfTheThreeWinSoundsPlays) {
    boot_quiet();
    Audio_Manager& audio = *Audio_Manager::Instance();
    std::set<int> heard;
    // If the three sounds are drawn evenly, forty wins miss one of them with a chance of about 3 ×
    // (2/3)^40, well under one in a million.
    for (int win = 0; win < 40; ++win) {
        strike();
        stone().Complite_Work();
        for (int k = 1; k <= 3; ++k)
            if (audio.temp_clip == audio.Find_Clip(Audio_Type::UI, "UI_生产物品落出" + std::to_string(k))) heard.insert(k);
    }
    EXPECT_EQ(heard, (std::set<int>{1, 2, 3}));
}

TEST_F(MeteorTest, ALostBreachLeavesAHoleTheShipSlowAndTheNeedListOpen) {
    boot_quiet();
    lose();
    EXPECT_FALSE(director().On_Event_task);
    EXPECT_TRUE(stone().On_Holl_state);
    EXPECT_EQ(stone().Stone_icon->sprite, stone().Holl);
    EXPECT_FLOAT_EQ(speed(), 0.5f);
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
    EXPECT_FALSE(tasks().Event_Task);
    run_game_seconds(1.5);
    EXPECT_EQ(director().panel->End_title->text, "失败:");
    // No meteor while the hole is open, whatever the cool-down says.
    for (int i = 0; i < 70; ++i) {
        // Clearing the cool-down each round means it cannot be what keeps the meteor away;
        // End_Event then clears the drawn event before the next round.
        director().stone_gap_count = 0;
        director().Random_Event();
        EXPECT_NE(director().Cur_event, Event_type::陨石穿洞);
        director().End_Event();
    }
    director().Test_Event("陨石穿洞");
    EXPECT_EQ(director().Cur_event, Event_type::Null) << "the hook's meteor is refused too";
    EXPECT_TRUE(stone().On_Holl_state);
    EXPECT_FLOAT_EQ(speed(), 0.5f);
}

TEST_F(MeteorTest, ABreachLostWhileTheColonyIsStoppedOpensItsListWhenItRuns) {
    boot_quiet();
    only_producers(0);
    // Without producers nobody mends the stone, and the countdown is short enough to run out in
    // the one second stepped below.
    strike(0.5f);
    game().Stop_Game();
    run_game_seconds(1);
    ASSERT_TRUE(director().Holl_event) << "the countdown runs while the colony is stopped";
    EXPECT_NE(ui().Cur_panel, Panel_name::stone);
    game().UnStop_Game();
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
}

// The event task stays with event mode: workers come, but no cat holds the record.
TEST_F(MeteorTest, TheEventTaskOutlivesItsWorkersWhileOtherWorkGoesOn) {
    boot_quiet();
    game().dont_sleep = true;
    strike();
    Task_data* event_task = tasks().Event_Tasl_Data;
    ASSERT_TRUE(event_task);
    ASSERT_TRUE(run_until([&] { return stone().Worker_Count() == 3; }, 300, 0.1));
    EXPECT_TRUE(tasks().Event_Task);
    EXPECT_EQ(tasks().Event_Tasl_Data, event_task);
    for (const Cat_Control* cat : game().All_Cat) EXPECT_NE(cat->Cur_Task, event_task);
    // A fourth cat sent with the record itself to the full room turns back and leaves it be.
    Cat_Control* fourth = nullptr;
    for (Cat_Control* cat : game().All_Cat)
        if (!stone().Has_Worker(cat)) fourth = cat;
    ASSERT_TRUE(fourth);
    // The cat drops its own work first, so the event record is the task it sets out with.
    fourth->Cancle_Cur_Work(false);
    fourth->Set_Task(event_task);
    run_game_seconds(1);
    EXPECT_NE(fourth->Cur_Task, event_task);
    EXPECT_TRUE(tasks().Event_Task);
    EXPECT_EQ(tasks().Event_Tasl_Data, event_task);
    EXPECT_TRUE(tasks().RunTask_pool.contains(event_task));
    EXPECT_EQ(stone().Worker_Count(), 3);
    // Hauling goes on meanwhile: a loose item is brought to storage.
    const int vegetables = stock_of(Material_type::像菜的东西);
    game().Spawn_abanden_Item(item(Material_type::像菜的东西), {0, -4.6f, 0}, 1);
    ASSERT_TRUE(run_until([&] { return stock_of(Material_type::像菜的东西) > vegetables; }, 120));
    EXPECT_TRUE(director().On_Event_task);
    // Progress at the maximum is enough for a win on the next frame, with the crew still in the
    // room.
    stone().Cur_fix_slider = stone().Max_fix_slider;
    engine->step(platform::headless::frame_time);
    EXPECT_FALSE(tasks().Event_Task) << "won: event mode ends";
    EXPECT_EQ(tasks().Event_Tasl_Data, nullptr);
}

TEST_F(MeteorTest, TheHookEndsARunningMeteorWithoutAHole) {
    boot_quiet();
    strike();
    ASSERT_TRUE(run_until([&] { return stone().Worker_Count() > 0; }, 300, 0.1));
    // Progress well above zero, so that the reset checked below can be seen.
    stone().Cur_fix_slider = 300;
    director().Test_Event("干劲来了");
    EXPECT_EQ(director().Cur_event, Event_type::干劲来了);
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_FALSE(director().Holl_event);
    EXPECT_FALSE(stone().On_Holl_state);
    EXPECT_FALSE(stone().Is_Shown());
    EXPECT_FALSE(tasks().Event_Task);
    EXPECT_EQ(stone().Cur_fix_slider, 0) << "the next breach starts from nothing";
    EXPECT_EQ(stone().Worker_Count(), 0);
    // A second test meteor after another: the speed drops once, not twice.
    strike();
    // The first strike takes the speed from 1 to 0.5; halving it again would leave 0.25.
    strike();
    EXPECT_FLOAT_EQ(speed(), 0.5f);
    EXPECT_EQ(director().stone_gap_count, event_manager::test_stone_gap_count);
}

TEST_F(MeteorTest, ASaveMidBreachReloadsSlowedWithItsProgressAndIsWon) {
    boot_quiet();
    game().dont_sleep = true;
    strike();
    ASSERT_TRUE(run_until([&] { return stone().Worker_Count() > 0; }, 300, 0.1));
    stone().Cur_fix_slider = 600;
    const float left = director().Cur_event_slider;
    save_and_reload();
    // Set again for the reloaded colony, so that its cats stay awake through the long run to the
    // win.
    game().dont_sleep = true;
    EXPECT_EQ(director().Cur_event, Event_type::陨石穿洞);
    EXPECT_NEAR(director().Cur_event_slider, left, 1);
    EXPECT_FLOAT_EQ(stone().Cur_fix_slider, 600);
    EXPECT_FLOAT_EQ(speed(), 0.5f);
    EXPECT_EQ(stone().Stone_icon->sprite, stone().samll_stone) << "past the half, small";
    // From 600 of 1000, even a single plain level-0 worker needs only 400 / 1.2, about 333
    // seconds, so 1000 leaves time for the walk back.
    ASSERT_TRUE(run_until([&] { return !director().On_Event_task; }, 1000));
    EXPECT_FALSE(director().Holl_event) << "won";
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
