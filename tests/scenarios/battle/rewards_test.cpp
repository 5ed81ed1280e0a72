// What a battle brings home: experience, precious matter and drops after a victory,
// bodies and gene eggs at the door, the fallen cats dying at the return, and
// leaving a battle ending it.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenarios/battle/Battle_Fixture.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "battle/Cat_Figure.h"
#include "battle/Settig_panel.h"
#include "game/Outcome_Presser.h"
#include "game/Quit_Prompt.h"
#include "game/Setting_panel.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "starmap/Map_Manager.h"
#include "starmap/Ship_Control.h"
#include "ui/Notice_Board.h"

namespace {

// Fights a battle with real colony cats and compares the stores, the cats and the newest History
// record before and after the return. Fight_Ship_1 brings the battle to the point where both sides
// stand on the field and are held still, so a case decides it by killing one side or by leaving.
// Rewards are granted on the way home, which is why most checks come after Back_Home. Values
// belonging to battle characters or to cats about to die are read or copied before that. Panels
// and Battle_Settings reuse these helpers for the windows shown during and after a fight.
class Rewards : public Battle_Fixture {
protected:
    // A battle against ship 1 with the first `troop` colony cats.
    std::vector<Cat_Control*> Fight_Ship_1(size_t troop) {
        std::vector<Cat_Control*> cats;
        for (Cat_Control* cat : game->All_Cat) {
            // The size is read before the cat is added: with a troop of 2 it is 0, then 1, then 2,
            // so two cats are marked. The rest are unmarked, which also clears marks from an
            // earlier battle.
            cat->On_Battle_Cat = cats.size() < troop;
            if (cat->On_Battle_Cat) cats.push_back(cat);
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(game->Enter_Battle_State(1));
        // Waits out the trip and the spawn delay plus a small margin. Any earlier the lists would
        // still be empty and the loop below would hold nobody.
        run_game_seconds(entry_seconds + Battale_Manager::spawn_delay + 0.05);
        for (auto* list : {&director->Cat_list, &director->Enem_list})
            for (Character_Control* c : *list) c->Unattack = true;
        return cats;
    }
    void Kill_All_Enemies() {
        // Works on a copy, so the loop stays valid if a death changes the director's list.
        const auto enemies = director->Enem_list;
        for (Character_Control* enemy : enemies) Kill(*enemy);
    }
    bool Back_Home() { return Run_Until([&] { return director->phase == Battle_Phase::colony; }); }
    // Compares addresses and never looks into the cat, so it can be asked about one that has died
    // and been removed.
    bool Alive(const Cat_Control* cat) const {
        return std::find(game->All_Cat.begin(), game->All_Cat.end(), cat) != game->All_Cat.end();
    }
    Storage_Manager& Stock() { return *Storage_Manager::Instance(); }
};

TEST_F(Rewards, AVictoryBringsExperiencePreciousMatterAndBodiesHomeOnce) {
    const int precious_before = Stock().Get_Material_Count(Material_type::珍质);
    const size_t bodies_before = Stock().Game_All_DeadBody.size();
    const std::vector<Cat_Control*> troop = Fight_Ship_1(3);
    std::vector<Cat_Data> before;
    // A snapshot from before the reward; the expected level and experience are worked out from it
    // afterwards.
    for (const Cat_Control* cat : troop) before.push_back(cat->Data);
    const size_t enemies = director->Enem_list.size();
    Kill_All_Enemies();
    const int experience = director->Battle_Experience();
    EXPECT_GT(experience, 0);
    ASSERT_TRUE(Run_Until([&] { return director->Battel_complite; }));
    // Leaving from the settings panel in the second before the victory panel still
    // returns as a victory and sends the ship away.
    director->Exit_Battale(false);
    // The second call must not grant again, which the single reward line and the exact stock
    // counts below confirm.
    director->Exit_Battale(false);
    ASSERT_TRUE(Back_Home());
    run_game_seconds(1);

    EXPECT_EQ(Log_Count("Spawn_Battel_reward+True"), 1);
    const Battle_Record& record = director->History.back();
    EXPECT_EQ(record.outcome, "victory");
    EXPECT_EQ(record.precious_matter, 1);
    EXPECT_EQ(record.bodies, static_cast<int>(enemies));
    EXPECT_EQ(Stock().Game_All_DeadBody.size(), bodies_before + enemies);
    EXPECT_EQ(Stock().Get_Material_Count(Material_type::珍质), precious_before + 1);
    ASSERT_EQ(record.experience.size(), troop.size());
    for (size_t i = 0; i < troop.size(); ++i) {
        SCOPED_TRACE(i);
        Cat_Data expected = before[i];
        // Levelling runs through the same update as in the game, so a level gained on the way is
        // expected too. Every cat receives the full amount; it is not split among the three.
        expected.Update_Cur_exp(static_cast<float>(experience));
        EXPECT_EQ(troop[i]->Data.Cur_lv, expected.Cur_lv);
        EXPECT_FLOAT_EQ(troop[i]->Data.Cur_Exp, expected.Cur_Exp);
        // The cached values follow the level.
        EXPECT_FLOAT_EQ(troop[i]->power, troop[i]->Data.Get_Add_Power_Value());
        EXPECT_EQ(record.experience[i].second, experience);
    }
    Ship_Control* ship = Map_Manager::Instance()->Find_Ship(1);
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->Had_Attack);
    // Leaving cut the wait short, so this line is never reached, yet the ship must still count as
    // attacked and go into its respawn state.
    EXPECT_EQ(Log_Count("Battel_End"), 0);
    EXPECT_EQ(ship->Cur_state, Ship_State::Respawn);
    // The colony hauls the bodies from the door into storage.
    EXPECT_LT(director->History.back().bodies_stored, record.bodies) << "still at the door";
    // The record goes on changing after the battle: bodies_stored grows as the colony carries
    // bodies in. The limit is long because that is ordinary colony work.
    EXPECT_TRUE(Run_Until([&] { return director->History.back().bodies_stored == record.bodies; }, 60 * 600));
}

TEST_F(Rewards, AFallenCatDiesAtHomeAndLeavesItsGeneEggAtTheDoor) {
    const size_t eggs_before = Stock().Game_All_Gene_Egg.size();
    const std::vector<Cat_Control*> troop = Fight_Ship_1(1);
    Cat_Control* fallen = troop.front();
    // Copied now, because the cat is gone from the colony by the time its name is compared with
    // the notice and the egg.
    const std::string name = fallen->Data.Get_Cat_Name();
    // Belongs to the battle character, so its colour is checked while the field still stands,
    // before the exit.
    const Cat_Figure& figure = *Cat(0).figure;
    Kill(Cat(0));
    ASSERT_TRUE(director->Battel_complite);
    // The player leaves from the defeat panel.
    run_game_seconds(1.1);
    // The 1.1 seconds carry the battle just past the one-second wait, so the defeat is already on
    // show here.
    EXPECT_EQ(figure.figure->color, Cat_Figure::dead_color) << "a fallen cat does not stand in full colour";
    director->Exit_Battale(false);
    ASSERT_TRUE(Back_Home());
    EXPECT_EQ(Log_Count("Spawn_Battel_reward+False"), 1);
    EXPECT_FALSE(Alive(fallen));
    EXPECT_EQ(Notice_Board::Instance()->Current(), name + " 阵亡") << "the player is told, once the colony shows";
    ASSERT_EQ(Stock().Game_All_Gene_Egg.size(), eggs_before + 1);
    EXPECT_EQ(Stock().Game_All_Gene_Egg.back().Cat_name, name);
    const Battle_Record& record = director->History.back();
    EXPECT_EQ(record.gene_eggs, record.cats_lost);
    // A lost battle brings neither bodies nor precious matter; the gene eggs of the fallen are all
    // that comes home.
    EXPECT_EQ(record.bodies, 0);
    EXPECT_EQ(record.precious_matter, 0);
}

TEST_F(Rewards, LeavingAnUndecidedBattleEndsItAsLost) {
    game->change_Game_speed(2);
    // Leaves once while the field is still being filled and once in the middle of the fight, since
    // a different wait is pending at each moment and both must be dropped.
    for (const bool during_spawn : {true, false}) {
        SCOPED_TRACE(during_spawn);
        log.clear();
        std::vector<Cat_Control*> troop;
        if (during_spawn) {
            game->All_Cat.front()->On_Battle_Cat = true;
            troop.push_back(game->All_Cat.front());
            ASSERT_TRUE(game->Enter_Battle_State(1));
            // Just past the entry and still inside the spawn delay, so the battle is set up but
            // not begun.
            run_game_seconds(entry_seconds + 0.1);
            ASSERT_EQ(director->phase, Battle_Phase::spawning);
        } else {
            troop = Fight_Ship_1(2);
            ASSERT_EQ(director->phase, Battle_Phase::fighting);
        }
        director->Exit_Battale(true);
        ASSERT_TRUE(Back_Home());
        EXPECT_EQ(director->History.back().outcome, "defeat");
        EXPECT_EQ(Log_Count("Spawn_Battel_reward+False"), 1);
        // Neither the countdown nor the spawn wait runs on at home.
        run_game_seconds(director->Max_battale_time + 1);
        EXPECT_FALSE(director->Battel_start);
        // Left during the spawn wait, the battle never starts, not even later at home. Left during
        // the fight, it has started exactly once.
        EXPECT_EQ(Log_Count("Battel_start"), during_spawn ? 0 : 1);
        EXPECT_EQ(engine->time_scale(), 2);
        EXPECT_FALSE(game->game_stop);
        // The battle counts as lost, but nobody fell in it, so the whole troop must still be in
        // the colony.
        for (const Cat_Control* cat : troop) EXPECT_TRUE(Alive(cat));
    }
}

// The fallen cat comes from the fixture and not from All_Cat. The colony must lose nobody for it,
// though its gene egg is still recorded.
TEST_F(Rewards, TestCatsMatchNoColonyCat) {
    const size_t cats = game->All_Cat.size();
    Enter({Enemy_Type::人形}, {0});
    Kill(Cat(0));
    run_game_seconds(1.1);
    director->Exit_Battale(false);
    ASSERT_TRUE(Back_Home());
    EXPECT_EQ(game->All_Cat.size(), cats);
    EXPECT_EQ(director->History.back().gene_eggs, 1);
}

}  // namespace

