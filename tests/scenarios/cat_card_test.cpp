// The cat card on the real colony: a tap on a cat opens it, a tap outside closes
// it, and what it says about a cat comes from the colony's own state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Egg_Base.h"
#include "data/Cat_Color_Table.h"
#include "game/Cat_Activity.h"
#include "game/Cat_Card.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "genetics/Gene_Manager.h"
#include "platform/camera.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

using platform::Vec2;

class CatCardTest : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        Find();
    }
    void Find() {
        card = engine->scene().find<Cat_Card>();
        ASSERT_NE(card, nullptr) << "the colony builds the cat card";
        game = Game_Manager::Instance();
    }
    void Tap_World(Vec2 world) { Tap_Screen(engine->scene().find<platform::Camera>()->world_to_screen(world)); }
    void Tap_Screen(Vec2 screen) {
        engine->input().move_pointer(screen);
        engine->input().press_pointer();
        engine->step(platform::headless::frame_time);
        engine->input().release_pointer();
        engine->step(platform::headless::frame_time);
    }
    Vec2 Middle_Of(const Cat_Control& cat) const { return cat.trans_Modle->position().xy() + Vec2{0, 0.5f}; }

    Cat_Card* card = nullptr;
    Game_Manager* game = nullptr;
};

TEST_F(CatCardTest, ATapOnACatOpensItsCardAndATapOutsideClosesIt) {
    Cat_Control& cat = *game->All_Cat.front();
    cat.Set_Stop(true);
    Tap_World(Middle_Of(cat));
    ASSERT_TRUE(card->Is_Shown());
    EXPECT_EQ(card->Shown_Cat(), &cat);
    EXPECT_EQ(card->name_text->text, cat.Data.Get_Cat_Name());
    EXPECT_EQ(UI_Manager::Instance()->Cur_panel, Panel_name::Null) << "the room behind the cat stays shut";

    // Outside the card, which sits on the left: the card closes and nothing behind it reacts.
    Tap_Screen({1700, 600});
    EXPECT_FALSE(card->Is_Shown());
    EXPECT_EQ(UI_Manager::Instance()->Cur_panel, Panel_name::Null);
}

TEST_F(CatCardTest, ATapOnAPlaguedCatCountsTowardItsCure) {
    Cat_Control& cat = *game->All_Cat.front();
    cat.Set_Stop(true);
    cat.Get_Virus();
    Tap_World(Middle_Of(cat));
    EXPECT_EQ(cat.Virus_Count, Cat_Control::virus_taps - 1);
    EXPECT_FALSE(card->Is_Shown());
}

// A healthy cat standing right over a plagued one: the tap is for the cure.
TEST_F(CatCardTest, ATapOverAPlaguedCatAndAHealthyOneGoesToTheCure) {
    Cat_Control& plagued = *game->All_Cat[0];
    Cat_Control& healthy = *game->All_Cat[1];
    plagued.Set_Stop(true);
    healthy.Set_Stop(true);
    plagued.Get_Virus();
    const Vec2 aside{0.3f, 0};
    healthy.object().set_position(plagued.object().position() + platform::Vec3{aside.x, 0, 0});
    engine->step(platform::headless::frame_time);
    Tap_World(Middle_Of(healthy));  // nearer the healthy cat
    EXPECT_EQ(plagued.Virus_Count, Cat_Control::virus_taps - 1);
    EXPECT_FALSE(card->Is_Shown());
    // Once cured, the same tap opens the nearer cat's card.
    while (plagued.Had_Virus) Cat_Card::Tap_Virus(plagued);
    Tap_World(Middle_Of(healthy));
    EXPECT_EQ(card->Shown_Cat(), &healthy);
}

TEST_F(CatCardTest, TheCardOfARestoredCatShowsItsSavedValues) {
    Cat_Control& before = *game->All_Cat.front();
    before.Data.Cur_lv = 4;
    before.Data.Cur_Exp = 37;
    before.Set_Work_Priority(Work_Type::生产, 0);
    before.On_Battle_Cat = true;
    const std::vector<Gene_Data> genes = before.gene_Datas;
    Save_Game_Data(*ArchiveData_manager::Instance());
    engine->load_scene_now("Game");
    engine->step(platform::headless::frame_time);
    Find();

    Cat_Control& cat = *game->All_Cat.front();
    card->Show(cat);
    EXPECT_EQ(card->name_text->text, cat.Data.Get_Cat_Name());
    EXPECT_EQ(card->Level_text->text.rfind("等级 4 ", 0), 0u) << card->Level_text->text;
    EXPECT_NE(card->Level_text->text.find("经验 37 /"), std::string::npos) << card->Level_text->text;
    EXPECT_NE(card->Power_text->text.find("体力 "), std::string::npos);
    EXPECT_NE(card->Priority_text->text.find("生产 0"), std::string::npos) << card->Priority_text->text;
    EXPECT_NE(card->Priority_text->text.find("搬运 3"), std::string::npos);
    EXPECT_EQ(card->battle_text->text, "出战 是");
    EXPECT_FALSE(card->doing_text->text.empty());
    ASSERT_EQ(cat.gene_Datas, genes);
    for (size_t i = 0; i < genes.size() && i < Cat_Card::max_genes; ++i) {
        EXPECT_TRUE(card->gene_texts[i]->visible());
        EXPECT_EQ(card->gene_texts[i]->text, enum_name(genes[i].gene_name));
    }
    if (genes.size() < Cat_Card::max_genes) {
        EXPECT_FALSE(card->gene_texts[genes.size()]->visible());
    }
}

