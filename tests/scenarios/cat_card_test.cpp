// The cat card on the real colony: a tap on a cat opens it, a tap outside closes
// it, and what it says about a cat comes from the colony's own state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "game/Cat_Activity.h"
#include "game/Cat_Card.h"
#include "game/Game_Manager.h"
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
    EXPECT_EQ(card->Name_text->text, cat.Data.Get_Cat_Name());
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

TEST_F(CatCardTest, TheCardOfARestoredCatShowsItsSavedValues) {
    Cat_Control& before = *game->All_Cat.front();
    before.Data.Cur_lv = 4;
    before.Data.Cur_Exp = 37;
    before.Set_Work_Priority(Work_Type::生产, 0);
    before.On_Battle_Cat = true;
    const std::vector<Gene_Data> genes = before.gene_Datas;
    ArchiveData_manager::Instance()->Save_Game_Data();
    engine->load_scene_now("Game");
    engine->step(platform::headless::frame_time);
    Find();

    Cat_Control& cat = *game->All_Cat.front();
    card->Show(cat);
    EXPECT_EQ(card->Name_text->text, cat.Data.Get_Cat_Name());
    EXPECT_EQ(card->Level_text->text.rfind("等级 4 ", 0), 0u) << card->Level_text->text;
    EXPECT_NE(card->Level_text->text.find("经验 37 /"), std::string::npos) << card->Level_text->text;
    EXPECT_NE(card->Power_text->text.find("体力 "), std::string::npos);
    EXPECT_NE(card->Priority_text->text.find("生产 0"), std::string::npos) << card->Priority_text->text;
    EXPECT_NE(card->Priority_text->text.find("搬运 3"), std::string::npos);
    EXPECT_EQ(card->Battle_text->text, "出战 是");
    EXPECT_FALSE(card->Doing_text->text.empty());
    ASSERT_EQ(cat.gene_Datas, genes);
    for (size_t i = 0; i < genes.size() && i < Cat_Card::max_genes; ++i) {
        EXPECT_TRUE(card->Gene_texts[i]->visible());
        EXPECT_EQ(card->Gene_texts[i]->text, enum_name(genes[i].gene_name));
    }
    if (genes.size() < Cat_Card::max_genes) {
        EXPECT_FALSE(card->Gene_texts[genes.size()]->visible());
    }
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

    tasks.Lacking_Material.push_back(Material_Data{Material_type::肉罐头});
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
    ASSERT_EQ(tasks.Lacking_Material.size(), 1u);
    EXPECT_EQ(tasks.Lacking_Material.front().material_Type, Material_type::超级罐头);
}

}  // namespace
