// How a battle ends: one outcome, fixed by the first death that empties a side or
// by the time-out, shown once, and a single return to a colony at its own speed.
#include <gtest/gtest.h>

#include "scenarios/battle/Battle_Fixture.h"
#include "colony/Cat_Control.h"
#include "game/Quit_Prompt.h"
#include "game/Setting_panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "platform/engine.h"
#include "platform/widgets/label.h"

namespace {

// Plays whole battles through the director and checks what is left once they are over. A case
// enters a battle, steers it with Kill, the countdown or Exit_Battale, waits for Battel_complite
// and then for the colony phase, and reads the result from the newest History record, the log and
// the engine's time scale. Log and director outlive a single battle, so loops that fight several
// clear the log and the defeat text between rounds. The Trip cases further down break into the
// journey itself, during the entry or the return, and check that no cancelled step runs on
// afterwards.
class Outcome : public Battle_Fixture {
protected:
    // Has to follow Enter, since it marks just the characters already in the two lists. With both
    // sides held, deaths come from Kill and the countdown from the case, so the order of events is
    // fixed.
    void Freeze_All() {
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* c : *list) c->Unattack = true;
    }
    bool Back_Home() { return Run_Until([&] { return director->phase == Battle_Phase::colony; }); }
};

// The rows share one game: each battle starts from the colony the previous one returned to, which
// also shows that an ending leaves nothing behind to disturb the next.
TEST_F(Outcome, EachEnding) {
    struct Case {
        const char* name;
        std::vector<Enemy_Type> enemies;
        // One number per cat, handed to Enter. A single 20 is expected to beat one enemy, a single
        // 0 to fall to three.
        std::vector<int> cats;
        // What the test does once the fight is on: nothing lets them fight it out.
        std::function<void()> act;
        const char* outcome;
        // Compared with both the record and the defeat text, so a victory, whose reason is empty,
        // must also leave that text empty.
        const char* reason;
    };
    const Case cases[] = {
        {"victory", {Enemy_Type::人形}, {20}, nullptr, "victory", ""},
        {"wipe-out", {Enemy_Type::人形, Enemy_Type::人形, Enemy_Type::人形}, {0}, nullptr, "defeat", "出战猫已全部阵亡"},
        {"last cat and last enemy half a second apart",
         {Enemy_Type::人形},
         {0},
         [this] {
             Freeze_All();
             Kill(Enemy(0));
             // The cat dies half a second after the enemy side emptied. Judging the field again at
             // that death would find no cats and turn the victory into a defeat.
             run_game_seconds(0.5);
             Kill(Cat(0));
         },
         "victory",
         ""},
        {"time-out during the victory's wait",
         {Enemy_Type::人形},
         {0},
         [this] {
             Freeze_All();
             // Half a second is left and 0.9 seconds are run, so a countdown that kept going after
             // the victory would reach zero 0.4 seconds before the run ends and record a time-out.
             director->Cur_battale_time = 0.5f;
             Kill(Enemy(0));
             run_game_seconds(0.9);
         },
         "victory",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Enter(c.enemies, c.cats);
        if (c.act) c.act();
        ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }));
        // The fixture's Outcome_Presser stays enabled here, so the outcome panel gets its answer
        // without a click from the case.
        ASSERT_TRUE(Back_Home());
        const Battle_Record& record = director->History.back();
        EXPECT_EQ(record.outcome, c.outcome);
        EXPECT_EQ(record.reason, c.reason);
        // A battle decided by a death and left to finish its wait logs this once, even in the row
        // where both sides end up empty. A time-out, or leaving during the wait, logs it zero
        // times.
        EXPECT_EQ(Log_Count("Battel_End"), 1);
        EXPECT_EQ(director->Defeat_Text->text, c.reason);
        EXPECT_EQ(engine->time_scale(), 1);
        EXPECT_FALSE(game->game_stop);
        EXPECT_TRUE(director->Cat_list.empty() && director->Enem_list.empty() && director->Dead_list.empty());
        // The wipe-out row fills this text and the row after it expects an empty one, so it is
        // emptied by hand between battles.
        director->Defeat_Text->text.clear();
    }
}

