/*
 * Checks the ship's cycle of rest, flight and respawn, the map's wrap-around, and the texts and
 * colours of two small interface helpers, with no engine or scene running. A ship is set up from a
 * table row and then advanced by hand in fixed steps, so each test decides how much time passes
 * before it reads the ship's public fields.
 */
#include <gtest/gtest.h>

#include "starmap/Eenmy_Ship_part.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"
#include "starmap/Work_priority_btn.h"

namespace {

ship_Troop Row(platform::Vec2 from, platform::Vec2 to, float speed) {
    ship_Troop row;
    row.Ship_Id = 7;
    row.Start_Point = from;
    row.End_Point = to;
    row.Speed = speed;
    row.Sleep_Time = 5;
    row.Respawn_Time = 8;
    return row;
}

// Steps the ship in 0.1 s frames.
void Fly_For(Ship_Control& ship, float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a float that lands just under a whole number does
    // not lose one.
    for (int f = 0; f < static_cast<int>(seconds * 10 + 0.5f); ++f) ship.Update_ship_state(0.1f);
}

}  // namespace

// A route of 30 at speed 3: rest 1 s, fly 10 s, turn 1 s, fly 10 s home, then rest.
TEST(ShipControlTest, OutAndBackRouteKeepsItsTimes) {
    const ship_Troop row = Row({0, 0}, {30, 0}, 3);
    Ship_Control ship;
    ship.Inite_Ship(row);
    EXPECT_FLOAT_EQ(ship.Fly_time, 10);
    // Out 10 s, turn 1 s, home 10 s; the rest before departure is not part of it.
    EXPECT_FLOAT_EQ(ship.Get_Fly_All_time(), 21);
    const struct {
        float until;
        Ship_State state;
        float x;
    } timeline[] = {{0.5f, Ship_State::Sleep, 0},   {1.5f, Ship_State::Fly, 1.5f},   {10.5f, Ship_State::Fly, 28.5f},
                    {11.5f, Ship_State::rotate, 30}, {12.5f, Ship_State::Fly, 28.5f}, {22.5f, Ship_State::Sleep, 0}};
    // Samples lie half a second from the state changes at 1, 11, 12 and 22 s, so a frame of
    // rounding drift cannot pick the wrong state.
    float now = 0;
    for (const auto& step : timeline) {
        Fly_For(ship, step.until - now);
        now = step.until;
        EXPECT_EQ(ship.Cur_state, step.state) << "at " << now << " s";
        // One frame moves the ship 3 * 0.1 = 0.3, so the tolerance allows for being one frame off.
        EXPECT_NEAR(ship.Cur_point.x, step.x, 0.35f) << "at " << now << " s";
    }
    EXPECT_NEAR(ship.Cur_Sleep_time, 4.5f, 0.01f);  // later rests last Sleep_Time
}

TEST(ShipControlTest, BeatenOnTheWayHomeRestartsOutwardFromItsRow) {
    const ship_Troop row = Row({0, 0}, {30, 0}, 3);
    Ship_Control ship;
    ship.Inite_Ship(row);
    // The way home begins at 12 s, so at 15 s the ship is 3 s into it, near x = 21.
    Fly_For(ship, 15);
    ASSERT_TRUE(ship.On_Back);
    ship.Enter_Rspawn_State();
    EXPECT_EQ(ship.Cur_state, Ship_State::Respawn);
    EXPECT_EQ(ship.Cur_point, (platform::Vec2{0, 0}));
    EXPECT_FALSE(ship.On_Back);
    EXPECT_GT(ship.Cur_Direct.x, 0);
    EXPECT_FLOAT_EQ(ship.Cur_Fly_time, 10);
}

TEST(ShipControlTest, RestoringNeverWritesIntoTheRow) {
    const ship_Troop row = Row({0, 0}, {30, 0}, 3);
    Ship_Control ship;
    ship.Inite_Ship(row);
    Ship_Data saved = ship.Get_AchiData();
    // The foreign id must be ignored on restore, while the position saved beside it is taken over.
    saved.ship_id = 999;
    saved.Cur_point = {12, 0};
    saved.ship_state = Ship_State::Fly;
    ship.Set_AchiData(saved);
    EXPECT_EQ(row.Ship_Id, 7);
    EXPECT_EQ(ship.Get_AchiData().ship_id, 7);
    EXPECT_EQ(ship.Cur_point, (platform::Vec2{12, 0}));
}

TEST(MapTest, WrapsEachAxisToTheOppositeEdge) {
    const platform::Vec2 map{100, 50};
    const struct {
        platform::Vec2 in, out;
    } cases[] = {{{100.5f, 10}, {0, 10}},  {{-0.1f, 10}, {100, 10}}, {{10, 50.2f}, {10, 0}},
                 {{10, -3}, {10, 50}},     {{100, 50}, {100, 50}},   {{101, -1}, {0, 50}}};
    for (const auto& c : cases) EXPECT_EQ(Wrap_Map_Point(c.in, map), c.out) << c.in.x << "," << c.in.y;
}

TEST(ShipCardTest, ClockAndThreatTexts) {
    EXPECT_EQ(Clock_Text(3725), "01:02:05");
    EXPECT_EQ(Clock_Text(0), "00:00:00");
    EXPECT_EQ(Clock_Text(1000 * 3600.0 + 59.9), "1000:00:59");  // hours keep counting past 99
    EXPECT_STREQ(Threat_Text(0), "I级威胁");
    EXPECT_STREQ(Threat_Text(2), "III级威胁");
}

// A level outside 0..3 (from a bad save) still shows a colour, and the next tap starts over.
TEST(WorkPriorityButtonTest, LevelsOutsideTheColoursAreClamped) {
    platform::Label text;
    Work_priority_btn button;
    button.work_type = Work_Type::搬运;
    button.Priority_text = &text;
    const struct {
        int level;
        size_t colour;
    } cases[] = {{-2, 0}, {0, 0}, {3, 3}, {7, 3}};
    for (const auto& c : cases) {
        button.Set_Level(c.level);
        EXPECT_EQ(text.color, button.nuber_color[c.colour]) << c.level;
    }
    // The last case left the button at the out-of-range level 7, so this tap must give 0 and not
    // count on to 8.
    button.Click_Btn();
    EXPECT_EQ(button.Cur_Level, 0);
    EXPECT_EQ(text.text, "0");
    // With work type Null the button shows a yes text in its own colour instead of a number.
    button.work_type = Work_Type::Null;
    button.Set_Level(1);
    EXPECT_EQ(text.text, "是");
    EXPECT_EQ(text.color, button.True_color);
}