namespace {

TEST(Wine_Panel_Slots, EqualRecordsShareASlot) {
    Material_Data meat;
    meat.material_Type = Material_type::尸体;
    Material_Data other = meat;
    other.Item_Code = 7;
    Material_Data other_kind = meat;
    other_kind.enemy_type = 2;
    // The two equal records merge into the first slot with a count of 2. A different Item_Code or
    // enemy_type is enough for a slot of its own, so four records give three slots.
    const auto counted = Wine_Panel::Count_Items({meat, other, meat, other_kind});
    ASSERT_EQ(counted.size(), 3u);
    EXPECT_EQ(counted[0].second, 2);
    EXPECT_EQ(counted[1].second, 1);
    EXPECT_EQ(counted[2].second, 1);
}

// Covers what the outcome panels display and that they stay up until their own button is pressed.
class Panels : public Rewards {};

TEST_F(Panels, TheVictoryPanelShowsOneSlotPerDistinctItem) {
    const Material_Data meat = game_tables().material.Get_Material_data(Material_type::像肉的东西);
    const Material_Data metal = game_tables().material.Get_Material_data(Material_type::类金属);
    Material_Data body = game_tables().material.Get_Material_data(Material_type::尸体);
    Material_Data other_body = body;
    other_body.enemy_type = 3;
    struct Case {
        std::vector<Material_Data> items;
        std::vector<std::string> counts;
    };
    // In the first row the two equal items merge into "2" beside a single "1". In the second the
    // bodies differ in enemy_type, so they keep separate slots.
    const Case cases[] = {{{meat, metal, meat}, {"2", "1"}}, {{body, other_body}, {"1", "1"}}};
    for (const Case& c : cases) {
        // The panel is filled directly, without a battle, and opened again for the second row
        // without closing it, so the new contents must replace the old.
        director->winer_panel.Open_wine_pane(2, 1, 3, 600, c.items);
        EXPECT_EQ(director->winer_panel.body_text->text, "X2");
        EXPECT_EQ(director->winer_panel.gene_egg_text->text, "X1");
        EXPECT_EQ(director->winer_panel.precious_text->text, "X3");
        EXPECT_EQ(director->winer_panel.exp_text->text, "600");
        const auto& slots = director->winer_panel.slots;
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(i);
            // Both rows fill two slots; from index 2 on, a slot must be hidden.
            const bool used = i < c.counts.size();
            EXPECT_EQ(slots[i].root->active_self(), used);
            if (used) EXPECT_EQ(slots[i].count->text, c.counts[i]);
        }
    }
}

