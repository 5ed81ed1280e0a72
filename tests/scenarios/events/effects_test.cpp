// What each event does to the colony, how its end undoes it, and how a save taken
// while it runs brings it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "colony/Cat_Control.h"
#include "core/Egg_Base.h"
#include "data/Game_Tables.h"
#include "data/Cat_Color_Table.h"
#include "scenarios/events/Event_Scene.h"
#include "events/Event_panel.h"
#include "events/Virus_Event.h"
#include "game/Cat_Card.h"
#include "rooms/Creat_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "starmap/Map_Manager.h"

namespace {

// Starts each event through the hook and compares rooms, cats and the star map before, during and
// after it. Several tests save in the middle, load the colony again and check that the event goes
// on with the time it had left. A reload replaces the scene, so director(), game() and the room
// lookups are asked again afterwards and references from before the save are not used. Values set
// by hand, such as a countdown or a sleeping cat, bring about the wanted case without waiting for
// it.
constexpr float frame = platform::headless::frame_time;

class EventEffectTest : public Event_Scene {
public:
    // Asks the manager at each call, so the answer belongs to the colony now loaded. The result is
    // dereferenced unchecked: the room must exist and be of the type asked for.
    template <class Room>
    Room& room(Room_name name) const {
        return *Room_Manager::Instance()->Get_Room<Room>(name);
    }
    int infected() const {
        return static_cast<int>(std::count_if(game().All_Cat.begin(), game().All_Cat.end(),
                                              [](const Cat_Control* cat) { return cat->Had_Virus; }));
    }
    // Returns null when no event ship is on the map. After Remove_Ship the tests step one frame
    // before they rely on that.
    Ship_Control* event_ship() const {
        for (const auto& ship : Map_Manager::Instance()->Ship_list)
            if (ship->Is_Event_Ship()) return ship.get();
        return nullptr;
    }
};

// The probe is a function and not a stored value because it has to read the new rooms and cats
// after the reload. The value after the end is kept apart from the one before, since interference
// goes from 60 to 30 and ends at 40.
struct Saved_Effect {
    const char* event;
    std::function<float(const EventEffectTest&)> probe;
    float before, during, after;
};

// Saved halfway, the event comes back with the time it had left, still in force,
// and its end undoes it at the moment it would have ended anyway.
TEST_F(EventEffectTest, AnEventSavedHalfwayResumesAndEndsAsItWouldHave) {
    const float harvest = game_tables().room.veragee_effect;
    const std::vector<Saved_Effect> cases = {
        {"菜物大丰收", [](const EventEffectTest& t) { return t.room<Creat_Room>(Room_name::自动生产).verage_creat_effecty; },
         harvest, 2 * harvest, harvest},
        // Cycles are not saved: 60 after the load, 30 again, 40 after the end.
        {"电磁干扰", [](const EventEffectTest& t) { return t.room<Sleep_Room>(Room_name::休息室).Max_Function_Time; }, 60,
         30, 40},
        {"干劲来了", [](const EventEffectTest& t) { return t.game().All_Cat.front()->Data.speed_Base.Base_mult; }, 1, 2,
         1},
        {"万物复苏的时节", [](const EventEffectTest& t) { return t.room<Sleep_Room>(Room_name::休息室).spawn_egg_mult; },
         1, 3, 1},
    };
    for (const Saved_Effect& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case boots a new colony, so nothing left by the event before it can shift the next
        // one's starting value.
        event_manager& started = boot_quiet();
        EXPECT_FLOAT_EQ(c.probe(*this), c.before);
        started.Test_Event(c.event);
        run_game_seconds(started.Max_event_slider / 2);
        const float left = started.Cur_event_slider;
        // The end is fixed on the colony clock before saving: with 30 s left at clock 100 it is
        // due at 130, and the reload must not move it by more than two frames.
        const double ends_at = game().Cur_Game_time + left;
        save_and_reload();
        event_manager& resumed = director();
        EXPECT_EQ(enum_name(resumed.Cur_event), std::string(c.event));
        EXPECT_NEAR(resumed.Cur_event_slider, left - frame, 1e-3) << "less the reload's first frame";
        EXPECT_FLOAT_EQ(c.probe(*this), c.during);
        run_to_end_of_event();
        EXPECT_NEAR(game().Cur_Game_time, ends_at, 2 * platform::headless::frame_time);
        EXPECT_FLOAT_EQ(c.probe(*this), c.after);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EventEffectTest, InterferenceCutsTheCurrentCycleTo30AndLeaves40SecondCycles) {
    event_manager& events = boot_quiet();
    Sleep_Room& rest = room<Sleep_Room>(Room_name::休息室);
    // A cycle of 45 s lies above the limit, so the cut to 30 can be seen.
    rest.Function_Time = 45;
    events.Test_Event("电磁干扰");
    EXPECT_FLOAT_EQ(rest.Function_Time, 30);
    for (const auto& [name, each] : Room_Manager::Instance()->room_dict) EXPECT_FLOAT_EQ(each->Max_Function_Time, 30);
    events.End_Event();
    for (const auto& [name, each] : Room_Manager::Instance()->room_dict) EXPECT_FLOAT_EQ(each->Max_Function_Time, 40);
}

TEST_F(EventEffectTest, DrivesBalanceForCatsAliveThroughThemAndSpareCatsHatchedDuringOne) {
    event_manager& events = boot_quiet();
    std::vector<float> before;
    // The multipliers are noted per cat, so the balance at the end holds whatever each cat started
    // with.
    for (const Cat_Control* cat : game().All_Cat) before.push_back(cat->Data.speed_Base.Base_mult);
    events.Test_Event("干劲来了");
    Cat_Control* old_cat = game().All_Cat.front();
    const float sped = old_cat->speed;
    EXPECT_FLOAT_EQ(old_cat->Data.speed_Base.Base_mult, before.front() + 1);
    // A cat hatched in the middle of a drive has not received its extra 1. If the end took 1 from
    // it all the same, it would be left slower than it was born, so its multiplier is read before
    // the drive ends.
    Egg_Base egg;
    egg.Inite_Egg_Data({}, game().Cat_Color_Table->Get_Random_Modle(), "新猫");
    Cat_Control* newborn = game().Spawn_New_Cat(game().Ship_door->position(), egg, 1);
    const float newborn_mult = newborn->Data.speed_Base.Base_mult;
    events.End_Event();
    EXPECT_LT(old_cat->speed, sped) << "the speed is refreshed at the end";
    // The second drive does include the newborn. Over both drives the first cats collect the buff
    // text twice and the newborn once, while all multipliers return to where they were.
    events.Test_Event("干劲来了");
    events.End_Event();
    for (size_t i = 0; i < before.size(); ++i) {
        const Cat_Control& cat = *game().All_Cat[i];
        EXPECT_FLOAT_EQ(cat.Data.speed_Base.Base_mult, before[i]);
        EXPECT_EQ(std::count(cat.buff_name.begin(), cat.buff_name.end(), "干劲来了"), 2) << "the text stays";
    }
    EXPECT_FLOAT_EQ(newborn->Data.speed_Base.Base_mult, newborn_mult) << "one drive sped it up, and it only";
    EXPECT_EQ(std::count(newborn->buff_name.begin(), newborn->buff_name.end(), "干劲来了"), 1);
}

TEST_F(EventEffectTest, ThePlagueInfectsOneAwakeCatPerGapAndNoneWhileTheColonyIsStopped) {
    event_manager& events = boot_quiet();
    events.Test_Event("外星瘟疫");
    // This reference is good only until End_Event, which is why the handle is read anew after it.
    const Virus_Event& virus = *events.Cur_Virus_orignal.get();
    // The first infection falls due when Cur_time runs out. The extra 0.1 s puts each later check
    // just past a whole gap instead of right on it.
    run_game_seconds(virus.Cur_time + 0.1);
    EXPECT_EQ(infected(), 1);
    run_game_seconds(virus.Gap);
    EXPECT_EQ(infected(), 2);
    game().Stop_Game();
    run_game_seconds(2 * virus.Gap);
    EXPECT_EQ(infected(), 2) << "stopped, the colony catches nothing";
    game().UnStop_Game();
    events.End_Event();
    EXPECT_FALSE(events.Cur_Virus_orignal.get()) << "the spreading ends with the plague";
    EXPECT_EQ(infected(), 2) << "the end cures nobody";
}

TEST_F(EventEffectTest, ThePlagueDrawsUniformlyAmongAwakeUninfectedCatsTheLastIncluded) {
    event_manager& events = boot_quiet();
    events.Test_Event("外星瘟疫");
    Virus_Event& virus = *events.Cur_Virus_orignal.get();
    std::vector<Cat_Control*>& cats = game().All_Cat;
    ASSERT_EQ(cats.size(), 5u);
    // With cat 0 already ill and cats 1 and 2 asleep, only cats 3 and 4 are left to draw from.
    cats[0]->Get_Virus();
    cats[1]->Cur_State = cats[2]->Cur_State = Cat_State_type::Sleep;
    int last = 0, other = 0;
    for (int draw = 0; draw < 40; ++draw) {
        // The cat drawn last time is tapped until well, so both candidates are open again for the
        // next draw.
        for (size_t i = 3; i < cats.size(); ++i)
            while (cats[i]->Had_Virus) Cat_Card::Tap_Virus(*cats[i]);
        // A countdown at 0 makes the next update infect at once, without running a gap for each of
        // the 40 draws.
        virus.Cur_time = 0;
        virus.update();
        // Two ill cats are cat 0 and the one just drawn.
        ASSERT_EQ(infected(), 2);
        ASSERT_FALSE(cats[1]->Had_Virus || cats[2]->Had_Virus) << "sleepers are spared";
        (cats[4]->Had_Virus ? last : other) += 1;
    }
    // Even odds give each cat about 20 of the 40 draws. More than 5 leaves room for chance, yet
    // fails if the draw leaves out the last cat.
    EXPECT_GT(last, 5);
    EXPECT_GT(other, 5);
}

TEST_F(EventEffectTest, TenTapsCureACatAndGiveBackItsSpeedPowerAndWisdom) {
    boot_quiet();
    Cat_Control& cat = *game().All_Cat.front();
    const float speed = cat.speed, power = cat.Max_power, wisdom = cat.Data.Get_Add_zhihui();
    cat.Get_Virus();
    // Catching the virus again while ill must not lower the values twice, because the cure gives
    // them back only once.
    cat.Get_Virus();
    EXPECT_LT(cat.speed, speed);
    // Tap_Virus returns true while a tap is spent on the virus. One tap fewer than virus_taps
    // leaves the cat ill, and the next one cures it.
    for (int tap = 1; tap < Cat_Control::virus_taps; ++tap) ASSERT_TRUE(Cat_Card::Tap_Virus(cat));
    EXPECT_TRUE(cat.Had_Virus);
    EXPECT_TRUE(Cat_Card::Tap_Virus(cat));
    EXPECT_FALSE(cat.Had_Virus);
    EXPECT_FALSE(Cat_Card::Tap_Virus(cat)) << "a healthy cat's tap opens its card";
    EXPECT_FLOAT_EQ(cat.speed, speed);
    EXPECT_FLOAT_EQ(cat.Max_power, power);
    EXPECT_FLOAT_EQ(cat.Data.Get_Add_zhihui(), wisdom);
}

TEST_F(EventEffectTest, TheExpressLastsTheShipsTripThereAndBack) {
    event_manager& events = boot_quiet();
    struct Trip {
        float from_x, to_x, seconds;
    };
    // The express lasts twice the flight time plus 1 s. From 100 to 130 at speed 3 is 10 s each
    // way, so 21 s; a trip of no length leaves only the 1 s.
    for (const Trip trip : {Trip{100, 130, 21}, Trip{100, 100, 1}}) {
        SCOPED_TRACE(trip.seconds);
        Ship_Troop_Table table = game_tables().ships;
        ship_Troop& row = table.Event_ship.front();
        row.Speed = 3;
        // Both ends of each range are equal, so nothing is left to the draw, and the equal second
        // pair adds no distance.
        row.Start_Point_1 = {trip.from_x, trip.from_x};
        row.End_Point_1 = {trip.to_x, trip.to_x};
        row.Start_Point = row.End_Point = {200, 200};
        Map_Manager::Instance()->ship_table = &table;
        events.Test_Event("星际急送");
        EXPECT_FLOAT_EQ(events.Max_event_slider, trip.seconds);
        EXPECT_FLOAT_EQ(events.Cur_event_slider, trip.seconds);
        events.End_Event();
        // The ship is removed by hand and given a frame to go, so that the next trip starts
        // without it.
        Map_Manager::Instance()->Remove_Ship(event_ship());
        engine->step(platform::headless::frame_time);
        // The manager holds only a pointer to the table, which dies with this pass of the loop, so
        // the shared one is put back first.
        Map_Manager::Instance()->ship_table = &game_tables().ships;
    }
    // Without a template the ship has no trip: the express is skipped, with a line.
    Ship_Troop_Table no_template = game_tables().ships;
    no_template.Event_ship.clear();
    Map_Manager::Instance()->ship_table = &no_template;
    events.Test_Event("星际急送");
    Map_Manager::Instance()->ship_table = &game_tables().ships;
    EXPECT_FALSE(events.On_Event_task);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EventEffectTest, AnExpressSavedHalfwayFindsItsShipAgainOrClosesWithoutOne) {
    event_manager& events = boot_quiet();
    events.Test_Event("星际急送");
    run_game_seconds(events.Max_event_slider / 2);
    const float left = events.Cur_event_slider;
    // Noted now because the ship belongs to the scene that the reload replaces.
    const float fly = event_ship()->Fly_time;
    save_and_reload();
    EXPECT_EQ(director().Cur_event, Event_type::星际急送);
    EXPECT_NEAR(director().Cur_event_slider, left - frame, 1e-3);
    // The full length is worked out again from the ship's flight time, by the same rule of two
    // flights plus 1 s.
    EXPECT_FLOAT_EQ(director().Max_event_slider, fly * 2 + 1);

    // A beaten ship is gone while its event runs on.
    Map_Manager::Instance()->Remove_Ship(event_ship());
    engine->step(platform::headless::frame_time);
    ASSERT_FALSE(event_ship());
    // The save now holds a running express without its ship, so the load has to close the event
    // instead of resuming it.
    save_and_reload();
    EXPECT_FALSE(director().On_Event_task);
    EXPECT_EQ(director().Cur_event, Event_type::Null);
    run_game_seconds(Event_panel::slide_seconds + 0.1);
    EXPECT_TRUE(director().panel->defend_part->active_self());
    EXPECT_EQ(director().panel->End_title->text, "结束:");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EventEffectTest, RevivalTriplesAPairsChanceOfConceivingWhileItRuns) {
    event_manager& events = boot_quiet();
    Sleep_Room& rest = room<Sleep_Room>(Room_name::休息室);
    rest.Contain_Cats = {game().All_Cat[0]->handle_as<Cat_Control>(), game().All_Cat[1]->handle_as<Cat_Control>()};
    rest.Promote_Recover = true;
    // Clearing the egg lets Check_Spawn_Egg work out the chance afresh; otherwise one conceived by
    // an earlier call could stand in the way.
    const auto chance = [&] {
        rest.Cur_Creat_Egg = nullptr;
        rest.Check_Spawn_Egg();
        return rest.base_spawn_egg_percent;
    };
    const float alone = chance();
    events.Test_Event("万物复苏的时节");
    EXPECT_FLOAT_EQ(chance(), 3 * alone);
    events.End_Event();
    EXPECT_FLOAT_EQ(chance(), alone);
}

TEST_F(EventEffectTest, TheGapIsSavedAndTheFirstAfterALoadCountsFromClockZero) {
    event_manager& events = boot_quiet();
    // Set by hand, so that a gap drawn anew at the load would hardly match it.
    events.Event_Gap_Time = 123.5f;
    save_and_reload(false);
    EXPECT_FLOAT_EQ(director().Event_Gap_Time, 123.5f);
    EXPECT_DOUBLE_EQ(director().Last_Event_time, 0);
}

}  // namespace
