// Saves written by earlier builds keep loading: every colony under tests/data/saves/
// comes back and plays on, and units saved under an older item table take the
// current table's fields.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Archive_Json.h"
#include "data/Game_Tables.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "rooms/Room_Base.h"
#include "rooms/Room_Manager.h"
#include "support/Game_Scene_Fixture.h"

namespace {

// Both groups of tests compare a live colony with the records it was loaded from. The first boots
// a colony, saves it, edits the item records in that save so that they disagree with the current
// tables, and loads the scene again. The second runs once per JSON file in the saves directory: it
// decodes the file by itself to get the expected values, puts the same text where the game loads
// from, and only then boots. That order matters, because the colony is built from whatever the
// save file holds when the scene loads.
class OldSaves : public Game_Scene_Fixture {
protected:
    static Storage_Manager& stock() { return *Storage_Manager::Instance(); }
    // The colony scene again, from what the file now holds.
    void Reload() {
        engine->load_scene_now("Game");
        engine->step(0);
    }
};

// The table says one weight, the save another: the units still count as the
// table's record, so rooms can fetch them, and split stacks come back as one.
TEST_F(OldSaves, UnitsSavedUnderAnOlderItemTableFollowTheCurrentOne) {
    boot();
    ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
    // The edits start from a complete save read back from disk, so the altered item records are
    // the only thing unusual about it.
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    const Material_Data battery = game_tables().material.Get_Material_data(Material_type::电池);
    const Material_Data can = game_tables().material.Get_Material_data(Material_type::素罐头);
    Material_Data old_battery = battery;
    old_battery.Weight = battery.Weight - 1;
    Material_Data old_can = can;
    old_can.Weight = can.Weight + 2;
    // The colony's own stacks of these two materials go first, so the counts checked after the
    // reload come only from the stacks pushed below.
    std::erase_if(archive.Storage_stack, [](const Material_Count& s) {
        return s.Material.material_Type == Material_type::电池 || s.Material.material_Type == Material_type::素罐头;
    });
    archive.Storage_stack.push_back({7, old_battery});
    // Three cans at the table's weight and four at that weight plus 2 are two different records in
    // the file. Both become the table's record on load, so the count is 3 + 4 = 7.
    archive.Storage_stack.push_back({3, can});
    archive.Storage_stack.push_back({4, old_can});
    // The loose can differs from the table in two ways: its weight, which the reload must replace,
    // and its own code 77, which it must keep.
    Material_Data loose_can = old_can;
    loose_can.Item_Code = 77;
    archive.All_Abanden_list = {{{0, 0, 0}, 1, loose_can}};
    ASSERT_TRUE(ArchiveData_manager::Instance()->Save_Data(archive));

    Reload();
    EXPECT_EQ(stock().Get_Material_Count(Material_type::电池), 7);
    EXPECT_EQ(stock().Get_Material_Count(Material_type::素罐头), 7) << "two stacks of one record merge";
    // The request uses the table's record, as a room's would. Units that had kept the weight minus
    // 1 would not equal it.
    stock().Lock_Material_type(battery);
    EXPECT_EQ(stock().Lock_Material, std::vector<Material_Data>{battery}) << "a room can fetch one";
    const auto& loose = Task_Manager::Instance()->All_Abanden_Item;
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->Data.Weight, can.Weight);
    EXPECT_EQ(loose[0]->Data.Item_Code, 77) << "a unit keeps its own code";
}

namespace fs = std::filesystem;

const fs::path saves_dir = fs::path(STARCATS_SOURCE_DIR) / "tests/data/saves";

std::vector<std::string> committed_saves() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(saves_dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so sorting keeps the test order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// The level each room kind was saved at.
std::map<Room_name, int> saved_levels(const AchiveData& a) {
    return {{Room_name::仓库, a.Storage_level},          {Room_name::孵化室, a.incubate_room.Cur_level},
            {Room_name::实验室, a.Reserch_room.Cur_level}, {Room_name::自动生产, a.creat_room.Cur_level},
            {Room_name::资源转换, a.function_room.Cur_level}, {Room_name::训练室, a.teach_room.Cur_level},
            {Room_name::休息室, a.sleep_room.Cur_level},    {Room_name::指挥室, a.Command_room.Cur_level},
            {Room_name::陨石, 0}};  // the meteor bay is never upgraded
}

// The parameter is a bare file name with its extension; the test joins it to saves_dir itself.
class CommittedSave : public Game_Scene_Fixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(CommittedSave, LoadsWithItsCatsStockAndRoomsAndPlaysOn) {
    std::string error;
    const auto saved = decode_archive(read_text((saves_dir / GetParam()).string()), GetParam(), error);
    ASSERT_TRUE(saved) << error;
    write_text(save_dir->file("AchiveData"), read_text((saves_dir / GetParam()).string()));
    // Capturing starts before boot, so errors logged while loading count as well as those from the
    // minute of play.
    Log_Capture log;
    boot();

    const Game_Manager& game = *Game_Manager::Instance();
    std::vector<std::string> names, saved_names;
    for (const Cat_Control* cat : game.All_Cat) names.push_back(cat->Data.Cat_name);
    for (const Cat_Save_Data& cat : saved->All_Cat_Data) saved_names.push_back(cat.Cat_name);
    EXPECT_EQ(names, saved_names);

    const Storage_Manager& stock = *Storage_Manager::Instance();
    for (const Material_Count& stack : saved->Storage_stack) {
        // Loading can already promise units to rooms, which moves them out of the free count. A
        // saved stack of 5 with 2 promised shows as 3 free + 2 promised, and still adds up to 5.
        const int promised = static_cast<int>(std::count(stock.Lock_Material.begin(), stock.Lock_Material.end(), stack.Material));
        EXPECT_EQ(stock.Count_Of(stack.Material) + promised, stack.Count) << enum_name(stack.Material.material_Type);
    }
    EXPECT_EQ(stock.Game_All_Egg.size(), saved->Game_all_egg.size()) << "eggs";
    EXPECT_EQ(stock.Game_All_DeadBody.size(), saved->Game_all_dead_body.size()) << "bodies";
    EXPECT_EQ(stock.Game_All_Gene_Egg.size(), saved->Game_all_gene_egg.size()) << "gene eggs";

    const std::map<Room_name, int> levels = saved_levels(*saved);
    std::map<Room_name, int> live;
    // Whole maps are compared, so a room that is missing or extra fails the test just as a wrong
    // level does.
    for (const Room_Base* room : Room_Manager::Instance()->all_room) live[room->rom_name] = room->Room_Level;
    EXPECT_EQ(live, levels);

    run_game_seconds(60);
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    // The run lasts 60 seconds; one second of slack absorbs rounding in the frame steps.
    EXPECT_GE(Game_Manager::Instance()->Cur_Game_time, saved->Game_time + 59);
    EXPECT_FALSE(Game_Manager::Instance()->All_Cat.empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, CommittedSave, ::testing::ValuesIn(committed_saves()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The stem becomes part of the test name, and GoogleTest accepts only
                             // letters, digits and underscores there, so a new save file must be
                             // named accordingly.
                             return fs::path(info.param).stem().string();
                         });

}  // namespace
