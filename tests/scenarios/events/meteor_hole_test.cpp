// The hole a lost meteor breach leaves: its metal haul, its need list, its place in
// the save, and the meteor's cool-down.
#include <gtest/gtest.h>

#include "events/Event_task_panel.h"
#include "game/Autoplay.h"
#include "game/Teach_play_panel.h"
#include "platform/camera.h"
#include "platform/allocation_counter.h"
#include "scenarios/events/Meteor_Scene.h"

namespace {

// Follows the hole from a lost meteor until 30 units of metal have filled it. The usual order is
// boot_quiet, lose, then stock, after which the cats haul by themselves and fill_and_count tells
// how much storage gave. The bay's need count, the director's Holl_event flag, the ship's speed
// and the need panel all describe the same hole, so the tests check them against each other, also
// across a save. The last tests cover when the panel opens and closes.
class MeteorHoleTest : public Meteor_Scene {
protected:
    Event_task_panel& need_list() const { return *ui().Get_panel<Event_task_panel>(Panel_name::stone); }
    // Puts metal in storage for the haulers to bring.
    void stock(int count) {
        stock_metal(count);
        // Read back from storage after stocking, so metal that was there before is part of the
        // starting figure.
        stocked_ = stock_of(Material_type::类金属);
    }
    // Runs until the hole is filled; the metal storage gave for it since it was stocked.
    int fill_and_count(double max_seconds = 1800) {
        // The result is the drop in stock: 45 stocked and 15 left means that the hole took 30. A
        // unit hauled in excess and dropped would show up as loose metal or as a higher count.
        EXPECT_TRUE(run_until([&] { return filled(); }, max_seconds));
        run_game_seconds(120);  // whatever was refused would lie about and be brought back by now
        return stocked_ - stock_of(Material_type::类金属);
    }

private:
    int stocked_ = 0;
};

TEST_F(MeteorHoleTest, ThirtyDeliveriesFillTheHoleAndTheThirtiethRestoresTheSpeed) {
    boot_quiet();
    lose();
    stock(45);
    // The need starts at 30, so 1 left means 29 delivered, the last moment at which the speed must
    // still be halved.
    ASSERT_TRUE(run_until([&] { return stone().Need_Materail_Count == 1; }, 1800));
    EXPECT_FLOAT_EQ(speed(), 0.5f) << "29 delivered";
    EXPECT_TRUE(director().Holl_event);
    EXPECT_EQ(fill_and_count(), 30);
    EXPECT_FLOAT_EQ(speed(), 1);
    EXPECT_FALSE(stone().Is_Shown());
    EXPECT_EQ(loose_metal(), 0) << "none refused";
    // A fetch still under way would bring metal to a bay that no longer needs any.
    EXPECT_EQ(tasks().Fetches_Under_Way(item(Material_type::类金属), &stone()), 0);
    director().Test_Event("陨石穿洞");
    EXPECT_EQ(director().Cur_event, Event_type::陨石穿洞) << "meteors may strike again";
    EXPECT_TRUE(errors.empty());
}

TEST_F(MeteorHoleTest, AHoleWithNoMetalInStorageWaitsForMetalToArrive) {
    boot_quiet();
    // The test means nothing unless storage starts empty; otherwise the haul could begin before
    // the wait.
    ASSERT_EQ(stock_of(Material_type::类金属), 0);
    lose();
    run_game_seconds(60);
    EXPECT_EQ(stone().Need_Materail_Count, 30);
    stock(30);
    EXPECT_EQ(fill_and_count(), 30);
}

// A delivery given up on the way is asked for again, and only it.
TEST_F(MeteorHoleTest, ACancelledDeliveryIsAskedForOnceMore) {
    boot_quiet();
    lose();
    stock(40);
    Cat_Control* carrier = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            // A carrier is a cat whose task leads to the bay and who already holds the item, so
            // the cancel hits a delivery on its way and not one still to be picked up.
            for (Cat_Control* cat : game().All_Cat)
                if (cat->Cur_Task && cat->Cur_Task->Target_Room == &stone() && cat->had_Item) carrier = cat;
            return carrier != nullptr;
        },
        600, 0.05));
    carrier->Cancle_Cur_Work(false);
    // The count is net: the unit given up must end in the hole or back in storage, so the stock
    // still falls by exactly 30.
    EXPECT_EQ(fill_and_count(), 30);
    EXPECT_EQ(loose_metal(), 0);
    EXPECT_EQ(stone().Need_Materail_Count, 0);
}

