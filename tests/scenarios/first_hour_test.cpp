// What a newcomer meets in the first hour of a real colony: the founders dying
// together are told in one notice, the troop's gene pop-up shows only the cat
// under the pointer, and a tap on a cat walking in front of a room means the cat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "colony/Cat_Pick.h"
#include "game/Cat_Card.h"
#include "game/Game_Manager.h"
#include "genetics/Gene_Manager.h"
#include "platform/camera.h"
#include "rooms/Room_Tap.h"
#include "starmap/Command_Panel.h"
#include "starmap/Troop_Panel.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/Gene_List_panel.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

using platform::Vec2;

class First_Hour : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        game = Game_Manager::Instance();
        board = Notice_Board::Instance();
        ASSERT_NE(board, nullptr) << "the colony builds the notice board";
        card = engine->scene().find<Cat_Card>();
        shown_listener = board->on_shown.add([this](const std::string& text) { shown.push_back(text); });
    }
    void TearDown() override {
        if (Notice_Board* live = Notice_Board::Instance()) live->on_shown.remove(shown_listener);
        Game_Scene_Fixture::TearDown();
    }
    static void Leave_Life(Cat_Control& cat, float left) {
        cat.Data.life_length_Base.Value_add -= cat.Data.Get_Add_life() - left;
    }
    void Tap_World(Vec2 world) {
        engine->input().move_pointer(engine->scene().find<platform::Camera>()->world_to_screen(world));
        engine->input().press_pointer();
        engine->step(platform::headless::frame_time);
        engine->input().release_pointer();
        engine->step(platform::headless::frame_time);
    }

    Game_Manager* game = nullptr;
    Notice_Board* board = nullptr;
    Cat_Card* card = nullptr;
    std::vector<std::string> shown;
    platform::Listener_Id shown_listener = -1;
};

TEST_F(First_Hour, FoundersDyingInOneClipGetOneNoticeNamingThemAll) {
    ASSERT_EQ(game->All_Cat.size(), 5u);
    std::vector<std::string> names;
    for (Cat_Control* cat : game->All_Cat) {
        names.push_back(cat->Data.Get_Cat_Name());
        Leave_Life(*cat, 1);
    }
    // Before the clip, the card of a cat in its last clip says so.
    card->Show(*game->All_Cat.front());
    EXPECT_NE(card->life_text->text.find("寿命将尽"), std::string::npos) << card->life_text->text;
    card->Hide();

    // The next clip of the colony clock takes them all.
    game->last_time_clip = game->Cur_Game_time;
    run_game_seconds(game->time_clip_gap + 0.1);
    EXPECT_TRUE(game->All_Cat.empty());
    ASSERT_EQ(shown.size(), 1u) << "one notice for the whole clip";
    for (const std::string& name : names) EXPECT_NE(shown[0].find(name), std::string::npos) << name;
    EXPECT_NE(shown[0].find("寿终"), std::string::npos);
    EXPECT_EQ(board->Current(), shown[0]);
    EXPECT_TRUE(board->root->active_self());

    // It stays a few seconds of real time, paused colony or not, then goes.
    engine->set_time_scale(0);
    platform::headless::run_frames(*engine, platform::headless::frames_for(Notice_Board::shown_seconds + 0.5, 1));
    EXPECT_FALSE(board->root->active_self());
}

TEST_F(First_Hour, NoticesQueueAndAPressRepeatedDoesNotPileUp) {
    Notice_Board::Tell("甲");
    Notice_Board::Tell("甲");
    Notice_Board::Tell("乙");
    EXPECT_EQ(shown, (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(board->Current(), "甲");
    run_game_seconds(Notice_Board::shown_seconds + 0.1);
    EXPECT_EQ(board->Current(), "乙");
}

// Pointing from a cat with four genes straight to one with one leaves one chip.
TEST_F(First_Hour, TheTroopGenePopUpShowsOnlyTheCatUnderThePointer) {
    const auto& pool = Gene_Manager::instatnce().gene_table.Gene_normal_Data_List;
    ASSERT_GE(pool.size(), 4u);
    Cat_Control& many = *game->All_Cat[0];
    Cat_Control& one = *game->All_Cat[1];
    many.gene_Datas.assign(pool.begin(), pool.begin() + 4);
    one.gene_Datas.assign(pool.begin(), pool.begin() + 1);
    auto* panel = UI_Manager::Instance()->Get_panel<Command_Panel>(Panel_name::Command);
    ASSERT_NE(panel, nullptr);
    Gene_List_panel& genes = *panel->troop_panle->gene_list_panel;
    const auto chips = [&] {
        int n = 0;
        for (const Gene_Item_show* chip : genes.gene_Item_Shows) n += chip->object().active_self() ? 1 : 0;
        return n;
    };
    genes.Open_Gene_panel(&many);
    EXPECT_EQ(chips(), 4);
    genes.Open_Gene_panel(&one);
    EXPECT_EQ(chips(), 1);
    EXPECT_EQ(genes.Cat_name->text, one.Data.Get_Cat_Name());
}

// A cat walks across a bay; a tap on its picture opens its card, not the room behind it.
TEST_F(First_Hour, ATapOnAWalkingCatInFrontOfARoomOpensTheCatCard) {
    std::vector<const Room_Tap*> bays;
    for (const Room_Tap* bay : engine->scene().find_all<Room_Tap>()) bays.push_back(bay);
    ASSERT_FALSE(bays.empty());
    const auto middle = [](const Cat_Control& cat) { return cat.trans_Modle->position().xy() + Vec2{0, 0.5f}; };
    Cat_Control* walker = nullptr;
    std::vector<Vec2> before;
    for (int frame = 0; frame < 60 * 120 && !walker; ++frame) {
        before.clear();
        for (const Cat_Control* cat : game->All_Cat) before.push_back(middle(*cat));
        engine->step(platform::headless::frame_time);
        for (size_t i = 0; i < before.size() && !walker && i < game->All_Cat.size(); ++i) {
            Cat_Control& cat = *game->All_Cat[i];
            if (!cat.trans_Modle->active_in_hierarchy() || (middle(cat) - before[i]).length() < 0.001f) continue;
            bool in_bay = false;
            for (const Room_Tap* bay : bays) in_bay = in_bay || bay->Contains(middle(cat));
            if (in_bay && Cat_Under(middle(cat) + Vec2{0.5f, 0}) == &cat) walker = &cat;
        }
    }
    ASSERT_NE(walker, nullptr) << "a cat walks through a bay in the first two minutes";
    // Near the edge of its picture, where a finger lands on a cat that moves on.
    Tap_World(middle(*walker) + Vec2{0.5f, 0});
    EXPECT_TRUE(card->Is_Shown());
    EXPECT_EQ(card->Shown_Cat(), walker);
    EXPECT_EQ(UI_Manager::Instance()->Cur_panel, Panel_name::Null) << "the room behind stays shut";
}

}  // namespace
