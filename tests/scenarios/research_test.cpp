// The research loop on the real colony: a dissolved cat becomes a gene egg, the lab
// researches it, its genes go into a designed egg that hatches into a new cat; and
// the lab's work survives a save and reload.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Enemy_Data.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Save.h"
#include "genetics/Cat_Modle.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Reserch_Panel.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"
#include "rooms/reserch_Room.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/Cat_Portrait.h"
#include "ui/Gene_List_panel.h"
#include "ui/UI_Manager.h"

namespace {

// These tests drive the lab, its panel and the hatchery of a booted colony and let game time do
// the hauling and research. Genes travel in a circle: dissolving a cat leaves a gene egg in stock,
// research turns it into owned copies, and the panel spends a copy on a designed egg that can
// hatch. The accessors look up the current instance on each call, so code built on them works on
// both sides of a scene reload. Other tests check what the panel shows and how it answers the
// pointer, the wheel and typed names.
class ResearchScenario : public Game_Scene_Fixture {
protected:
    reserch_Room* lab() const { return Room_Manager::Instance()->Get_Room<reserch_Room>(Room_name::实验室); }
    Game_Manager* game() const { return Game_Manager::Instance(); }
    Storage_Manager* stock() const { return Storage_Manager::Instance(); }
    // Find's result is dereferenced unchecked, so the name must be in the gene catalogue.
    const Gene_Data& gene(Gene_Name name) const { return *game_tables().genes.Find(name); }
    // A gene without an inventory entry counts as zero, so callers can compare counts without
    // checking for null.
    int owned(Gene_Name name) const {
        const Gene_Item* entry = lab()->genes.Owned_Entry(gene(name));
        return entry ? entry->Contain_Count : 0;
    }
    void save_and_reload() {
        // A failed ASSERT leaves only this helper, not the test that called it, so a test goes on
        // even when the save failed.
        ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
        engine->load_scene_now("Game");
        // A step of zero length lets the new scene run a frame without moving game time, so saved
        // values can be compared exactly.
        engine->step(0);
    }
    // A body from a battle, the way the battle's end brings it home.
    DeadBody_Base add_body(Enemy_Type kind) {
        const Enemy_Data& row = *game_tables().enemies.Find(kind);
        const DeadBody_Base body = row.Make_Dead_Body(game()->Get_Material_data(row.reserch_material));
        // A body exists twice: as a record in this list and as a unit in the storage room. The
        // unit carries the body's code and enemy type, which tie it to this one record.
        stock()->Game_All_DeadBody.push_back(body);
        Material_Data item = game()->Get_Material_data(Material_type::尸体);
        item.Item_Code = body.hasCode;
        item.enemy_type = body.enemy_name;
        stock()->Get_storage_Room()->Inter_Action(item);
        return body;
    }
};

TEST_F(ResearchScenario, DissolvedCatsGenesComeBackInADesignedEggThatHatches) {
    boot();
    ASSERT_NE(lab(), nullptr);
    Cat_Control& donor = *game()->All_Cat[0];
    donor.Add_new_Gene(gene(Gene_Name::聪明绝顶));  // uncommon: a gene egg always keeps it
    const int before = owned(Gene_Name::聪明绝顶);
    ASSERT_TRUE(lab()->Dissolve(donor));
    // The frame lets the dissolving take effect: one of the colony's five cats is gone, and its
    // gene egg is in stock.
    engine->step(0);
    EXPECT_EQ(game()->All_Cat.size(), 4u);
    ASSERT_EQ(stock()->Game_All_Gene_Egg.size(), 1u);

    ASSERT_TRUE(run_until([&] { return lab()->researched_gene_eggs == 1; }, 30 * 60, 10)) << "the gene egg was never researched";
    // Research adds one copy here, and Creat_Egg spends it further down, so the count goes from
    // before to before + 1 and back.
    EXPECT_EQ(owned(Gene_Name::聪明绝顶), before + 1);
    EXPECT_TRUE(stock()->Game_All_Gene_Egg.empty());
    ASSERT_TRUE(run_until([&] { return stock()->Get_Material_Count(Material_type::像肉的东西) >= 1; }, 5 * 60, 10))
        << "the by-product never reached storage";

    auto* panel = engine->scene().find<Reserch_Panel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Load_Gene(gene(Gene_Name::聪明绝顶)));
    panel->name_field->set_text("阿星");
    // The direction picks the hue. Straight up is a quarter turn, 90 degrees, which at full
    // strength is halfway between yellow and green: (0.5, 1, 0).
    panel->color_patter.Point_At({0, 1});
    const platform::Color colour = panel->cat_package.Cat_color;
    EXPECT_EQ(colour, (platform::Color{0.5f, 1, 0, 1}));
    panel->Creat_Egg();
    // The shared pointer keeps the egg's record usable after the lab and the scene are reloaded;
    // its code and gene list are needed again below.
    const std::shared_ptr<Egg_Base> egg = lab()->Cur_Creat_Egg;
    ASSERT_TRUE(egg);
    EXPECT_EQ(owned(Gene_Name::聪明绝顶), before) << "the designed egg took its copy";