TEST_F(Panels, EachOutcomePanelWaitsForItsButton) {
    engine->scene().find<Outcome_Presser>()->enabled = false;
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        Fight_Ship_1(2);
        if (win) Kill_All_Enemies();
        else
            for (Character_Control* cat : std::vector<Character_Control*>(director->Cat_list)) Kill(*cat);
        const int experience = director->Battle_Experience();
        // Ten seconds is far beyond the wait before a panel, so a panel that closed by itself
        // would be gone by now.
        run_game_seconds(10);
        EXPECT_EQ(director->phase, win ? Battle_Phase::victory_panel : Battle_Phase::defeat_panel);
        EXPECT_EQ(director->winer_panel.Shown(), win);
        EXPECT_EQ(director->Defeat_panel->active_self(), !win);
        if (win) {
            EXPECT_EQ(director->winer_panel.precious_text->text, "X1");
            EXPECT_EQ(director->winer_panel.exp_text->text, std::to_string(experience));
            director->winer_panel.exit_btn->click();
            // A double click on the way out must still lead to one return and one reward line.
            director->winer_panel.exit_btn->click();
        } else {
            director->Defeat_btn->click();
        }
        ASSERT_TRUE(Back_Home());
        EXPECT_EQ(director->History.back().outcome, win ? "victory" : "defeat");
        EXPECT_FALSE(director->winer_panel.Shown());
        // The log is not cleared between the rounds, but victory and defeat write different lines,
        // so each count is still 1.
        EXPECT_EQ(Log_Count(win ? "Spawn_Battel_reward+True" : "Spawn_Battel_reward+False"), 1);
    }
}

}  // namespace