// Two ways a cat's charge ends up above its cached maximum: a gene that raised the
// body after the maximum was taken (a starter cat can draw one), and a reload that
// writes a gained level over a fresh cat. The first drain clamps the excess away, so
// the card and the bar show the charge capped.
TEST_F(CatCardTest, PowerIsShownAgainstTheMaximumItIsHeldTo) {
    const float time_step = platform::headless::frame_time;
    const auto whole = [](float v) { return std::to_string(static_cast<long long>(std::floor(v))); };
    const auto expect_capped = [&](Cat_Control& cat, const char* how) {
        SCOPED_TRACE(how);
        ASSERT_GT(cat.power, cat.Max_power) << "the case leaves the charge above the maximum";
        cat.Set_Stop(true);
        card->Show(cat);
        EXPECT_EQ(card->Power_text->text, "体力 " + whole(cat.Max_power) + " / " + whole(cat.Max_power));
        cat.Update_Recover(-time_step);
        EXPECT_EQ(cat.power, cat.Max_power) << "a frame of work leaves the charge the card showed";
        EXPECT_LE(cat.Power_slider_fill, 1.0f) << "the bar over the cat stays inside its frame";
        card->Hide();
    };

    const auto& catalogue = Gene_Manager::instatnce().gene_table.Gene_Data_List;
    const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                    [](const Gene_Data& g) { return g.gene_name == Gene_Name::强健; });
    ASSERT_NE(found, catalogue.end());
    const Gene_Data strong = *found;  // the reload refills the catalogue
    Egg_Base egg;
    egg.Inite_Egg_Data({strong}, game->Cat_Color_Table->Get_Random_Modle(), "壮_壮");
    Cat_Control& born = *game->Spawn_New_Cat(game->Ship_door->position(), egg, 1);
    EXPECT_LE(born.Power_slider_fill, 1.0f);
    expect_capped(born, "a body gene at birth");

    // A reloaded cat keeps its level's maximum, and its charge stays inside it.
    for (Cat_Control* cat : game->All_Cat) cat->Add_Exp(2 * 600);
    Cat_Control& levelled = *game->All_Cat.front();
    ASSERT_EQ(levelled.Data.Cur_lv, 2);
    const std::string name = levelled.Data.Cat_name;
    const float max_before = levelled.Max_power;
    Save_Game_Data(*ArchiveData_manager::Instance());
    engine->load_scene_now("Game");
    engine->step(platform::headless::frame_time);
    Find();
    const auto again = std::find_if(game->All_Cat.begin(), game->All_Cat.end(),
                                    [&](Cat_Control* cat) { return cat->Data.Cat_name == name; });
    ASSERT_NE(again, game->All_Cat.end());
    EXPECT_EQ((*again)->Data.Cur_lv, 2);
    EXPECT_FLOAT_EQ((*again)->Max_power, max_before);
    EXPECT_LE((*again)->power, (*again)->Max_power);
    EXPECT_LE((*again)->Power_slider_fill, 1.0f);
}

// Each case puts one cat of a running colony in a situation and reads the reason.
TEST_F(CatCardTest, IdleReasonsComeFromTheColonysState) {
    run_game_seconds(20);
    Task_Manager& tasks = *Task_Manager::Instance();
    Cat_Control& cat = *game->All_Cat.front();
    const auto idle_hauler = [&] {
        cat.Cancle_Cur_Work(true);
        cat.Set_Stop(true);
        tasks.Is_Stop = true;
        for (auto [work, value] : cat.work_priority) cat.Set_Work_Priority(work, work == Work_Type::搬运 ? 3 : 0);
        // Nothing waiting that a hauler could take.
        while (!tasks.IdleTask_pool.empty()) tasks.Deleter_Task(tasks.IdleTask_pool.front());
    };

    idle_hauler();
    EXPECT_EQ(Describe_Cat(cat).reason, Idle_Reason::no_matching_task);

    tasks.lacking_material.push_back(Material_Data{Material_type::肉罐头});
    Cat_Activity lacking = Describe_Cat(cat);
    EXPECT_EQ(lacking.reason, Idle_Reason::waiting_for_item);
    EXPECT_EQ(lacking.waiting_for, Material_type::肉罐头);
    EXPECT_NE(lacking.reason_text.find("肉罐头"), std::string::npos) << "the missing item is named";

    cat.Set_Work_Priority(Work_Type::搬运, 0);
    EXPECT_EQ(Describe_Cat(cat).reason, Idle_Reason::all_priorities_zero);

    cat.Set_Work_Priority(Work_Type::搬运, 3);
    cat.Set_Stop(false);
    cat.Update_Recover(-cat.Max_power);
    const Cat_Activity tired = Describe_Cat(cat);
    EXPECT_EQ(tired.reason, Idle_Reason::resting);
    EXPECT_STREQ(tired.doing_key, "sleeping");
}

// The dropped fetch of an item storage lacks is what names the item.
TEST_F(CatCardTest, AFetchDroppedForLackOfStockIsRemembered) {
    Task_Manager& tasks = *Task_Manager::Instance();
    tasks.Is_Stop = true;
    while (!tasks.IdleTask_pool.empty()) tasks.Deleter_Task(tasks.IdleTask_pool.front());
    Storage_Room* store = Storage_Manager::Instance()->Get_storage_Room();
    Room_Base* target = Room_Manager::Instance()->all_room.back();
    tasks.Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Material_Data{Material_type::超级罐头}, nullptr, store,
                        target, 1);
    tasks.Is_Stop = false;
    run_game_seconds(1);
    ASSERT_EQ(tasks.lacking_material.size(), 1u);
    EXPECT_EQ(tasks.lacking_material.front().material_Type, Material_type::超级罐头);
}

}  // namespace
