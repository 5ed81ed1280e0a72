/*
 * Runs the full game scene, saves it and checks that the save holds what the colony was. One test
 * notes the colony's state, writes the archive, loads the scene again and compares the two. The
 * other lets Autoplay run a seeded colony and passes each minute's archive through the range check
 * that loading relies on. Both depend on order: state is noted before the scene is replaced, and
 * the seed and options are set before the boot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Archive_Ranges.h"
#include "game/Autoplay.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "rooms/Room_Manager.h"
#include "support/Game_Scene_Fixture.h"

namespace {

// A colony that has worked for a while is saved, the scene is entered again, and
// the colony comes back as it was: clock, stock, cats and what they carried.
class SaveReloadTest : public Game_Scene_Fixture {};

TEST_F(SaveReloadTest, ColonyComesBackAfterASaveAndReload) {
    boot();
    run_game_seconds(6 * 60);
    Game_Manager* game = Game_Manager::Instance();
    // The test writes to cats 0 and 1 by index, and a changed number of cats should fail here
    // first.
    ASSERT_EQ(game->All_Cat.size(), 5u);
    // Level, experience and priority are set to values picked by the test, so that a restore which
    // fell back to defaults would be noticed.
    game->All_Cat[0]->Data.Cur_lv = 3;
    game->All_Cat[0]->Data.Cur_Exp = 12.5f;
    game->All_Cat[1]->Set_Work_Priority(Work_Type::生产, 0);

    const float clock = game->Cur_Game_time;
    const int veg = Storage_Manager::Instance()->Get_Material_Count(Material_type::像菜的东西);
    const int batteries = Storage_Manager::Instance()->Get_Material_Count(Material_type::电池);
    // Counts just what cats on hauling work hold, since those items are expected to come back as
    // loose ones. With 2 loose and 3 carried, the archive must list 5.
    size_t carried = 0;
    for (const Cat_Control* cat : game->All_Cat)
        if (cat->Cur_work_type == Work_Type::搬运) carried += cat->Contain_Material_Item.size();
    const size_t loose = Task_Manager::Instance()->All_Abanden_Item.size();
    // Levels and genes are copied out, because the cats themselves do not outlive the reload.
    std::vector<std::pair<int, std::vector<Gene_Data>>> cats;
    for (const Cat_Control* cat : game->All_Cat) cats.push_back({cat->Data.Cur_lv, cat->gene_Datas});

    Save_Game_Data(*ArchiveData_manager::Instance());
    const AchiveData saved = ArchiveData_manager::Instance()->Load_Data();
    EXPECT_TRUE(saved.Had_Shop_AchiData);
    EXPECT_EQ(saved.All_Abanden_list.size(), loose + carried) << "carried items are saved as loose items";

    engine->load_scene_now("Game");
    // A step of zero length lets the new scene start without moving its clock, which is compared
    // with the saved time right after.
    engine->step(0);
    // The earlier pointer belonged to the replaced scene and must not be used past the reload.
    game = Game_Manager::Instance();
    EXPECT_FLOAT_EQ(game->Cur_Game_time, clock);
    EXPECT_EQ(Storage_Manager::Instance()->Get_Material_Count(Material_type::像菜的东西), veg);
    EXPECT_EQ(Storage_Manager::Instance()->Get_Material_Count(Material_type::电池), batteries);
    EXPECT_EQ(Task_Manager::Instance()->All_Abanden_Item.size(), loose + carried);
    ASSERT_EQ(game->All_Cat.size(), cats.size());
    for (size_t i = 0; i < cats.size(); ++i) {
        EXPECT_EQ(game->All_Cat[i]->Data.Cur_lv, cats[i].first);
        EXPECT_EQ(game->All_Cat[i]->gene_Datas, cats[i].second);
        EXPECT_TRUE(game->All_Cat[i]->Contain_Material_Item.empty()) << "a restored cat carries nothing";
    }
    EXPECT_EQ(game->All_Cat[0]->Data.Cur_lv, 3);
    EXPECT_FLOAT_EQ(game->All_Cat[0]->Data.Cur_Exp, 12.5f);
    EXPECT_EQ(game->All_Cat[1]->Get_Work_Priority(Work_Type::生产), 0);
}

// The game's own save must load as written: a value out of range costs the player a
// warning line and the value on every load.
TEST_F(SaveReloadTest, APlayedColonysSaveIsInRange) {
    // The seed has to be set before boot() so that each run plays the same colony and a failure
    // can be repeated.
    seed = 7;
    Reset_Globals(seed);
    scene_options.events = true;
    boot();
    engine->scene().create("Autoplay").add<Autoplay>();
    // Checking every minute catches a value that strays out of range for a while and returns, and
    // the message tells when it happened.
    for (int minute = 0; minute < 30; ++minute) {
        run_game_seconds(60);
        AchiveData saved = Gather_Game_Data(*ArchiveData_manager::Instance());
        std::vector<std::string> changed;
        // Clamping works on the gathered copy, so the running colony is not altered. A line in
        // changed means that a value had to be corrected; front() is read just when the assertion
        // fails, when the list is not empty.
        clamp_archive_ranges(saved, changed);
        ASSERT_TRUE(changed.empty()) << "minute " << minute << ": " << changed.front();
    }
}

}  // namespace
