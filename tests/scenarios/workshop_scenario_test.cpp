// The workshop in the real colony: the real scene, tables and layout, headless.
// Two lines ordered onto cans fetch their inputs, work, and the cans reach storage.
#include <algorithm>

#include "colony/Abanden_Item.h"
#include "core/ArchiveData_manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "game/Game_Manager.h"
#include "data/Game_Tables.h"
#include "rooms/Creat_Room.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"
#include "rooms/Room_Manager.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

// Runs the workshop's production lines in a booted colony and follows their materials from storage
// to finished cans. Setup caches the storage and the workshop panel, and the panel gives access to
// both the order controls and the rooms that do the work. Tests stock materials, choose recipes,
// let game time pass and then count units in storage, lines, shelves and cats' arms. The save
// tests write an archive and boot again; pointers from before that boot belong to the old scene
// and must be fetched anew before use.
class WorkshopScenario : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        stock = Storage_Manager::Instance();
        panel = UI_Manager::Instance()->Get_panel<Function_panel>(Panel_name::Function);
        ASSERT_TRUE(panel);
        // The first line's room is the very room registered as 资源转换, so upgrades made through
        // funct_rooms[0] reach the whole workshop.
        ASSERT_EQ(Room_Manager::Instance()->Get_Room<Function_Room>(Room_name::资源转换), panel->funct_rooms[0]);
    }
    const Formula_Data& Recipe_For(Material_type product) const {
        for (const Formula_Data& recipe : game_tables().formula.Target_formula_Data_List)
            if (recipe.Spawn_Material == product) return recipe;
        // The function returns a reference, so a missing recipe is reported as a failure and a
        // static empty one is returned, which outlives the call.
        ADD_FAILURE() << "no recipe for " << enum_name(product);
        static const Formula_Data none;
        return none;
    }
    int Stored(Material_type kind) const { return stock->Get_Material_Count(kind); }
    void Stock(Material_type kind, int count) {
        stock->Set_New_Material(Game_Manager::Instance()->Get_Material_data(kind), count);
    }
    // Every unit of a kind: in storage, promised, in a cat's arms, on the floor, in a line or on its shelf.
    int Everywhere(Material_type kind) const {
        // A unit moving between these places leaves the sum unchanged, so totals before and after
        // a change can be compared. Storage keeps a count per kind, while promised, carried and
        // shelved units are one entry each. Any further place that can hold a unit needs its own
        // term here, or a move into it would look like a loss.
        const auto is = [kind](const Material_Data& m) { return m.material_Type == kind; };
        int n = 0;
        for (const auto& [item, count] : stock->Had_Material_Count) n += is(item) ? count : 0;
        n += static_cast<int>(std::count_if(stock->Lock_Material.begin(), stock->Lock_Material.end(), is));
        for (Cat_Control* cat : Game_Manager::Instance()->All_Cat)
            n += static_cast<int>(
                std::count_if(cat->Contain_Material_Item.begin(), cat->Contain_Material_Item.end(), is));
        for (Abanden_Item* item : Task_Manager::Instance()->All_Abanden_Item) n += is(item->Data) ? 1 : 0;
        for (Function_Room* line : panel->funct_rooms) {
            n += Function_Room::Count_Of(line->Had_Material_count, kind);
            n += static_cast<int>(
                std::count_if(line->storage->Material_list.begin(), line->storage->Material_list.end(), is));
        }
        return n;
    }
    // Gives the first cat found with that kind in its arms, or null when none carries it.
    Cat_Control* Carrier_Of(Material_type kind) const {
        for (Cat_Control* cat : Game_Manager::Instance()->All_Cat)
            for (const Material_Data& item : cat->Contain_Material_Item)
                if (item.material_Type == kind) return cat;
        return nullptr;
    }
    // Metal and machines: nothing else in the colony makes or uses them.
    const Formula_Data two_a_one_b{{{Material_type::类金属, 2, 0}, {Material_type::像机器的东西, 1, 0}},
                                   Material_type::超级罐头, 1, 20};

    Storage_Manager* stock = nullptr;
    // The workshop's energy, which its first line's room keeps.
    Workshop_Energy& energy() { return panel->funct_rooms[0]->energy; }
    Function_panel* panel = nullptr;
};