namespace {

class Battle_Settings : public Rewards {
protected:
    // Press and release each get a step of their own, so that a second call is seen as a fresh
    // press and not as a key held down.
    void Escape() {
        engine->input().press_key(platform::Key::escape);
        Step();
        engine->input().release_key(platform::Key::escape);
        Step();
    }
};

TEST_F(Battle_Settings, EscapeOpensTheBattlesOwnPanelAndClosingRestoresTheScaleItFound) {
    auto* settings = Settig_panel::Instance();
    ASSERT_NE(settings, nullptr);
    const auto* colony_settings = engine->scene().find<Setting_panel>();
    game->change_Game_speed(2);
    Fight_Ship_1(2);
    Escape();
    EXPECT_TRUE(settings->Is_Open());
    // Also holds when the scene has no colony settings window, as the pointer is tested first.
    EXPECT_FALSE(colony_settings && colony_settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 0);
    Escape();
    EXPECT_FALSE(settings->Is_Open());
    EXPECT_EQ(engine->time_scale(), 2);
    // A timed-out field stays frozen behind the panel and after it.
    director->Cur_battale_time = 0.01f;
    // One step uses up the 0.01 seconds left, and the time-out sets the scale to 0.
    Step();
    ASSERT_EQ(engine->time_scale(), 0);
    settings->open_panel();
    // The panel was opened over a frozen field, so closing it must put back 0. Falling back to the
    // game speed of 2 would set a finished battle moving again.
    settings->Close_panel();
    EXPECT_EQ(engine->time_scale(), 0);
    settings->open_panel();
    settings->Exit_battale();
    // Leaving is different from closing: it starts the return, which needs the colony's speed and
    // not the 0 the panel found.
    EXPECT_EQ(engine->time_scale(), 2);
    ASSERT_TRUE(Back_Home());
    EXPECT_EQ(director->History.back().outcome, "defeat");
}

TEST_F(Battle_Settings, QuittingMidBattleLeavesItBeforeSaving) {
    auto* prompt = engine->scene().find<Quit_Prompt>();
    ASSERT_NE(prompt, nullptr);
    const std::vector<Cat_Control*> troop = Fight_Ship_1(1);
    // The troop's one cat is dead and the battle lost, but its death has not yet reached the
    // colony when the player quits.
    Kill(Cat(0));
    // Leaves the battle and finishes the return within this one call, with no step in between. The
    // fallen cat has to be removed before the game is saved, or the save would still hold it.
    prompt->Save_And_Quit();
    EXPECT_EQ(director->phase, Battle_Phase::colony);
    EXPECT_FALSE(Alive(troop.front()));
    EXPECT_EQ(Log_Count("Spawn_Battel_reward+False"), 1);
    EXPECT_TRUE(engine->quit_requested());
}

}  // namespace
