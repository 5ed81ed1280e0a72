// The event notice: its slides, folding, end cards and clock, on the colony canvas.
#include <gtest/gtest.h>

#include "scenarios/events/Event_Scene.h"
#include "events/Event_panel.h"
#include "platform/widgets/canvas.h"
#include "platform/allocation_counter.h"

namespace {

// Starts events through the director's test hook and steps the colony to just before and just
// after each change of the notice. One sliding root carries three cards: the running event, the
// closing card and the reward. Ending an event slides the root out, swaps the card and slides it
// back, so a check made too early still sees the old card. Several tests cut into that sequence to
// see that a stale slide or countdown does not touch a newer event.
class NoticeTest : public Event_Scene {
protected:
    Event_panel& open(const char* event = "干劲来了") {
        boot_quiet().Test_Event(event);
        return *director().panel;
    }
    static float root_x(const Event_panel& panel) {
        return panel.part_root->get<platform::Rect_Transform>()->offset.x;
    }
    // The card's own offset inside the root: folding moves this one, while sliding in and out
    // moves the root.
    static float card_x(const Event_panel& panel) {
        return panel.tasking_part->object().get<platform::Rect_Transform>()->offset.x;
    }
};

TEST_F(NoticeTest, TheCardSlidesInFoldsAfterSixSecondsAndUnfoldsForFiveUnderThePointer) {
    Event_panel& panel = open();
    // The root starts one slide_distance left of its resting place, so this must be read before a
    // frame moves it.
    const float origin = root_x(panel) + Event_panel::slide_distance;
    EXPECT_TRUE(panel.tasking_part->object().active_self());
    EXPECT_EQ(panel.tasking_name->text, "干劲来了");
    EXPECT_FALSE(panel.Tasking_description->text.empty());
    run_game_seconds(1);
    EXPECT_LT(root_x(panel), origin);
    EXPECT_GT(root_x(panel), origin - Event_panel::slide_distance);
    run_game_seconds(1.05);
    EXPECT_FLOAT_EQ(root_x(panel), origin);

    // With 2.05 seconds already run, this stops at 5.9, just before the fold at 6; the next 0.2
    // reaches 6.1.
    run_game_seconds(6 - 2.05 - 0.1);
    EXPECT_TRUE(panel.tasking_open);
    run_game_seconds(0.2);
    EXPECT_FALSE(panel.tasking_open);
    run_game_seconds(0.5);
    EXPECT_FLOAT_EQ(card_x(panel), -panel.fold_distance);

    // The folded tab keeps its right end, where the clock is, on screen.
    const platform::Rect tab = panel.Tasking_clock->rect();
    ASSERT_GT(tab.right(), 0);
    platform::Canvas& canvas = *panel.canvas;
    // The folded tab may begin left of the screen, so its left end is clamped to 0 before stepping
    // 5 inside: a tab at -120 is pointed at x = 5.
    engine->input().move_pointer(canvas.to_window({std::max(tab.x, 0.0f) + 5, tab.center().y}));
    engine->step(platform::headless::frame_time);
    EXPECT_TRUE(panel.tasking_open) << "the pointer came over the folded card";
    // The pointer is not moved again, and the card still folds once unfold_for has passed.
    run_game_seconds(Event_panel::unfold_for - 0.1);
    EXPECT_TRUE(panel.tasking_open);
    run_game_seconds(0.2);
    EXPECT_FALSE(panel.tasking_open);
}

TEST_F(NoticeTest, TheClosingCardShowsForEightSecondsThenLeaves) {
    Event_panel& panel = open();
    run_game_seconds(3);
    director().End_Event();
    EXPECT_FALSE(panel.on_end_state) << "the card first slides out";
    run_game_seconds(Event_panel::slide_seconds + 0.05);
    EXPECT_TRUE(panel.on_end_state);
    EXPECT_TRUE(panel.defend_part->active_self());
    EXPECT_FALSE(panel.tasking_part->object().active_self());
    EXPECT_EQ(panel.End_title->text, "结束:");
    EXPECT_EQ(panel.defend_name->text, "干劲来了");
    run_game_seconds(Event_panel::end_card_seconds - 0.1);
    EXPECT_TRUE(panel.on_end_state);
    run_game_seconds(0.2);
    EXPECT_FALSE(panel.on_end_state);
    run_game_seconds(Event_panel::slide_seconds + 0.05);
    EXPECT_LT(root_x(panel), -Event_panel::slide_distance + 100) << "slid away";
}

TEST_F(NoticeTest, TheClockReadsMinutesAndSecondsNeverBelowZero) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, so 59.9 reads 00:59 and not 01:00. Negative time reads as
    // zero, and minutes do not roll over into hours: 6000 / 60 gives 100:00.
    for (const Case c : {Case{75, "01:15"}, Case{605, "10:05"}, Case{59.9f, "00:59"}, Case{0.4f, "00:00"},
                         Case{-1, "00:00"}, Case{6000, "100:00"}}) {
        char text[16];
        Event_panel::Clock_Text(c.seconds, text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
    Event_panel& panel = open("电磁干扰");
    run_to_end_of_event();
    EXPECT_EQ(panel.Tasking_clock->text, "00:00") << "the last frame";
}

TEST_F(NoticeTest, ANewEventKeepsItsCardWhateverTheOldEndCardWasDoing) {
    Event_panel& panel = open();
    const float origin = root_x(panel) + Event_panel::slide_distance;
    director().End_Event();
    run_game_seconds(Event_panel::slide_seconds + 3);
    ASSERT_TRUE(panel.on_end_state);
    director().Test_Event("菜物大丰收");
    // The old card was already three seconds into its countdown, so a full end_card_seconds more
    // would let that countdown fire if it were still alive.
    run_game_seconds(Event_panel::end_card_seconds);
    EXPECT_TRUE(panel.tasking_part->object().active_self()) << "the old card's countdown is cancelled";
    EXPECT_FALSE(panel.defend_part->active_self());
    EXPECT_FALSE(panel.on_end_state);
    EXPECT_FLOAT_EQ(root_x(panel), origin) << "and never slides the new card away";

    // Ended and restarted while the closing card is still on its way in.
    director().End_Event();
    run_game_seconds(0.5);
    director().Test_Event("电磁干扰");
    run_game_seconds(Event_panel::slide_seconds + 0.5);
    EXPECT_FALSE(panel.defend_part->active_self()) << "a killed slide never shows the old card";
    EXPECT_TRUE(panel.tasking_part->object().active_self());
    EXPECT_EQ(panel.tasking_name->text, "电磁干扰");
}

TEST_F(NoticeTest, ARewardLongerThanTheSlotsFillsEverySlot) {
    Event_panel& panel = open();
    std::vector<Material_Count> reward;
    // Two more entries than slots, with amounts 1, 2, 3 and so on, so each slot's label shows
    // which entry it took.
    for (int i = 1; i <= static_cast<int>(panel.Reward_list.size()) + 2; ++i)
        reward.push_back({i, {Material_type::珍质, 0, 0, 0}});
    panel.Open_Complite_panel(reward);
    run_game_seconds(Event_panel::slide_seconds + 0.05);
    ASSERT_TRUE(panel.complite_part->active_self());
    EXPECT_EQ(panel.complite_name->text, "干劲来了");
    for (size_t i = 0; i < panel.Reward_list.size(); ++i) {
        const platform::Game_Object& slot = panel.Reward_list[i]->object();
        EXPECT_TRUE(slot.active_self());
        EXPECT_EQ(slot.children().front()->children().front()->get<platform::Label>()->text, std::to_string(i + 1));
    }
}

TEST_F(NoticeTest, AnOpenNoticeAllocatesNothingPerFrame) {
    Event_panel& panel = open();
    // Warm-up frames, so that allocations made once at the start are not counted against the
    // steady state.
    for (int frame = 0; frame < 10; ++frame) panel.update();
    const long long before = test_support::allocation_count();
    // The time left falls from 80 to about 60 seconds, so the clock text really changes during the
    // count.
    for (int frame = 0; frame < 1200; ++frame) {
        const float left = 80 - static_cast<float>(frame) / 60;
        panel.Update_event_slider(left / 80, left);
        panel.update();
    }
    EXPECT_EQ(test_support::allocation_count(), before);
}

}  // namespace