TEST_F(WorkshopScenario, TwoLinesTurnVegetablesIntoCansThatReachStorage) {
    // Two lines need the second level; the upgrade goes through the room as the player's would.
    Function_Room* first = panel->funct_rooms[0];
    first->Up_Room_Level(Room_Manager::Instance()->room_data_table.Get_Room_Data(1, Room_name::资源转换));
    ASSERT_TRUE(panel->creat_Lines[1].unLock());
    ASSERT_TRUE(panel->funct_rooms[1]->object().active_self());
    EXPECT_FALSE(panel->creat_Lines[2].unLock());

    // Taken before any order, since the colony may already hold cans and only the gain counts.
    const int cans = Stored(Material_type::素罐头);
    for (int line : {0, 1}) {
        panel->Choose_Recipe(line, Recipe_For(Material_type::素罐头));
        // Choosing a recipe alone leaves an order for one unit, so the endless count has to be set
        // after it.
        panel->creat_Lines[static_cast<size_t>(line)].Updata_Creat_Count(Creat_Line::endless);
    }
    run_game_seconds(12 * 60);

    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        EXPECT_GE(panel->funct_rooms[static_cast<size_t>(line)]->made_count, 2) << "each line made cans";
    }
    // Two units from each of two lines make four, so storage must have gained at least four.
    EXPECT_GT(Stored(Material_type::素罐头), cans + 3) << "cans were hauled into storage";
    const UI_Manager* ui = UI_Manager::Instance();
    ASSERT_TRUE(ui->Food_material);
    // The counter covers all four kinds of can, not just the one made here.
    EXPECT_EQ(ui->Food_material->text, std::to_string(Stored(Material_type::素罐头) + Stored(Material_type::肉罐头) +
                                                      Stored(Material_type::铁罐头) + Stored(Material_type::超级罐头)))
        << "the top bar's can counter follows";
    EXPECT_GT(Stored(Material_type::像菜的东西) + Stored(Material_type::电池), 0);
    EXPECT_EQ(panel->creat_Lines[0].Cur_creat_Number(), Creat_Line::endless) << "an endless order never drops";
}

TEST_F(WorkshopScenario, OneUnitUsesItsInputsAndTheLineKeepsOneSetForTheNext) {
    // Enough for two sets of two metal and one machine, with one of each to spare: 5 - 2 - 2 = 1
    // and 3 - 1 - 1 = 1. Those are the amounts left in storage at the end, one set used up and one
    // waiting in the line.
    Stock(Material_type::类金属, 5);
    Stock(Material_type::像机器的东西, 3);
    const int cans = Stored(Material_type::超级罐头);
    Function_Room& line = *panel->funct_rooms[0];
    panel->Choose_Recipe(0, two_a_one_b);
    run_game_seconds(0.2);
    // Two metal and one machine are fetched as single units, which gives three entries.
    EXPECT_EQ(line.Unloading_Material.size(), 3u) << "exactly three fetches";
    ASSERT_TRUE(run_until([&] { return Stored(Material_type::超级罐头) == cans + 1; }, 8 * 60, 0.25));
    // The finished can and the next set of inputs arrive at different times, so each is waited for
    // separately.
    ASSERT_TRUE(run_until([&] { return line.Had_Material_count.size() == 3; }, 4 * 60, 0.25));
    // The line now has all its inputs but no order left. The extra minute would show a second unit
    // being started anyway.
    run_game_seconds(60);
    EXPECT_EQ(line.made_count, 1) << "an order of one makes one";
    EXPECT_EQ(panel->creat_Lines[0].Cur_creat_Number(), 0);
    EXPECT_EQ(Stored(Material_type::类金属), 1);
    EXPECT_EQ(Stored(Material_type::像机器的东西), 1);
    EXPECT_EQ(Stored(Material_type::超级罐头), cans + 1);
    EXPECT_EQ(line.need_Material_task, 0) << "the next unit's inputs wait in the line";

    // The order had run down to 0, and the waiting set is enough for this one more unit.
    panel->creat_Lines[0].Updata_Creat_Count(1);
    ASSERT_TRUE(run_until([&] { return Stored(Material_type::超级罐头) == cans + 2; }, 6 * 60, 0.25)) << "raising the count resumes it";
}

TEST_F(WorkshopScenario, ChangingTheRecipeMidFetchLosesNoUnit) {
    Stock(Material_type::类金属, 6);
    Stock(Material_type::像机器的东西, 3);
    // Totals are taken after stocking and before the order, so they hold whatever the colony
    // already had of each kind.
    const int metal = Everywhere(Material_type::类金属);
    const int machines = Everywhere(Material_type::像机器的东西);
    panel->Choose_Recipe(0, two_a_one_b);
    // Waits for the delicate moment: a unit in a cat's arms has left storage but has not reached
    // the line.
    ASSERT_TRUE(run_until([&] { return Carrier_Of(Material_type::类金属) != nullptr; }, 120, 0.25));
    panel->Choose_Recipe(0, Recipe_For(Material_type::素罐头));
    // No frame runs between the new choice and this check, so the carrier must have let go within
    // Choose_Recipe() itself.
    EXPECT_EQ(Carrier_Of(Material_type::类金属), nullptr) << "the carrier put its metal down";
    EXPECT_EQ(Everywhere(Material_type::类金属), metal);
    EXPECT_EQ(Everywhere(Material_type::像机器的东西), machines);
    // Time for the dropped and returned units to be hauled, so that one lost or counted twice on
    // the way would change the totals.
    run_game_seconds(3 * 60);
    EXPECT_EQ(Everywhere(Material_type::类金属), metal);
    EXPECT_EQ(Everywhere(Material_type::像机器的东西), machines);
    EXPECT_EQ(panel->funct_rooms[0]->Count_Of(panel->funct_rooms[0]->Had_Material_count, Material_type::类金属), 0);
    // Fetches called off by the change may not be subtracted more than once, which would take the
    // count below zero.
    EXPECT_GE(panel->funct_rooms[0]->need_Material_task, 0);
}