TEST_F(Outcome, ATimeOutFreezesTheFieldAndTheColonyResumesAtItsOwnSpeed) {
    // A speed other than 1 tells a restored colony speed apart from a plain reset to 1.
    game->change_Game_speed(2);
    Enter({Enemy_Type::人形}, {0});
    Freeze_All();
    // Remaining and full time both start at 30, so the record must report 30 seconds fought. At
    // speed 2 that takes 15 real seconds, inside the limit if 60 steps make a second.
    director->Cur_battale_time = director->Max_battale_time = 30;
    ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }, 60 * 20));
    EXPECT_EQ(director->Defeat_Text->text, "已超出战斗时间");
    EXPECT_TRUE(director->Defeat_panel->active_self());
    EXPECT_EQ(engine->time_scale(), 0);
    EXPECT_EQ(director->History.back().outcome, "defeat");
    EXPECT_FLOAT_EQ(director->History.back().seconds, 30);
    // Frozen: game time stands while the real two seconds pass.
    const float frozen_x = Cat(0).object().position().x;
    // Counts steps instead of game seconds, because game time does not advance at scale 0.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(Cat(0).object().position().x, frozen_x);
    ASSERT_TRUE(Run_Until([&] { return director->phase == Battle_Phase::colony; }, 200));
    EXPECT_EQ(engine->time_scale(), 2);
    EXPECT_EQ(Log_Count("Battel_End"), 0);
}

// The defeat falls inside Kill, so the checks follow without a single step: the decision itself
// must clear a running dizziness and close the field to further damage.
TEST_F(Outcome, NothingActsOnceTheOutcomeIsDecided) {
    Enter({Enemy_Type::人形, Enemy_Type::人形}, {0});
    Freeze_All();
    Enemy_Character_Control& survivor = Enemy(1);
    // Five seconds of dizziness are still running when the battle is decided. Both the flag and
    // its remaining time must be reset, not just left to run out.
    survivor.Dizzy_Trigger(5);
    Kill(Cat(0));
    ASSERT_TRUE(director->Battel_complite);
    EXPECT_FALSE(survivor.is_Dizzy);
    EXPECT_EQ(survivor.Dizzy_Time, 0);
    // Lifts the freeze first, so that the decided outcome, and not Unattack, is what keeps the 50
    // damage from counting.
    survivor.Unattack = false;
    const float health = survivor.Cur_Health;
    float hurt = 0;
    survivor.On_Hurt(50, hurt, Damage_Type::Normal);
    EXPECT_EQ(survivor.Cur_Health, health);
    EXPECT_TRUE(director->Battle_Over());
}

TEST_F(Outcome, EntryOnlyFromTheColonyAndAMissingShipLeavesItRunning) {
    // A refusal has to come before anything changes: the colony is not stopped, the phase stays
    // and no record is opened.
    EXPECT_FALSE(game->Enter_Battle_State(999));
    EXPECT_FALSE(game->game_stop);
    EXPECT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_TRUE(director->History.empty());
    EXPECT_GE(Log_Count("Ship_Troop_Table.json: no ship_Troops row has Ship_Id 999, so there is no battle against it"), 1);
    EXPECT_FALSE(game->Test_Enter_battle({static_cast<Enemy_Type>(77)}, {Test_Cat(0)}));
    EXPECT_FALSE(game->game_stop);
    Enter({Enemy_Type::人形}, {0});
    // A second entry while a battle is on is refused. The record is added at entry and not at the
    // end, so the count of 1 shows that the refused call added none.
    EXPECT_FALSE(game->Test_Enter_battle({Enemy_Type::人形}, {Test_Cat(0)}));
    EXPECT_EQ(director->History.size(), 1u);
}

TEST_F(Outcome, ALeaveAskedTwiceReturnsOnce) {
    Enter({Enemy_Type::人形}, {20});
    ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }));
    // Emptied after the decision, so the count below covers the return alone.
    log.clear();
    // Both calls come before the next step, while the first return has barely begun. The extra
    // three seconds after reaching home give a second return time to show itself.
    director->Exit_Battale(true);
    director->Exit_Battale(true);
    ASSERT_TRUE(Back_Home());
    run_game_seconds(3);
    // Each return clears the field's loot once.
    EXPECT_EQ(Log_Count("Clear_Abanden_mater"), 1);
    EXPECT_EQ(director->History.size(), 1u);
}

TEST_F(Outcome, EveryTroopCatLeavesTheRestRoom) {
    auto* rest = Room_Manager::Instance()->Get_Room<Sleep_Room>(Room_name::休息室);
    ASSERT_NE(rest, nullptr);
    // Puts the cat in the room by hand: the flag, the room's own list and the hidden model. Entry
    // must undo all three, or the cat would be away at battle and still be held by the room.
    Cat_Control* rested = game->All_Cat[0];
    rested->On_Battle_Cat = true;
    rested->On_Sleep_Room = true;
    rest->Join_Action(rested);
    rested->trans_Modle->set_active(false);
    ASSERT_EQ(rested->Cur_State, Cat_State_type::Idle);
    ASSERT_TRUE(game->Enter_Battle_State(1));
    EXPECT_FALSE(rested->On_Sleep_Room);
    EXPECT_FALSE(rest->Has_Cat(rested));
    EXPECT_TRUE(rested->trans_Modle->active_self());
}

