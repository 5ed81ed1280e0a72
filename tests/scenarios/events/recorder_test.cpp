// The run's recorder hears each event's start and end, across a reload of the colony.
#include <gtest/gtest.h>

#include "game/Run_Recorder.h"
#include "scenarios/events/Event_Scene.h"

namespace {

// Carries one recorder across a scene reload and checks that it follows the director on both sides
// of it.
class EventRecorderTest : public Event_Scene {};

TEST_F(EventRecorderTest, AnEventResumedByAReloadKeepsItsEntryAndTheNewDirectorIsHeard) {
    boot_quiet();
    auto& recorder = engine->scene().create("Run_Recorder").add<Run_Recorder>();
    engine->keep_across_scenes(recorder.object());
    director().Test_Event("菜物大丰收");
    run_game_seconds(10);
    save_and_reload();
    ASSERT_EQ(director().Cur_event, Event_type::菜物大丰收);
    // A frame for the reloaded scene to run before its director ends the event.
    engine->step(platform::headless::frame_time);
    director().End_Event();
    director().Test_Event("干劲来了");
    // Two entries, not three: the event resumed from the save did not open a second one.
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].kind, Event_type::菜物大丰收);
    EXPECT_TRUE(recorder.events[0].end) << "ended by the director after the reload";
    EXPECT_EQ(recorder.events[1].kind, Event_type::干劲来了);
    EXPECT_FALSE(recorder.events[1].end);
}

}  // namespace
