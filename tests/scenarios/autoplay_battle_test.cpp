// The stand-in player's battles on the real colony: it chases, confirms, throws a
// healing can beside a wounded cat without picking the cat up, and comes home.
#include <gtest/gtest.h>

#include "battle/Battale_Manager.h"
#include "battle/Character_Control.h"
#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "game/Autoplay.h"
#include "game/Game_Manager.h"
#include "game/Run_Recorder.h"
#include "game/Run_Report.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

class Autoplay_Battles : public Game_Scene_Fixture {
protected:
    // The globals are reset with the seed before boot, so the colony is built from the same random
    // draws each time. The cans are in stock before Autoplay joins the scene.
    void Start() {
        seed = 7;
        Reset_Globals(seed);
        boot();
        Storage_Manager::Instance()->Set_New_Material(game_tables().material.Get_Material_data(Material_type::肉罐头), 20);
        engine->scene().create("Autoplay").add<Autoplay>();
    }
};

TEST_F(Autoplay_Battles, ChasesConfirmsThrowsBesideAWoundedCatAndComesHome) {
    Start();
    auto* director = Battale_Manager::Instance();
    auto* panel = UI_Manager::Instance()->Get_panel<Command_Panel>(Panel_name::Command);
    bool chased = false, dragged = false, wounded_at_throw = false;
    size_t cans_seen = 0;
    int stock_at_entry = -1;
    // Holds the phase of the frame before, so that the loop can tell the one frame on which a
    // battle begins.
    Battle_Phase before = director->phase;
    // Frame by frame, for at most 40 game minutes, until a battle with a throw is over.
    for (int frame = 0; frame < 60 * 60 * 40; ++frame) {
        // Latched, because the chase is long over by the time the loop ends.
        chased = chased || panel->room->flight.On_Track_state;
        // The colony stands still in battle: nothing else takes cans then.
        if (before == Battle_Phase::colony && director->phase != Battle_Phase::colony)
            stock_at_entry = Storage_Manager::Instance()->Get_Material_Count(Material_type::肉罐头);
        before = director->phase;
        for (const Character_Control* c : director->Cat_list) dragged = dragged || c->Is_Dragged();
        const Battle_Record* record = director->Current_Record();
        // With no battle record, or no can of this kind thrown yet, the count is 0 and at() is not
        // reached.
        const size_t cans = record && record->cans_thrown.count("肉罐头") ? record->cans_thrown.at("肉罐头") : 0;
        if (cans > cans_seen) {
            // Health is read on the frame the count rises, before the can has had time to heal the
            // cat.
            for (const Character_Control* c : director->Cat_list)
                wounded_at_throw = wounded_at_throw || c->Health_Ratio() < Autoplay_Battle::wounded_below;
            cans_seen = cans;
        }
        // A battle without a throw does not end the loop; the next one gets its chance.
        if (cans_seen > 0 && director->phase == Battle_Phase::colony) break;
        engine->step(platform::headless::frame_time);
    }
    EXPECT_TRUE(chased);
    ASSERT_GT(cans_seen, 0u) << "a can was thrown";
    EXPECT_TRUE(wounded_at_throw);
    EXPECT_FALSE(dragged) << "the throw picked no cat up";
    ASSERT_EQ(director->phase, Battle_Phase::colony) << "the panel was pressed";
    const Battle_Record& record = director->History.back();
    EXPECT_NE(record.ship_id, -1) << "a confirmed attack";
    EXPECT_NE(record.outcome, "left");
    EXPECT_EQ(Storage_Manager::Instance()->Get_Material_Count(Material_type::肉罐头), stock_at_entry)
        << "throws cost no stock";
}

class Autoplay_Replay : public Autoplay_Battles {
protected:
    std::string Play() {
        Start();
        auto& recorder = engine->scene().create("Run_Recorder").add<Run_Recorder>();
        run_game_seconds(60 * 25);
        return make_run_report(recorder);
    }
};

TEST_F(Autoplay_Replay, TheSameSeedFightsTheSameBattles) {
    const std::string first = Play();
    // A second run inside one test needs the fixture taken down and set up by hand. Start then
    // seeds with 7 again, so a difference in the reports means that state leaked between the runs
    // or that something draws outside the seed.
    TearDown();
    SetUp();
    EXPECT_EQ(Play(), first);
    // Two reports could also match because nothing happened; this shows that cans were recorded.
    EXPECT_NE(first.find("\"cans_thrown\""), std::string::npos);
}

}  // namespace