    Material_Data item = game()->Get_Material_data(Material_type::卵);
    item.Item_Code = egg->HashCode;
    // The lambda fetches the stock afresh on each call, so the same check serves before and after
    // the reload.
    const auto in_storage = [&] {
        return std::find(stock()->Storage_Egg.begin(), stock()->Storage_Egg.end(), item) != stock()->Storage_Egg.end();
    };
    ASSERT_TRUE(run_until(in_storage, 5 * 60, 10)) << "the designed egg never reached storage";
    save_and_reload();
    ASSERT_TRUE(in_storage()) << "the designed egg is in storage once more";

    // The player puts it into the hatchery; it hatches as a cat of the colony.
    auto* hatchery = Room_Manager::Instance()->Get_Room<Incubate_Room>(Room_name::孵化室);
    ASSERT_NE(hatchery, nullptr);
    // The code comes from the egg object made before the reload. It still names the stored egg
    // because the code is saved with it.
    hatchery->Set_Number_Value(egg->HashCode, 0);
    EXPECT_FALSE(lab()->Can_Cancel_Egg()) << "an egg given to the hatchery can't be taken back";
    const size_t cats = game()->All_Cat.size();
    ASSERT_TRUE(run_until([&] { return game()->All_Cat.size() > cats; }, 10 * 60, 10)) << "the designed egg never hatched";
    // A hatched cat is appended to the list, so the newest one is at the back.
    Cat_Control* born = game()->All_Cat.back();
    EXPECT_EQ(born->Data.Cat_name, "阿星");
    EXPECT_EQ(born->Skin_Modle->Cur_Cat_package.Cat_color, colour);
    EXPECT_NE(std::find(born->gene_Datas.begin(), born->gene_Datas.end(), gene(Gene_Name::聪明绝顶)), born->gene_Datas.end());
    // The design may have drawn bad genes too; the gene's own share is what a twin without it lacks.
    Egg_Base without = *egg;
    std::erase(without.Gene_List, gene(Gene_Name::聪明绝顶));
    Cat_Control* twin = game()->Spawn_New_Cat(born->object().position(), without, 1);
    EXPECT_FLOAT_EQ(born->Data.zhihui_value_Base.Base_add - twin->Data.zhihui_value_Base.Base_add, 50)
        << "the gene acts on the new cat";
    // The twin has to go before saving, or it would be the last cat in the list and the name check
    // after the reload would look at the wrong one.
    twin->Dead_Action();
    engine->step(0);
    save_and_reload();
    EXPECT_EQ(game()->All_Cat.back()->Data.Cat_name, "阿星") << "the name typed for it outlives a reload";
}

TEST_F(ResearchScenario, ResearchAndAFetchInProgressSurviveASaveAndReload) {
    boot();
    // A new colony holds at most one copy of a gene, so two more give a count that an inventory
    // rebuilt from the catalogue could not show.
    lab()->genes.Get_New_Gene(gene(Gene_Name::长寿));
    lab()->genes.Get_New_Gene(gene(Gene_Name::长寿));
    const int researched = owned(Gene_Name::长寿);
    const DeadBody_Base body = add_body(Enemy_Type::菜汪);
    Material_Data unit = game()->Get_Material_data(Material_type::尸体);
    unit.Item_Code = body.hasCode;
    unit.enemy_type = body.enemy_name;
    // Saved while a hauler walks to fetch it: the unit is promised, not yet picked up.
    for (int frame = 0; frame < 60 * 60 && stock()->Count_Of(unit) > 0; ++frame) engine->step(platform::headless::frame_time);
    ASSERT_TRUE(lab()->Need_Body_task);
    ASSERT_EQ(stock()->Count_Of(unit), 0);
    Save_Game_Data(*ArchiveData_manager::Instance());

    engine->load_scene_now("Game");
    engine->step(0);
    EXPECT_EQ(owned(Gene_Name::长寿), researched) << "research is not rebuilt from the catalogue";
    ASSERT_EQ(stock()->Game_All_DeadBody.size(), 1u);
    // The hauler's errand has to be set up again after the load. If the lab still believed a fetch
    // was under way, it would wait for good and this would time out.
    EXPECT_TRUE(run_until([&] { return lab()->researched_bodies == 1; }, 30 * 60, 10)) << "the lab waits for a body nobody brings";
}