TEST_F(Outcome, EachBattleKeepsOnlyItsOwnLoot) {
    // The second round repeats the first exactly, so loot left over from round one would show as
    // too many bodies or records.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Enter({Enemy_Type::人形, Enemy_Type::孢子, Enemy_Type::人形}, {30, 30});
        ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }));
        // Every loose item is a body, a gene egg or one of this battle's own drops.
        run_game_seconds(0.9);
        // Three enemies leave three bodies, counted in the wait after the victory, before porters
        // take them away.
        EXPECT_EQ(spawner->Dead_Body_temp.size(), 3u);
        // Bodies and gene eggs are loose items without a record here. With five loose items, three
        // of them bodies and one an egg, one record must remain.
        EXPECT_EQ(spawner->material_datas.size(),
                  spawner->abanden_item_list.size() - spawner->Dead_Body_temp.size() - spawner->Gene_Egg_temp.size());
        ASSERT_TRUE(Back_Home());
        EXPECT_TRUE(spawner->material_datas.empty());
        EXPECT_TRUE(spawner->abanden_item_list.empty());
        EXPECT_TRUE(spawner->Lock_item_list.empty());
        EXPECT_TRUE(spawner->Dead_Body_temp.empty());
        EXPECT_TRUE(spawner->Gene_Egg_temp.empty());
        EXPECT_EQ(spawner->Task_proter_count, 0);
        // A destroyed object can still be listed as a child for a while, so a destroyed first
        // child counts as empty too.
        EXPECT_TRUE(spawner->Item_root->children().empty() || spawner->Item_root->children().front()->is_destroyed());
    }
}

}  // namespace

namespace {

class Trip : public Battle_Fixture {};

// One second in, the trip is still in its entry phase. Leaving must drop the rest of the entry, so
// the five further seconds at home give a forgotten step the time to start the battle.
TEST_F(Trip, LeavingDuringTheEntryCancelsItAndNoFieldIsSetUpBehindTheReturn) {
    game->change_Game_speed(2);
    game->All_Cat.front()->On_Battle_Cat = true;
    ASSERT_TRUE(game->Enter_Battle_State(1));
    run_game_seconds(1);
    ASSERT_EQ(director->phase, Battle_Phase::entry);
    director->Exit_Battale(false);
    EXPECT_EQ(director->phase, Battle_Phase::returning);
    // The colony's speed is back as soon as the return begins, not when it ends.
    EXPECT_EQ(engine->time_scale(), 2);
    run_game_seconds(return_seconds + 0.1);
    EXPECT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_FALSE(game->game_stop);
    run_game_seconds(5);
    EXPECT_EQ(Log_Count("Battel_start"), 0);
    EXPECT_TRUE(director->Cat_list.empty() && director->Enem_list.empty());
    EXPECT_EQ(director->History.back().outcome, "defeat");
}

TEST_F(Trip, ABattleBegunUnderAPausingWindowStillReachesTheField) {
    // The test bench's key works while the settings window or the quit question (asked
    // while paused, so it resumes to a pause) holds the colony still.
    auto* settings = engine->scene().find<Setting_panel>();
    auto* quit = engine->scene().find<Quit_Prompt>();
    ASSERT_TRUE(settings && quit);
    // The order matters: the settings window pauses first, so the quit question finds scale 0 and
    // would go back to that. Entry has to close both and get time moving, or the wait for
    // Battel_start would never end.
    settings->Open_panel();
    quit->Ask();
    ASSERT_EQ(engine->time_scale(), 0);
    ASSERT_TRUE(game->Test_Enter_battle({Enemy_Type::人形}, {Test_Cat(0)}));
    EXPECT_FALSE(settings->Is_Open() || quit->Is_Open());
    EXPECT_TRUE(Run_Until([&] { return director->Battel_start; }, 60 * 10)) << "stuck in the entry";
}

TEST_F(Trip, TheColonysSettingsDoNotOpenOnTheWayToTheField) {
    // Its window saves the game, which may not happen mid-battle, and pauses the trip.
    auto* settings = engine->scene().find<Setting_panel>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(game->Test_Enter_battle({Enemy_Type::人形}, {Test_Cat(0)}));
    settings->Open_panel();
    EXPECT_FALSE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 1);
}

TEST_F(Trip, TheReturnCanBeFinishedAtOnce) {
    Enter({Enemy_Type::人形}, {0});
    director->Exit_Battale(false);
    ASSERT_EQ(director->phase, Battle_Phase::returning);
    // Finishes the whole return within the call, with no step before the checks. The five seconds
    // afterwards would expose a return still scheduled.
    game->Finish_Return_Now();
    EXPECT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_FALSE(game->game_stop);
    EXPECT_TRUE(game->Ship_An->object().active_self());
    run_game_seconds(5);
    EXPECT_EQ(director->phase, Battle_Phase::colony) << "the cancelled return does not run on";
}

}  // namespace