TEST_F(MeteorHoleTest, ARestoredHoleNeedsExactlyWhatWasLeft) {
    for (const int left : {12, 30}) {
        SCOPED_TRACE(left);
        // Each case gets a new fixture inside the one test. TearDown comes first because the
        // framework has already called SetUp, and its own last TearDown then matches the last
        // SetUp here.
        TearDown();
        SetUp();
        boot_quiet();
        lose();
        // Set by hand in place of real deliveries: 12 left stands for 18 brought.
        stone().Need_Materail_Count = left;
        save_and_reload();
        EXPECT_TRUE(director().Holl_event);
        EXPECT_TRUE(stone().On_Holl_state);
        EXPECT_EQ(stone().Need_Materail_Count, left);
        EXPECT_FLOAT_EQ(speed(), 0.5f);
        EXPECT_EQ(need_list().need_count, left);
        engine->step(platform::headless::frame_time);
        EXPECT_EQ(ui().Cur_panel, Panel_name::stone) << "the list opens once the colony runs";
        // More than either case needs, so hauling beyond the saved need would show in the count.
        stock(50);
        EXPECT_EQ(fill_and_count(), left);
        EXPECT_FLOAT_EQ(speed(), 1);
        EXPECT_EQ(loose_metal(), 0);
    }
}

TEST_F(MeteorHoleTest, TheCoolDownHoldsAcrossASaveAndReload) {
    boot_quiet();
    const int gap = director().Max_stone_gap_count;
    // One draw is used up before the save, so a gap below 2 would leave no cool-down to check
    // after it.
    ASSERT_GE(gap, 2);
    director().stone_gap_count = 0;
    // With the cool-down at 0 the meteor can be drawn, and the loop draws until it is. The running
    // event is ended before each new draw.
    while (director().Cur_event != Event_type::陨石穿洞) {
        director().End_Event();
        director().Random_Event();
    }
    EXPECT_EQ(director().stone_gap_count, gap);
    director().Test_Event("干劲来了");  // the hook ends the meteor without a hole
    // The hook's own event lowers the count too, so it is set back to the full gap.
    director().stone_gap_count = gap;
    director().End_Event();
    director().Random_Event();
    EXPECT_NE(director().Cur_event, Event_type::陨石穿洞);
    director().End_Event();
    save_and_reload();
    // The draw before the save used one. With a gap of 3 the save holds 2, and the two draws after
    // the load bring it to 1 and then 0.
    EXPECT_EQ(director().stone_gap_count, gap - 1);
    for (int draw = 1; draw < gap; ++draw) {
        director().Random_Event();
        EXPECT_NE(director().Cur_event, Event_type::陨石穿洞) << "draw " << draw + 1;
        director().End_Event();
    }
    EXPECT_EQ(director().stone_gap_count, 0);
}

TEST_F(MeteorHoleTest, TheNeedListClosesAfterTheLastUnitOnlyWhenItIsTheOpenPanel) {
    boot_quiet();
    Event_task_panel& list = need_list();
    const Material_Data metal = item(Material_type::类金属);
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        // Two units are needed, so the first must leave the panel as it is and only the second may
        // close it. When Storage is the open panel, the same two units are counted but Storage
        // stays open.
        list.inite_task_panel({{2, metal}});
        if (open) UI_Manager::Instance()->Btn_Open_panel("stone");
        else UI_Manager::Instance()->Btn_Open_panel("Storage");
        list.Load_materal(metal);
        EXPECT_EQ(ui().Cur_panel, open ? Panel_name::stone : Panel_name::Storage);
        list.Load_materal(metal);
        EXPECT_EQ(ui().Cur_panel, open ? Panel_name::Null : Panel_name::Storage);
        EXPECT_EQ(list.matera_Count__dict.at(Material_type::类金属), 2);
        EXPECT_EQ(list.matera_text_dict.at(Material_type::类金属)->text, "2");
    }
    UI_Manager::Instance()->Close_Cur_panel();
}

TEST_F(MeteorHoleTest, TheNeedListFillsItsRowsAndMergesEqualKinds) {
    boot_quiet();
    Event_task_panel& list = need_list();
    std::vector<Material_Count> need;
    // Kind k asks for k units, and there are two kinds more than rows, so the list has to drop the
    // surplus without failing.
    for (int kind = 1; kind <= Event_task_panel::row_count + 2; ++kind)
        need.push_back({kind, item(static_cast<Material_type>(kind))});
    need.push_back({5, item(Material_type::电池)});
    list.inite_task_panel(need);
    for (platform::Game_Object* row : list.need_materal_list) EXPECT_TRUE(row->active_self());
    EXPECT_EQ(list.matera_Count__dict.size(), static_cast<size_t>(Event_task_panel::row_count));
    // The third child of a row holds its count label.
    const auto count_text = [](platform::Game_Object* row) {
        return row->children()[2]->get<platform::Label>()->text;
    };
    EXPECT_EQ(count_text(list.need_materal_list[0]), "6") << "1 + 5 batteries share the first row";
    list.Load_materal(item(Material_type::电池));
    list.Load_materal(item(Material_type::电池));
    EXPECT_EQ(count_text(list.load_materal_list[0]), "2");
    list.Load_materal(item(static_cast<Material_type>(Event_task_panel::row_count + 1)));  // no row: ignored
    EXPECT_EQ(list.matera_Count__dict.count(static_cast<Material_type>(Event_task_panel::row_count + 1)), 0u);
}

