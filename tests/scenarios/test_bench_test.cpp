// The test bench: its rows' rules, its start, and the F8 panel of a --dev window.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/enemy_art.h"
#include "battle/Attack_Test_View.h"
#include "battle/Battale_Manager.h"
#include "data/Game_Tables.h"
#include "game/Scenes.h"
#include "platform/engine.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/image.h"
#include "ui/Cat_Portrait.h"
#include "ui/Gene_List_panel.h"
#include "support/Game_Scene_Fixture.h"

namespace {

// Covers the bench on two levels: Attack_Test_Panel used directly as plain rows and rules, and
// Attack_Test_View, the window around it that F8 opens in the running scene. Rows are added, given
// an enemy kind or genes, and turned into a battle by Start_Battle on the panel or Start on the
// view. Tests that need the scene or Battale_Manager call Boot first; the row rules need neither.
// Widgets inside rows are found by type or name below the view's roots, and they have to be
// collected again after a frame in which the row was rebuilt.
class Test_Bench : public Game_Scene_Fixture {
protected:
    // The dev option has to be registered before boot(), because it decides whether the scene gets
    // the view at all.
    void Boot(bool dev) {
        register_game_scenes(*engine, {.dev = dev});
        boot();
    }
    // One frame with the key down and one with it up, so the next tap is seen as a new press.
    void Tap_F8() {
        engine->input().press_key(platform::Key::f8);
        engine->step(platform::headless::frame_time);
        engine->input().release_key(platform::Key::f8);
        engine->step(platform::headless::frame_time);
    }
    // Every component of that type in the subtree, not yet on its way out.
    template <class T>
    static std::vector<T*> All_Under(platform::Game_Object& root) {
        std::vector<T*> found;
        // A destroyed object can stay in the tree until the frame ends; skipping it keeps old
        // chips out of the count.
        if (root.is_destroyed()) return found;
        if (T* own = root.get<T>()) found.push_back(own);
        // Parent first, then children in order, so results follow the order in the tree; the tests
        // rely on this when they index chips.
        for (platform::Game_Object* child : root.children())
            for (T* t : All_Under<T>(*child)) found.push_back(t);
        return found;
    }
    static platform::Game_Object* Named(platform::Game_Object& root, const std::string& name) {
        if (root.name == name) return &root;
        for (platform::Game_Object* child : root.children())
            if (platform::Game_Object* o = Named(*child, name)) return o;
        return nullptr;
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
    // This takes the row's one place for a skill gene. Another skill gene is then refused and
    // disappears from the options, while passives can still be added.
    ASSERT_TRUE(row.Add_New_Gene("冰冻"));
    EXPECT_TRUE(row.had_skill_gene);
    EXPECT_FALSE(row.Add_New_Gene("喷火")) << "a second skill gene";
    EXPECT_FALSE(Offers(row, Gene_Name::喷火));
    EXPECT_TRUE(row.Add_New_Gene("骨刺"));
    EXPECT_FALSE(row.Add_New_Gene("骨刺")) << "taken already";
    // Removing the skill gene frees its place again, so the one refused above is accepted now.
    row.Remove_Gene(Gene_Name::冰冻);
    EXPECT_TRUE(row.Add_New_Gene("喷火"));
    const auto packages = bench.Cat_Packages();
    ASSERT_EQ(packages.size(), 1u);
    ASSERT_EQ(packages[0].genlist.size(), 2u);
    // Genes keep the order in which they were added. The first skill gene was removed and the new
    // one went to the end, so the passive now comes first.
    EXPECT_EQ(packages[0].genlist[0].gene_name, Gene_Name::骨刺);
    EXPECT_EQ(packages[0].genlist[1].Value_1, 1.5f) << "a copy of the table's row";
}

TEST_F(Test_Bench, StartsOnlyWithARowOfEachAndNeverDuringABattle) {
    Boot(false);
    Attack_Test_Panel bench;
    // The enemy row is added first, so the missing cat row is the one reason for the refusal that
    // follows.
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
    // Rows can still be removed while the battle runs, and the count shown has to follow.
    bench.Remove_Old_Eenemy(*bench.enemy_list[0]);
    EXPECT_EQ(bench.Eenmy_Count, "0");
}

TEST_F(Test_Bench, F8OpensTheBenchOnlyInADevWindow) {
    Boot(false);
    // Checked before and after the tap: the view is missing from the start, and the key must not
    // create it either.
    EXPECT_EQ(engine->scene().find<Attack_Test_View>(), nullptr);
    Tap_F8();
    EXPECT_EQ(engine->scene().find<Attack_Test_View>(), nullptr);
}

// The rows show what they hold: an enemy row its kind's figure, a cat row the look it
// will fight with, and a chip per gene that removes the gene when pressed.
TEST_F(Test_Bench, RowsShowTheKindsFigureTheCatsLookAndGeneChips) {
    Boot(true);
    auto* view = engine->scene().find<Attack_Test_View>();
    ASSERT_NE(view, nullptr);
    Tap_F8();
    view->Add_Enemy_Row();
    auto* kinds = All_Under<platform::Dropdown>(*view->enemy_root).at(0);
    // Setting the dropdown has to reach the bench's own row as well as the picture, and both are
    // checked.
    kinds->set_value(static_cast<int>(Enemy_Type::蜂巢));
    EXPECT_EQ(view->bench.enemy_list[0]->Cur_enemy_type, Enemy_Type::蜂巢);
    // Read from the game's table, so the expected sprites follow the data if the figure changes.
    const int figure = game_tables().enemies.Find(Enemy_Type::蜂巢)->modle.Mode_Id;
    auto& sprites = engine->sprites();
    auto* head = Named(*view->enemy_root, "Head_Image");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->get<platform::Image>()->sprite, art::enemy_body(sprites, figure));
    EXPECT_EQ(Named(*view->enemy_root, "Head_outline")->get<platform::Image>()->sprite, art::enemy_outline(sprites, figure));