TEST_F(WorkshopScenario, EveryLineComesBackFromTheSave) {
    Function_Room* first = panel->funct_rooms[0];
    first->Up_Room_Level(Room_Manager::Instance()->room_data_table.Get_Room_Data(2, Room_name::资源转换));
    // One of the first input and none of the second: one delivery can be made and the other stays
    // owed, which leaves the line half supplied for the save.
    Stock(Material_type::肉罐头, 1);
    Stock(Material_type::似乎是药的东西, 0);
    // The second line holds a recipe, one delivered input, some progress and a product; the first holds none.
    const Formula_Data super_can = Recipe_For(Material_type::超级罐头);
    panel->creat_Lines[1].Complite_selecton(super_can);
    Function_Room* second = panel->funct_rooms[1];
    ASSERT_TRUE(run_until([&] { return second->Had_Material_count.size() == 1; }, 120, 0.25));
    // These values are set by hand once the delivery is in, each different from the others, so a
    // field restored into the wrong place shows up.
    panel->creat_Lines[1].Set_Creat_Count(7);
    second->Work_Process = 10;
    second->storage->Add_Matiral(Game_Manager::Instance()->Get_Material_data(Material_type::超级罐头));
    energy().Cur_material_count = 2;
    energy().Room_Function_time = 40;

    // The rooms write into an archive loaded first, so the parts they don't write keep their
    // loaded values.
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    Room_Manager::Instance()->Write_Save(archive);
    archive.Had_Shop_AchiData = true;
    ArchiveData_manager::Instance()->Save_Data(archive);

    boot();
    // The boot has replaced the scene. energy() goes through panel, so it too reads the new
    // workshop only after this; first and second still name the old rooms and are not used again.
    stock = Storage_Manager::Instance();
    panel = UI_Manager::Instance()->Get_panel<Function_panel>(Panel_name::Function);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->creat_Lines[2].unLock());
    EXPECT_FALSE(panel->creat_Lines[0].room->formula_data) << "the recipe stays on its own line";
    ASSERT_TRUE(panel->creat_Lines[1].room->formula_data);
    EXPECT_EQ(*panel->funct_rooms[1]->formula_data, super_can);
    EXPECT_EQ(panel->creat_Lines[1].Cur_creat_Number(), 7);
    EXPECT_FLOAT_EQ(panel->funct_rooms[1]->Work_Process, 10);
    EXPECT_EQ(panel->funct_rooms[1]->Had_Material_count, std::vector{Material_type::肉罐头});
    // The recipe's one delivered input is restored with the line, so a single fetch remains;
    // asking for the full set again would give 2.
    EXPECT_EQ(panel->funct_rooms[1]->need_Material_task, 1) << "only what was not delivered is asked for";
    EXPECT_EQ(energy().Cur_material_count, 2) << "spare batteries";
    EXPECT_FLOAT_EQ(energy().Room_Function_time, 40);
    EXPECT_TRUE(panel->funct_rooms[0]->storage->Material_list.empty());
    EXPECT_EQ(panel->funct_rooms[1]->storage->Material_list.size(), 1u) << "the second line's shelf, on the second line";
}

// A file from before each line kept its own shelf: every shelf's items go on the first line's, none lost.
TEST_F(WorkshopScenario, OlderFilesPutEveryShelfOnTheFirstLine) {
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    // Level 2 unlocks all three lines, so the items could have gone to any of them and must still
    // land on the first.
    archive.function_room.Cur_level = 2;
    const Material_Data can = Game_Manager::Instance()->Get_Material_data(Material_type::超级罐头);
    // Two equal items in the shared list show that duplicates are kept, not merged into one.
    archive.function_room.Storage_stacl = {can, can};
    archive.Had_Shop_AchiData = true;
    ArchiveData_manager::Instance()->Save_Data(archive);
    boot();
    panel = UI_Manager::Instance()->Get_panel<Function_panel>(Panel_name::Function);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->funct_rooms[0]->storage->Material_list, (std::vector{can, can}));
}

}  // namespace
