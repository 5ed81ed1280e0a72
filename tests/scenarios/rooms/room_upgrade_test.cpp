// Upgrades paid from the stock, and the top bar's counters that follow the stock.
#include "support/Colony_Fixture.h"

#include "rooms/Room_Upgrade.h"

namespace {

class UpgradeTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        Start_Rooms();
    }
    // The units go in through the storage room's own delivery call, one at a time, so the room and
    // the stock count them as they would a cat's delivery.
    void Stock(Material_type kind, int count) {
        for (int i = 0; i < count; ++i) store->Inter_Action(Item(kind));
    }
};

TEST_F(UpgradeTest, CoveredUpgradeLevelsTheRoomAndPaysFromStock) {
    const Room_Data& next = *rooms->room_data_table.Find_Room_Data(1, Room_name::仓库);
    // With a cost of 0 the offer would have no cost line, and costs[0] below would not exist.
    ASSERT_GT(next.Iron_count, 0);
    // Two units more than the cost tell paying apart from emptying the stock: with a cost of 10,
    // 12 go in and 2 must remain.
    Stock(Material_type::类金属, next.Iron_count + 2);
    const auto offer = Upgrade_Offer_For(Room_name::仓库, 0);
    ASSERT_TRUE(offer);
    ASSERT_EQ(offer->costs.size(), 1u) << "a cost of 0 is not shown";
    EXPECT_EQ(offer->costs[0].have, next.Iron_count + 2);
    EXPECT_TRUE(offer->affordable());
    EXPECT_TRUE(Confirm_Upgrade(Room_name::仓库, 0));
    EXPECT_EQ(store->Room_Level, 1);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::类金属), 2);
    EXPECT_TRUE(stock->Lock_Material.empty()) << "every reserved unit was taken out";
}

TEST_F(UpgradeTest, UncoveredTopAndMissingLevelsAreRefused) {
    const Room_Data& next = *rooms->room_data_table.Find_Room_Data(1, Room_name::仓库);
    // One unit short is the closest case that must be refused. A cost of 10 meets a stock of 9,
    // and all 9 must still be there afterwards, so a refusal may not take a part payment.
    Stock(Material_type::类金属, next.Iron_count - 1);
    EXPECT_FALSE(Upgrade_Offer_For(Room_name::仓库, 0)->affordable());
    EXPECT_FALSE(Confirm_Upgrade(Room_name::仓库, 0));
    EXPECT_EQ(store->Room_Level, 0);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::类金属), next.Iron_count - 1);

    EXPECT_FALSE(Upgrade_Offer_For(Room_name::仓库, 2)) << "the top level has nothing above it";
    EXPECT_FALSE(Upgrade_Offer_For(Room_name::训练室, 0)) << "no such room in this colony";

    // A table without the next row must not hand out an all-zero level for free.
    rooms->room_data_table.room_data_lv_2.clear();
    EXPECT_FALSE(Upgrade_Offer_For(Room_name::仓库, 0));
    EXPECT_FALSE(Confirm_Upgrade(Room_name::仓库, 0));
    EXPECT_EQ(store->Room_Level, 0);
    // Applying an empty row would have replaced the room's data, its name included, so the name
    // shows that nothing was written.
    EXPECT_EQ(store->Data.room_name, Room_name::仓库);
}

}  // namespace