TEST_F(ResearchScenario, ASpecimenHalfResearchedGoesOnFromItsBar) {
    boot();
    add_body(Enemy_Type::人形);
    // Waiting for the bar to pass 10 gives a value that a restart from zero could not be mistaken
    // for.
    ASSERT_TRUE(run_until([&] { return lab()->Had_Body && lab()->Reserch_Body_Process > 10; }, 10 * 60, 10));
    const float progress = lab()->Reserch_Body_Process;
    Save_Game_Data(*ArchiveData_manager::Instance());

    engine->load_scene_now("Game");
    engine->step(0);
    EXPECT_TRUE(lab()->Had_Body);
    // Only a zero-length step lies between the load and this line, so no work is added and the bar
    // must match the saved value.
    EXPECT_FLOAT_EQ(lab()->Reserch_Body_Process, progress);
    EXPECT_FLOAT_EQ(lab()->Body_Fraction(), progress / lab()->Max_Work_slider);
    EXPECT_TRUE(run_until([&] { return lab()->researched_bodies == 1; }, 30 * 60, 10));
}

TEST_F(ResearchScenario, TheDesignedCatIsRedrawnOnEveryChange) {
    boot();
    auto* panel = engine->scene().find<Reserch_Panel>();
    ASSERT_TRUE(panel && panel->cat_preview);
    const Cat_Portrait& preview = *panel->cat_preview;
    // Both lambdas read at the moment of the call, so a sprite kept in a variable can be compared
    // with the one shown after a change.
    const auto head_picture = [&] { return preview.parts[Cat_Portrait::head].fill->sprite; };
    const auto head_of = [&](const Mode_sprte& shape) {
        return engine->sprites().find("cat/0/" + std::to_string(shape.Mode_Id) + "/0");
    };
    EXPECT_EQ(preview.Look(), panel->cat_package) << "the first random look is shown";

    const platform::Sprite_Id before = head_picture();
    // The first look is random, so a fixed index might already be selected and nothing would
    // change. Picking 1 when it is 0, and 0 otherwise, always makes a change.
    const int other = panel->Drop_down_selecton[0] == 0 ? 1 : 0;
    panel->part_dropdowns[0]->set_value(other);
    EXPECT_EQ(preview.Look().head_modle, game_tables().looks.Head_Modle_list[static_cast<size_t>(other)]);
    EXPECT_NE(head_picture(), before);
    EXPECT_EQ(head_picture(), head_of(preview.Look().head_modle));

    // Pointing left is half a turn, hue 180 degrees, which is cyan: (0, 1, 1).
    panel->color_patter.Point_At({-1, 0});
    EXPECT_EQ(preview.parts[Cat_Portrait::body].fill->color, (platform::Color{0, 1, 1, 1}));

    // Value 1 is the first entry of Other_Cat_Skin, so the dropdown's values run one ahead of that
    // list's indices.
    panel->skin_dropdown->set_value(1);
    const Cat_Darw_Package& skin = game_tables().looks.Other_Cat_Skin.front();
    EXPECT_EQ(preview.Look().Skin_name, skin.Skin_name);
    EXPECT_EQ(head_picture(), head_of(skin.head_modle)) << "the skin's own head";
    EXPECT_EQ(preview.parts[Cat_Portrait::body].fill->color, (platform::Color{0, 1, 1, 1})) << "in the design's colour";

    panel->Random_Selecton();
    // The new look can't be predicted, so the preview is compared with the package that was drawn.
    EXPECT_EQ(preview.Look(), panel->cat_package);
    EXPECT_EQ(preview.parts[Cat_Portrait::body].fill->color, panel->color_patter.Cur_color);
}

TEST_F(ResearchScenario, ANewColonyOwnsOneOfEveryResearchableGene) {
    boot();
    for (const Gene_Data& g : game_tables().genes.Gene_Data_List) {
        const Gene_Item* entry = lab()->genes.Owned_Entry(g);
        // A bad gene must have no entry at all; an entry with a count of zero would fail too.
        if (g.gene_rare == Gene_Rare::Bad) EXPECT_EQ(entry, nullptr) << enum_name(g.gene_name);
        else EXPECT_TRUE(entry && entry->Contain_Count == 1) << enum_name(g.gene_name);
    }
}

