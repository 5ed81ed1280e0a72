// F9 opens the developer's list of events, and only with --dev.
#include <gtest/gtest.h>

#include "events/Event_Dev_List.h"
#include "scenarios/events/Event_Scene.h"
#include "events/Event_panel.h"
#include "events/Stone_Room.h"
#include "platform/widgets/canvas.h"

namespace {

// Opens the developer's event list with F9 and starts events from its buttons, as a developer
// would. The list is looked up by name on the canvas of the event panel, and a button is
// recognised by its object's name, which is the event's name. The director then shows whether the
// click started that event. Random draws are off, so an event seen here came from the list.
class DevListTest : public Event_Scene {
protected:
    void press_f9() {
        engine->input().press_key(platform::Key::f9);
        engine->step(platform::headless::frame_time);
        engine->input().release_key(platform::Key::f9);
        engine->step(platform::headless::frame_time);
    }
    platform::Canvas& canvas() const { return *director().panel->canvas; }
};

TEST_F(DevListTest, WithoutDevF9DoesNothing) {
    boot_quiet();
    press_f9();
    EXPECT_FALSE(canvas().find("Event_Dev_List"));
    EXPECT_FALSE(director().On_Event_task);
}

TEST_F(DevListTest, F9ListsTheSevenEventsAndAButtonStartsItsEvent) {
    // The dev flag must be set before the boot, since the list exists only in a colony booted with
    // it.
    scene_options.dev = true;
    boot_quiet();
    auto* list = canvas().find<Event_Dev_List>("Event_Dev_List");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Is_Open());
    press_f9();
    ASSERT_TRUE(list->Is_Open());
    ASSERT_EQ(list->buttons.size(), 7u);
    platform::Button* interference = nullptr;
    for (platform::Button* button : list->buttons) {
        EXPECT_TRUE(button->visible());
        if (button->object().name == "电磁干扰") interference = button;
    }
    ASSERT_TRUE(interference);
    interference->click();
    EXPECT_EQ(director().Cur_event, Event_type::电磁干扰);
    EXPECT_FALSE(list->Is_Open());
    press_f9();
    // Opening the list again must reuse its buttons; filling it a second time would give 14.
    EXPECT_EQ(list->buttons.size(), 7u) << "filled once";
    press_f9();
    EXPECT_FALSE(list->Is_Open()) << "F9 closes it again";
}

TEST_F(DevListTest, TheMeteorChosenFromTheListLiesInItsBay) {
    scene_options.dev = true;
    boot_quiet();
    auto* list = canvas().find<Event_Dev_List>("Event_Dev_List");
    ASSERT_TRUE(list);
    press_f9();
    platform::Button* meteor = nullptr;
    for (platform::Button* button : list->buttons)
        if (button->object().name == "陨石穿洞") meteor = button;
    ASSERT_TRUE(meteor);
    meteor->click();
    EXPECT_EQ(director().Cur_event, Event_type::陨石穿洞);
    const Stone_Room* stone = director().Stone();
    ASSERT_TRUE(stone);
    EXPECT_TRUE(stone->Is_Shown());
    // The whole stone's picture must be showing, and the next check makes sure that the two are
    // not equal merely because both are unset.
    EXPECT_EQ(stone->Stone_icon->sprite, stone->all_stone);
    EXPECT_NE(stone->all_stone, platform::no_sprite);
}

}  // namespace