TEST_F(MeteorHoleTest, TheOpenNeedListAllocatesNothingPerFrame) {
    boot_quiet();
    lose();
    ASSERT_EQ(ui().Cur_panel, Panel_name::stone);
    Event_task_panel& list = need_list();
    const Material_Data metal = item(Material_type::类金属);
    // Ten frames go by first, so that one-time allocations after opening do not count against the
    // steady state.
    for (int frame = 0; frame < 10; ++frame) stone().update();
    const long long before = test_support::allocation_count();
    for (int frame = 0; frame < 600; ++frame) {
        stone().update();
        // Ten deliveries fall within the 600 frames, so changing the count text must not allocate
        // either.
        if (frame % 60 == 0) list.Load_materal(metal);
    }
    EXPECT_EQ(test_support::allocation_count(), before);
}

// The stand-in player reads the list for 2 s of the colony clock, then closes it;
// while the colony is stopped the clock, and the player, stand still.
TEST_F(MeteorHoleTest, TheStandInPlayerClosesTheNeedListTwoSecondsLater) {
    boot_quiet();
    engine->scene().create("Autoplay").add<Autoplay>();
    lose();
    ASSERT_EQ(ui().Cur_panel, Panel_name::stone);
    game().Stop_Game();
    // Longer than the reading time, so a player counting frames instead of the colony clock would
    // have closed the list by now.
    run_game_seconds(5);
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
    game().UnStop_Game();
    // The two runs stop 0.1 s before and 0.1 s after the reading time, which pins the moment of
    // closing between them.
    run_game_seconds(Autoplay_Stone::read_seconds - 0.1);
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
    run_game_seconds(0.2);
    EXPECT_EQ(ui().Cur_panel, Panel_name::Null);
    EXPECT_TRUE(stone().On_Holl_state) << "closing the list leaves the hole";
}

// A tap on the bay opens the need list only while there is a hole to fill.
TEST_F(MeteorHoleTest, ATapOnTheBayOpensTheNeedListOnlyWhileItIsAHole) {
    boot_quiet();
    // The tap lands off the bay's centre, above the cats, who could otherwise take it. Press and
    // release need a frame each to count as a tap.
    const auto tap_bay = [this] {
        const platform::Vec2 above_the_cats = stone().object().position().xy() + platform::Vec2{0.8f, 0.5f};
        engine->input().move_pointer(engine->scene().find<platform::Camera>()->world_to_screen(above_the_cats));
        engine->input().press_pointer();
        engine->step(platform::headless::frame_time);
        engine->input().release_pointer();
        engine->step(platform::headless::frame_time);
    };
    tap_bay();
    EXPECT_EQ(ui().Cur_panel, Panel_name::Null) << "an empty bay";
    strike();
    tap_bay();
    EXPECT_EQ(ui().Cur_panel, Panel_name::Null) << "a meteor, no hole yet";
    // With no producers and almost no time left, the next frame turns the meteor into a hole, and
    // the list opens by itself.
    director().Cur_event_slider = 0.001f;
    only_producers(0);
    engine->step(platform::headless::frame_time);
    ASSERT_EQ(ui().Cur_panel, Panel_name::stone);
    UI_Manager::Instance()->Close_Cur_panel();
    engine->step(platform::headless::frame_time);  // the veil of the closed panel goes
    tap_bay();
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
}

// A hole restored under the tour waits for the tour to end before its list opens.
TEST_F(MeteorHoleTest, ARestoredHoleOpensItsListOnlyOnceTheTourHasEnded) {
    boot_quiet();
    lose();
    // The option takes effect at the next boot, so the hole is made without the tour and loaded
    // with it.
    scene_options.tutorial = true;
    save_and_reload();
    auto* tour = engine->scene().find<Teach_play_panel>();
    ASSERT_TRUE(tour);
    run_game_seconds(1);
    EXPECT_NE(ui().Cur_panel, Panel_name::stone);
    // Skipping ends the tour, and the list that was held back must then open without a tap.
    tour->Skip_teach();
    run_game_seconds(0.1);
    EXPECT_EQ(ui().Cur_panel, Panel_name::stone);
}

}  // namespace
