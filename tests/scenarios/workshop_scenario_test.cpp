// The workshop in the real colony: the real scene, tables and layout, headless.
// Two lines ordered onto cans fetch their inputs, work, and the cans reach storage.
#include <algorithm>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/Game_Manager.h"
#include "data/Game_Tables.h"
#include "rooms/Creat_Room.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"
#include "rooms/Room_Manager.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

class WorkshopScenario : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        stock = Storage_Manager::Instance();
        panel = UI_Manager::Instance()->Get_panel<Function_panel>(Panel_name::Function);
        ASSERT_TRUE(panel);
        ASSERT_EQ(Room_Manager::Instance()->Get_Room<Function_Room>(Room_name::资源转换), panel->funct_rooms[0]);
    }
    const Formula_Data& Recipe_For(Material_type product) const {
        for (const Formula_Data& recipe : game_tables().formula.Target_formula_Data_List)
            if (recipe.Spawn_Material == product) return recipe;
        ADD_FAILURE() << "no recipe for " << enum_name(product);
        static const Formula_Data none;
        return none;
    }
    int Stored(Material_type kind) const { return stock->Get_Material_Count(kind); }

    Storage_Manager* stock = nullptr;
    Function_panel* panel = nullptr;
};

TEST_F(WorkshopScenario, TwoLinesTurnVegetablesIntoCansThatReachStorage) {
    // Two lines need the second level; the upgrade goes through the room as the player's would.
    Function_Room* first = panel->funct_rooms[0];
    first->Up_Room_Level(Room_Manager::Instance()->room_data_table.Get_Room_Data(1, Room_name::资源转换));
    ASSERT_TRUE(panel->creat_Lines[1].unLock);
    ASSERT_TRUE(panel->funct_rooms[1]->object().active_self());
    EXPECT_FALSE(panel->creat_Lines[2].unLock);

    const int cans = Stored(Material_type::素罐头);
    for (int line : {0, 1}) {
        panel->Choose_Recipe(line, Recipe_For(Material_type::素罐头));
        panel->creat_Lines[static_cast<size_t>(line)].Updata_Creat_Count(Creat_Line::endless);
    }
    run_game_seconds(12 * 60);

    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        EXPECT_GE(panel->funct_rooms[static_cast<size_t>(line)]->made_count, 2) << "each line made cans";
    }
    EXPECT_GT(Stored(Material_type::素罐头), cans + 3) << "cans were hauled into storage";
    EXPECT_GT(Stored(Material_type::像菜的东西) + Stored(Material_type::电池), 0);
    EXPECT_EQ(panel->creat_Lines[0].Cur_creat_Number, Creat_Line::endless) << "an endless order never drops";
}

}  // namespace