// The inventory holds more genes than fit: a scroll bar shows where the list stands,
// follows the wheel, and scrolls the list when dragged.
TEST_F(ResearchScenario, TheGeneInventoryShowsAScrollBarThatFollowsTheWheel) {
    boot();
    auto* panel = UI_Manager::Instance()->Get_panel<Reserch_Panel>(Panel_name::Reserch);
    ASSERT_NE(panel, nullptr);
    // With no more genes than the grid has places there would be nothing to scroll, and the checks
    // on the bar would mean nothing.
    ASSERT_GT(lab()->genes.Gene_dict.size(), static_cast<size_t>(Reserch_Panel::inventory_columns * Reserch_Panel::inventory_rows));
    UI_Manager::Instance()->Btn_Open_panel("Reserch");
    engine->step(platform::headless::frame_time);
    platform::Scrollbar& bar = *panel->inventory_bar;
    EXPECT_TRUE(bar.object().active_in_hierarchy());
    EXPECT_LT(bar.size(), 1.0f);
    // The scale runs from 1 at the top of the list to 0 at its end, so scrolling down lowers the
    // value.
    EXPECT_FLOAT_EQ(bar.value(), 1) << "at the top";
    engine->input().scroll(-1);
    engine->step(platform::headless::frame_time);
    EXPECT_LT(panel->inventory_scroll, 1.0f);
    EXPECT_FLOAT_EQ(bar.value(), panel->inventory_scroll);
    const std::string top_chip = panel->inventory_buttons.front()->object().get_in_children<platform::Label>()->text;
    // Setting the bar updates the scroll position and the chips at once; no frame is stepped
    // before they are read.
    bar.set_value(0);
    EXPECT_FLOAT_EQ(panel->inventory_scroll, 0);
    EXPECT_NE(panel->inventory_buttons.front()->object().get_in_children<platform::Label>()->text, top_chip);
}

}  // namespace

namespace {

TEST_F(ResearchScenario, PointingAtACatShowsItsGenesAndSelectingPinsThem) {
    boot();
    auto* panel = engine->scene().find<Reserch_Panel>();
    UI_Manager::Instance()->Btn_Open_panel("Reserch");
    panel->Open_Son_panel(2);
    engine->step(platform::headless::frame_time);
    const auto* canvas = engine->scene().find<platform::Canvas>();
    const auto point_at = [&](platform::Vec2 reference) {
        // Rects are in the canvas's reference units while the pointer moves in window units, so
        // each point is converted first.
        engine->input().move_pointer(canvas->to_window(reference));
        engine->step(platform::headless::frame_time);
    };
    const Reserch_Cat_Row& row = panel->cat_rows[1];
    point_at(row.row->get<platform::Rect_Transform>()->rect().center());
    ASSERT_TRUE(panel->gene_list_panel->Is_Open());
    EXPECT_EQ(panel->gene_list_panel->Cat_name->text, row.cat->Data.Get_Cat_Name());
    // A point near the canvas corner lies off the cat rows, so the list opened by hovering closes.
    point_at({5, 5});
    EXPECT_FALSE(panel->gene_list_panel->Is_Open());

    point_at(row.row->get<platform::Rect_Transform>()->rect().center());
    // Selecting works as a toggle: this call pins row 1, and the same call further down releases
    // it. The pointer leaves the row in between, so only the selection can be holding the list
    // open.
    panel->Selecton_Item(1);
    point_at({5, 5});
    EXPECT_TRUE(panel->gene_list_panel->Is_Open()) << "a selected cat keeps its genes shown";
    EXPECT_EQ(panel->Selected_Cat(), row.cat.get());
    panel->Selecton_Item(1);
    EXPECT_FALSE(panel->gene_list_panel->Is_Open());
    EXPECT_EQ(panel->Selected_Cat(), nullptr);
}

// What the name field gives the egg: the proposed name keeps its two halves, a typed
// one loses the "_" that would split it, and a blank one is replaced.
TEST_F(ResearchScenario, ATypedNameIsCleanedBeforeTheEggTakesIt) {
    boot();
    auto* panel = engine->scene().find<Reserch_Panel>();
    ASSERT_NE(panel, nullptr);
    panel->Random_cat_name();
    EXPECT_EQ(panel->Egg_Name(), panel->Cat_front + "_" + panel->Cat_name);
    // The first case loses both underscores. The last has 13 characters and keeps 12; the limit
    // counts characters, not bytes, since each of these takes three bytes in UTF-8.
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {{"阿_星_星", "阿星星"}, {"小白", "小白"}, {"一二三四五六七八九十壹贰叁", "一二三四五六七八九十壹贰"}};
    for (const auto& c : cases) {
        panel->name_field->set_text(c.typed);
        EXPECT_EQ(panel->Egg_Name(), c.name) << c.typed;
    }
    // Blank covers more than an empty field: a lone underscore has nothing left once it is
    // removed, and two spaces count as no name.
    for (const char* blank : {"", "_", "  "}) {
        panel->name_field->set_text(blank);
        const std::string name = panel->Egg_Name();
        EXPECT_FALSE(name.empty()) << "\"" << blank << "\"";
        EXPECT_NE(name.find('_'), std::string::npos) << "a random name has both halves";
    }
}

}  // namespace