    view->Add_Cat_Row();
    Battale_Selecton_item& row = *view->bench.cat_list[0];
    auto portraits = All_Under<Cat_Portrait>(*view->cat_root);
    ASSERT_EQ(portraits.size(), 1u);
    EXPECT_EQ(portraits[0]->Look().Cat_color, row.Cat_modle.Cat_color);
    EXPECT_EQ(portraits[0]->Look().head_modle, row.Cat_modle.head_modle);

    auto* genes = All_Under<platform::Dropdown>(*view->cat_root).at(0);
    // Finds the option by its text, because positions shift as genes are taken and drop out of the
    // list.
    const auto choose = [&](const std::string& gene) {
        const auto& options = genes->options();
        const auto at = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.text == gene; });
        ASSERT_NE(at, options.end()) << gene;
        genes->set_value(static_cast<int>(at - options.begin()));
    };
    choose("喷火");
    choose("鼓舞");
    // The chips are rebuilt in a frame, so one has to pass before they are counted.
    engine->step(platform::headless::frame_time);
    auto chips = All_Under<Gene_Item_show>(*view->cat_root);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->gene_name->text, "喷火");
    EXPECT_EQ(chips[1]->gene_name->text, "鼓舞");
    chips[0]->object().get<platform::Button>()->on_click.invoke();
    // After this frame the earlier chip pointers may be gone, which is why the list is gathered
    // anew below.
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(row.gene_Datas, std::vector<Gene_Name>{Gene_Name::鼓舞});
    EXPECT_FALSE(row.had_skill_gene);
    chips = All_Under<Gene_Item_show>(*view->cat_root);
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0]->gene_name->text, "鼓舞");
    EXPECT_TRUE(Offers(row, Gene_Name::喷火)) << "a skill gene is on offer again";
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
    // The battle is not expected to be under way at once; it gets a second of game time to begin.
    run_game_seconds(1);
    EXPECT_TRUE(director->Battel_start);
    Tap_F8();
    EXPECT_FALSE(view->Is_Open()) << "nothing opens during a battle";
}

}  // namespace
