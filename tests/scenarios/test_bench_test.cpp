// The test bench: its rows' rules, its start, and the F8 panel of a --dev window.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/Attack_Test_View.h"
#include "battle/Battale_Manager.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class Test_Bench : public Game_Scene_Fixture {
protected:
    void Boot(bool dev) {
        register_game_scenes(*engine, {.dev = dev});
        boot();
    }
    void Tap_F8() {
        engine->input().press_key(platform::Key::f8);
        engine->step(platform::headless::frame_time);
        engine->input().release_key(platform::Key::f8);
        engine->step(platform::headless::frame_time);
    }
    static bool Offers(const Battale_Selecton_item& row, Gene_Name g) {
        const auto options = row.Gene_Options();
        return std::find(options.begin(), options.end(), g) != options.end();
    }
};

TEST_F(Test_Bench, ACatRowHoldsOneSkillGeneThenOnlyBattlePassivesAndNeverNull) {
    Attack_Test_Panel bench;
    Battale_Selecton_item& row = bench.Add_New_Cat();
    EXPECT_FALSE(Offers(row, Gene_Name::Null));
    EXPECT_TRUE(Offers(row, Gene_Name::喷火));
    EXPECT_TRUE(Offers(row, Gene_Name::超维度));
    EXPECT_FALSE(Offers(row, static_cast<Gene_Name>(16))) << "16 is a stat gene";
    EXPECT_FALSE(Offers(row, Gene_Name::催眠术));
    EXPECT_FALSE(row.Add_New_Gene("Null"));
    EXPECT_FALSE(row.Add_New_Gene("not a gene"));
    ASSERT_TRUE(row.Add_New_Gene("冰冻"));
    EXPECT_TRUE(row.had_skill_gene);
    EXPECT_FALSE(row.Add_New_Gene("喷火")) << "a second skill gene";
    EXPECT_FALSE(Offers(row, Gene_Name::喷火));
    EXPECT_TRUE(row.Add_New_Gene("骨刺"));
    EXPECT_FALSE(row.Add_New_Gene("骨刺")) << "taken already";
    row.Remove_Gene(Gene_Name::冰冻);
    EXPECT_TRUE(row.Add_New_Gene("喷火"));
    const auto packages = bench.Cat_Packages();
    ASSERT_EQ(packages.size(), 1u);
    ASSERT_EQ(packages[0].genlist.size(), 2u);
    EXPECT_EQ(packages[0].genlist[0].gene_name, Gene_Name::骨刺);
    EXPECT_EQ(packages[0].genlist[1].Value_1, 1.5f) << "a copy of the table's row";
}

TEST_F(Test_Bench, StartsOnlyWithARowOfEachAndNeverDuringABattle) {
    Boot(false);
    Attack_Test_Panel bench;
    bench.Add_New_Eenemy().Update_Head_icon(static_cast<int>(Enemy_Type::孢子));
    EXPECT_FALSE(bench.Start_Battle()) << "no cat row";
    bench.Add_New_Cat();
    EXPECT_EQ(bench.Eenmy_Count, "1");
    EXPECT_EQ(bench.cat_Count, "1");
    ASSERT_TRUE(bench.Start_Battle());
    auto* director = Battale_Manager::Instance();
    EXPECT_NE(director->phase, Battle_Phase::colony);
    EXPECT_EQ(director->Cur_Battale_Ship, -1);
    EXPECT_FALSE(bench.Start_Battle()) << "a battle runs";
    bench.Remove_Old_Eenemy(*bench.enemy_list[0]);
    EXPECT_EQ(bench.Eenmy_Count, "0");
}

TEST_F(Test_Bench, F8OpensTheBenchOnlyInADevWindow) {
    Boot(false);
    EXPECT_EQ(engine->scene().find<Attack_Test_View>(), nullptr);
    Tap_F8();
    EXPECT_EQ(engine->scene().find<Attack_Test_View>(), nullptr);
}

TEST_F(Test_Bench, ABattleStartedFromTheF8PanelRuns) {
    Boot(true);
    auto* view = engine->scene().find<Attack_Test_View>();
    ASSERT_NE(view, nullptr);
    Tap_F8();
    ASSERT_TRUE(view->Is_Open());
    view->Add_Enemy_Row();
    view->Add_Cat_Row();
    view->bench.cat_list[0]->Add_New_Gene("喷火");
    view->Start();
    EXPECT_FALSE(view->Is_Open());
    auto* director = Battale_Manager::Instance();
    run_game_seconds(4);  // the trip to the field, then the spawn wait
    EXPECT_TRUE(director->Battel_start);
    Tap_F8();
    EXPECT_FALSE(view->Is_Open()) << "nothing opens during a battle";
}

}  // namespace
