// The stand-in player's workshop decision on the real colony.
#include "colony/Storage_Manager.h"
#include "data/Game_Tables.h"
#include "game/Autoplay_Workshop.h"
#include "rooms/Function_panel.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/UI_Manager.h"

namespace {

class AutoplayWorkshop : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        panel = UI_Manager::Instance()->Get_panel<Function_panel>(Panel_name::Function);
        ASSERT_TRUE(panel);
    }
    void Cans_In_Storage(int count) {
        Storage_Manager::Instance()->Set_New_Material(game_tables().material.Get_Material_data(Material_type::素罐头),
                                                     count);
    }
    Function_panel* panel = nullptr;
};

TEST_F(AutoplayWorkshop, KeepsOneLineOnVegetableCansWhileTheyRunLow) {
    Creat_Line& row = panel->creat_Lines[0];
    // The two calls pin the limit: exactly the threshold orders nothing, and one can fewer starts
    // a batch.
    Cans_In_Storage(autoplay_vegetable_can_threshold);
    Autoplay_Workshop();
    EXPECT_FALSE(row.room->formula_data) << "enough cans: nothing ordered";

    Cans_In_Storage(autoplay_vegetable_can_threshold - 1);
    Autoplay_Workshop();
    ASSERT_TRUE(row.room->formula_data);
    EXPECT_EQ(row.room->formula_data->Spawn_Material, Material_type::素罐头);
    EXPECT_EQ(row.Cur_creat_Number(), autoplay_vegetable_can_batch);
    // The order must not leave the recipe choice open on the player's screen.
    EXPECT_FALSE(panel->product_Selecton_Panel.Is_Open());

    // Asking again keeps the running order as it is rather than choosing the recipe anew.
    run_game_seconds(20);
    // The sum covers materials still being fetched and those already delivered. It is taken right
    // before and right after the call with no frame between, so a difference can only come from
    // the call itself.
    const auto fetches = panel->funct_rooms[0]->Unloading_Material.size() + panel->funct_rooms[0]->Had_Material_count.size();
    Autoplay_Workshop();
    EXPECT_EQ(row.Cur_creat_Number(), autoplay_vegetable_can_batch);
    EXPECT_EQ(panel->funct_rooms[0]->Unloading_Material.size() + panel->funct_rooms[0]->Had_Material_count.size(),
              fetches);

    // Clearing the count stands for a finished order. The stock is still below the threshold, so
    // the next call has to fill the line with a whole batch again.
    row.Clear_Creat_Count();
    Autoplay_Workshop();
    EXPECT_EQ(row.Cur_creat_Number(), autoplay_vegetable_can_batch) << "a finished order is renewed";
    // After four calls the other lines are still without a recipe: one line carries the whole
    // order.
    for (size_t i = 1; i < panel->creat_Lines.size(); ++i) EXPECT_FALSE(panel->creat_Lines[i].room->formula_data);
}

}  // namespace
