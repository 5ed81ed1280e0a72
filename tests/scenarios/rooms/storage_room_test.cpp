// The storage room: starting stock, saved stock, deliveries, take-outs and the display.
#include "support/Colony_Fixture.h"

namespace {

// Works on its own copy of the material table, so the changed starting stock stays within the
// test. Start_Rooms() is left to each test: the table must be in place before it runs, and one
// test starts the rooms from an archive instead.
class StorageRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        items = game_tables().material;
        items.New_Game_Material = {{Material_type::电池, 3, 0}, {Material_type::像菜的东西, 2, 0}};
        store->material_Data_Table = &items;
    }
    // Gives null for a kind that holds no display place, which is how the tests tell a kind that
    // is not shown from one that is.
    const Display_Place* Place_Of(Material_type kind) const {
        auto found = store->storage_Point.mater_dict.find(kind);
        return found == store->storage_Point.mater_dict.end() ? nullptr : found->second.place;
    }
    Material_Data_Table items;
};

TEST_F(StorageRoomTest, NewColonyGetsTheStartingStockAndTwoDisplayPlaces) {
    Start_Rooms();
    EXPECT_EQ(stock->Get_Material_Count(Material_type::电池), 3);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::像菜的东西), 2);
    EXPECT_EQ(store->storage_Point.mater_dict.size(), 2u);
    // A display starts at scale 1 and grows by 0.01 per unit, so 3 units give 1.03.
    EXPECT_FLOAT_EQ(Place_Of(Material_type::电池)->scale.x, 1.03f);
    EXPECT_TRUE(Place_Of(Material_type::电池)->shown);
    EXPECT_EQ(store->Max_Egg_Count, static_cast<int>(store->Data.Other_value));
}

TEST_F(StorageRoomTest, SavedStockIsRestoredAndTheStartingStockIsNot) {
    AchiveData archive;
    // This flag marks the archive as holding a saved colony. The saved stack then takes the place
    // of the starting stock, so the 3 batteries from SetUp must not appear.
    archive.Had_Shop_AchiData = true;
    archive.Storage_stack = {{80, Item(Material_type::像菜的东西)}};
    rooms->inite_room(archive);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::像菜的东西), 80);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::电池), 0);
    EXPECT_FLOAT_EQ(Place_Of(Material_type::像菜的东西)->scale.x, 1.5f) << "growth stops at 50 units";
}

TEST_F(StorageRoomTest, DisplayGrowsWithTheCountAndFreesItsPlaceWhenEmpty) {
    Start_Rooms();
    const Material_Data fuel = Item(Material_type::初级燃料);
    // At 0.01 per unit, 60 units would reach 1.6; the limit holds the scale at 1.5.
    for (int i = 0; i < 60; ++i) store->Inter_Action(fuel);
    // The pointer is kept because Place_Of returns null once the last unit has left. The place
    // itself lives on and moves to the list of free places, where it is compared below.
    const Display_Place* place = Place_Of(Material_type::初级燃料);
    ASSERT_NE(place, nullptr);
    EXPECT_FLOAT_EQ(place->scale.x, 1.5f);
    EXPECT_FLOAT_EQ(place->scale.y, 1.5f);
    // Counted while the fuel still holds its place, so giving it back must add exactly one.
    const size_t free_before = store->storage_Point.Material_modle.size();
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(store->Take_Out(fuel));
    EXPECT_EQ(Place_Of(Material_type::初级燃料), nullptr);
    EXPECT_EQ(store->storage_Point.Material_modle.size(), free_before + 1);
    EXPECT_EQ(store->storage_Point.Material_modle.front(), place) << "back at the front of the free places";
    EXPECT_FLOAT_EQ(place->scale.x, 1.0f);
    EXPECT_FALSE(place->shown);
    EXPECT_EQ(stock->Count_Of(fuel), 0);
}

// Stock and display are separate here: an egg can be delivered, counted and taken out without ever
// holding a place. Its code sets it apart from other eggs in the count.
TEST_F(StorageRoomTest, EggsAreStockedButNeverShown) {
    Start_Rooms();
    Material_Data egg = Item(Material_type::卵);
    egg.Item_Code = 77;
    EXPECT_TRUE(store->Inter_Action(egg)) << "storage reports a unit as taken";
    EXPECT_EQ(stock->Count_Of(egg), 1);
    EXPECT_EQ(Place_Of(Material_type::卵), nullptr);
    EXPECT_TRUE(store->Take_Out(egg));
    EXPECT_FALSE(store->Exter_Action(Item(Material_type::珍质))) << "a kind the display does not show";
}

TEST_F(StorageRoomTest, LevelUpRaisesTheEggCapacity) {
    Start_Rooms();
    // The row is applied directly, without an offer or a payment. The egg capacity is that row's
    // Other_value cut to a whole number.
    store->Up_Room_Level(rooms->room_data_table.Get_Room_Data(1, Room_name::仓库));
    EXPECT_EQ(store->Room_Level, 1);
    EXPECT_EQ(store->Max_Egg_Count, static_cast<int>(rooms->room_data_table.Get_Room_Data(1, Room_name::仓库).Other_value));
}

}  // namespace
