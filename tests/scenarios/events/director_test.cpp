// The director's timing, its draw and its test hook, on the real colony.
#include <gtest/gtest.h>

#include <map>

#include "colony/Cat_Control.h"
#include "scenarios/events/Event_Scene.h"
#include "events/Event_panel.h"

namespace {

// Checks when the director starts an event, which one it draws and what its test hook accepts.
// Most tests boot with the draws off and call Random_Event, Test_Event or End_Event themselves, so
// that one event at a time is under their control. Two leave the boot as it is, to watch the
// director start an event on its own clock or, switched off, start none.
class DirectorTest : public Event_Scene {};

TEST_F(DirectorTest, AnEventStartsOnlyOnceTheGapIsStrictlyExceeded) {
    boot();
    event_manager& events = director();
    events.Event_Gap_Time = 300;
    events.Last_Event_time = 0;
    game().Stop_Game();
    // The clock is set while the colony is stopped, so the first step leaves it at exactly 300,
    // and 300 - 0 is not more than 300. After UnStop_Game a single frame carries it past the gap.
    game().Cur_Game_time = 300.0;
    engine->step(platform::headless::frame_time);
    EXPECT_FALSE(events.On_Event_task) << "a gap of 300 has not passed at clock 300";
    game().UnStop_Game();
    engine->step(platform::headless::frame_time);
    EXPECT_TRUE(events.On_Event_task);
    EXPECT_NE(events.Cur_event, Event_type::Null);
    EXPECT_DOUBLE_EQ(events.Last_Event_time, game().Cur_Game_time);
    EXPECT_GE(events.Event_Gap_Time, events.Event_Gap_Range.x) << "a new gap is drawn";
    EXPECT_LE(events.Event_Gap_Time, events.Event_Gap_Range.y);
}

TEST_F(DirectorTest, EachOfTheSevenIsDrawnAboutOnceInSevenAndNeverNull) {
    event_manager& events = boot_quiet();
    std::map<Event_type, int> drawn;
    constexpr int draws = 700;
    for (int i = 0; i < draws; ++i) {
        events.stone_gap_count = 0;  // no cool-down: the meteor is in every draw
        events.Random_Event();
        ASSERT_TRUE(events.On_Event_task) << "every draw starts an event";
        ++drawn[events.Cur_event];
        events.End_Event();
    }
    EXPECT_EQ(drawn.count(Event_type::Null), 0u);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_GT(drawn[Event_type::电磁干扰], 0) << "the last entry before Null is drawn with the meteor in the list";
    // 700 draws over seven events give 100 each, so a count from 65 to 135 passes.
    for (const auto& [type, count] : drawn) EXPECT_NEAR(count, draws / 7, 35) << enum_name(type);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DirectorTest, TheCountdownRunsWhileTheColonyIsStoppedAndEndsWithTheClosingCard) {
    event_manager& events = boot_quiet();
    events.Test_Event("菜物大丰收");
    game().Stop_Game();
    const float left = events.Cur_event_slider;
    engine->step(platform::headless::frame_time);
    // Only the colony clock stands still here; the event's own countdown still loses one frame.
    EXPECT_NEAR(events.Cur_event_slider, left - platform::headless::frame_time, 1e-4);
    events.Cur_event_slider = 0.01f;
    engine->step(platform::headless::frame_time);
    EXPECT_FALSE(events.On_Event_task);
    EXPECT_EQ(events.Cur_event, Event_type::Null);
    EXPECT_DOUBLE_EQ(events.Last_Event_time, game().Cur_Game_time) << "the next gap counts from the end";
}

TEST_F(DirectorTest, TheHookIgnoresTextThatNamesNoEventAndRefusesNull) {
    event_manager& events = boot_quiet();
    // A count above 0 shows whether refused text touches the cool-down. The three real events
    // further down then take it from 2 to 1 to 0, and the third must not push it below.
    events.stone_gap_count = 2;
    for (const char* text : {"abc", "Null", ""}) {
        SCOPED_TRACE(text);
        events.Test_Event(text);
        EXPECT_FALSE(events.On_Event_task);
        EXPECT_EQ(events.Cur_event, Event_type::Null);
        EXPECT_EQ(events.stone_gap_count, 2);
    }
    events.Test_Event("干劲来了");
    events.Test_Event("电磁干扰");
    events.Test_Event("外星瘟疫");
    EXPECT_EQ(events.stone_gap_count, 0) << "the count stops at 0";
    EXPECT_EQ(events.Cur_event, Event_type::外星瘟疫);
}

TEST_F(DirectorTest, TheHookEndsAndUndoesARunningDriveBeforeTheNextEvent) {
    event_manager& events = boot_quiet();
    events.Test_Event("干劲来了");
    // The drive adds 1 to a base multiplier of 1. The next hook call must take that 1 off again
    // before its own event begins.
    for (const Cat_Control* cat : game().All_Cat) ASSERT_FLOAT_EQ(cat->Data.speed_Base.Base_mult, 2);
    events.Test_Event("万物复苏的时节");
    for (const Cat_Control* cat : game().All_Cat) EXPECT_FLOAT_EQ(cat->Data.speed_Base.Base_mult, 1);
    EXPECT_EQ(events.Cur_event, Event_type::万物复苏的时节);
    EXPECT_TRUE(events.panel->tasking_part->object().active_self()) << "the new event shows its own card";
    EXPECT_FALSE(events.panel->defend_part->active_self());
}

TEST_F(DirectorTest, AnEventWithoutAUsableRowIsSkippedWithAnErrorLine) {
    event_manager& events = boot_quiet();
    // The rows are changed in a copy, so the shared table stays whole for other tests. One event
    // loses its row and another keeps a row with no duration, which makes two ways for a row to be
    // unusable.
    Event_Data_Table table = *events.event_tabel;
    std::erase_if(table.event_Datas, [](const event_Data& row) { return row.type == Event_type::干劲来了; });
    const Event_type zero_length = Event_type::外星瘟疫;
    for (event_Data& row : table.event_Datas)
        if (row.type == zero_length) row.Event_time = 0;
    events.event_tabel = &table;
    for (Event_type type : {Event_type::干劲来了, zero_length}) {
        SCOPED_TRACE(enum_name(type));
        // Cleared for each type, so that each skipped event has to write exactly one line of its
        // own.
        errors.clear();
        events.Test_Event(enum_name(type));
        EXPECT_FALSE(events.On_Event_task);
        EXPECT_EQ(errors.size(), 1u);
    }
    engine->step(platform::headless::frame_time);
    EXPECT_FALSE(events.On_Event_task);
}

TEST_F(DirectorTest, SwitchedOffTheDirectorNeverStartsOne) {
    scene_options.events = false;
    boot();
    // A gap of 1 s against a run of 5 s would start an event if the director were on.
    director().Event_Gap_Time = 1;
    run_game_seconds(5);
    EXPECT_FALSE(director().On_Event_task);
}

}  // namespace
