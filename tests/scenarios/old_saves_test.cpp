// Saves written by earlier builds keep loading: units saved under an older item
// table take the current table's fields.
#include <algorithm>

#include "colony/Abanden_Item.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Save.h"
#include "support/Game_Scene_Fixture.h"

namespace {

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
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    const Material_Data battery = game_tables().material.Get_Material_data(Material_type::电池);
    const Material_Data can = game_tables().material.Get_Material_data(Material_type::素罐头);
    Material_Data old_battery = battery;
    old_battery.Weight = battery.Weight - 1;
    Material_Data old_can = can;
    old_can.Weight = can.Weight + 2;
    std::erase_if(archive.Storage_stack, [](const Material_Count& s) {
        return s.Material.material_Type == Material_type::电池 || s.Material.material_Type == Material_type::素罐头;
    });
    archive.Storage_stack.push_back({7, old_battery});
    archive.Storage_stack.push_back({3, can});
    archive.Storage_stack.push_back({4, old_can});
    Material_Data loose_can = old_can;
    loose_can.Item_Code = 77;
    archive.All_Abanden_list = {{{0, 0, 0}, 1, loose_can}};
    ASSERT_TRUE(ArchiveData_manager::Instance()->Save_Data(archive));

    Reload();
    EXPECT_EQ(stock().Get_Material_Count(Material_type::电池), 7);
    EXPECT_EQ(stock().Get_Material_Count(Material_type::素罐头), 7) << "two stacks of one record merge";
    stock().Lock_Material_type(battery);
    EXPECT_EQ(stock().Lock_Material, std::vector<Material_Data>{battery}) << "a room can fetch one";
    const auto& loose = Task_Manager::Instance()->All_Abanden_Item;
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0]->Data.Weight, can.Weight);
    EXPECT_EQ(loose[0]->Data.Item_Code, 77) << "a unit keeps its own code";
}

}  // namespace
