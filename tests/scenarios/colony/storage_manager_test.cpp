// The stock's bookkeeping: available and promised units, the egg list, the
// announcements of every change and the errors of a wrong lock or take-out.
#include "support/Colony_Fixture.h"

#include <algorithm>

#include "core/Archive_Ranges.h"
#include "support/Test_Folder.h"

namespace {

// Puts units into the colony's stock, promises, releases and takes them out, and checks what is
// available, what is promised and which kinds were announced. The fixture adds a listener for
// "Check_Storage_Size" that appends the kind passed with each event to one list, which tests count
// or compare. A test that prepares its stock with announced changes clears that list before the
// step it measures. Eggs differ by their Item_Code alone, so they are checked as single records
// and not by kind.
struct Size_Listener {
    std::vector<Material_type> heard;
    void on(Material_type kind) { heard.push_back(kind); }
};

class StockTest : public Colony_Fixture {
protected:
    // The listener is added after the base SetUp, so nothing announced while the fixture is built
    // ends up in the list.
    void SetUp() override {
        Colony_Fixture::SetUp();
        EventManager::instatnce().AddEvent("Check_Storage_Size",
                                           Event_Listener<Material_type>::of(&sizes, &Size_Listener::on));
    }
    Material_Data Egg(int64_t code) const {
        Material_Data egg = Item(Material_type::卵);
        egg.Item_Code = code;
        return egg;
    }
    Size_Listener sizes;
};

TEST_F(StockTest, EggsAreCountedApartAndNotAsTheirKind) {
    stock->Add_New_Material(Egg(11));
    stock->Add_New_Material(Egg(12));
    EXPECT_EQ(stock->Count_Of(Egg(11)), 1);
    EXPECT_EQ(stock->Count_Of(Egg(12)), 1);
    // Two eggs are stored, yet the count of the kind stays 0: code that needs eggs has to ask for
    // the exact record or read Storage_Egg.
    EXPECT_EQ(stock->Get_Material_Count(Material_type::卵), 0);
    // The whole list is compared, so the order counts too: eggs stand in the order they were
    // added.
    EXPECT_EQ(stock->Storage_Egg, (std::vector<Material_Data>{Egg(11), Egg(12)}));
}

TEST_F(StockTest, LockingAndUnlockingAnEggLeavesEverythingAsBefore) {
    stock->Add_New_Material(Egg(11));
    stock->Lock_Material_type(Egg(11));
    EXPECT_FALSE(stock->Check_Had_Material_type(Egg(11)));
    EXPECT_TRUE(stock->Storage_Egg.empty()) << "a promised egg is not offered to the hatchery";
    EXPECT_EQ(stock->Lock_Material, std::vector<Material_Data>{Egg(11)});
    // Unlocking has to restore both the record's count and its entry in Storage_Egg, since locking
    // took the egg out of that list.
    stock->Unlock_Material_type(Egg(11));
    EXPECT_EQ(stock->Count_Of(Egg(11)), 1);
    EXPECT_EQ(stock->Storage_Egg, std::vector<Material_Data>{Egg(11)});
    EXPECT_TRUE(stock->Lock_Material.empty());
}

TEST_F(StockTest, PromisedUnitIsNotAvailableThoughStillStoredUntilTakenOut) {
    const Material_Data battery = Item(Material_type::电池);
    stock->Add_New_Material(battery);
    stock->Lock_Material_type(battery);
    EXPECT_FALSE(stock->Check_Had_Material_type(battery));
    EXPECT_EQ(stock->Lock_Material.size(), 1u);
    stock->Get_out_Material(battery);
    EXPECT_TRUE(stock->Lock_Material.empty());
    EXPECT_EQ(stock->Count_Of(battery), 0);
}

// A released promise is announced: a room waiting for that unit must hear it is back.
TEST_F(StockTest, EveryChangeIsAnnouncedOnceAndPromisesAreNotTheirReleaseIs) {
    const Material_Data battery = Item(Material_type::电池);
    stock->Set_New_Material(battery, 3);
    stock->Add_New_Material(battery);
    stock->Lock_Material_type(battery);
    stock->Unlock_Material_type(battery);
    stock->Lock_Material_type(battery);
    stock->Get_out_Material(battery);
    // Four of the six calls announce: the set, the add, the unlock and the take-out. The two locks
    // are silent.
    EXPECT_EQ(sizes.heard, (std::vector<Material_type>(4, Material_type::电池)));
}

TEST_F(StockTest, WrongLocksAndTakeOutsAreLoggedAndChangeNothing) {
    const Material_Data battery = Item(Material_type::电池);
    const Material_Data fuel = Item(Material_type::初级燃料);
    // Fuel gets a record with a count of 0 while the battery has no record at all, so the first
    // two cases reach different errors.
    stock->Set_New_Material(fuel, 0);
    sizes.heard.clear();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* error_start;
        size_t announcements;
    };
    // The failed take-out is the one case that still announces its kind, although counts and
    // promises stay as they were.
    const Case cases[] = {
        {"lock a record never stored", [&] { stock->Lock_Material_type(battery); }, "无法锁定对应物资", 0},
        {"lock a record with none left", [&] { stock->Lock_Material_type(fuel); }, "物资数量0", 0},
        {"unlock what is not locked", [&] { stock->Unlock_Material_type(fuel); }, "解锁失败,没有锁定该物资", 0},
        {"take out what is not locked", [&] { stock->Get_out_Material(fuel); }, "不存在该类型货物", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recordings are emptied in each round, so an error or announcement of the case
        // before can't satisfy this one.
        log.lines.clear();
        sizes.heard.clear();
        c.act();
        EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [&](const Log_Capture::Line& l) {
            return l.message.starts_with(c.error_start);
        }));
        EXPECT_EQ(sizes.heard.size(), c.announcements);
        EXPECT_EQ(stock->Count_Of(fuel), 0);
        EXPECT_TRUE(stock->Lock_Material.empty());
    }
}

// An egg that leaves the list makes room, and says so.
TEST_F(StockTest, EggStorageIsFullAtTheStorageRoomsCapacity) {
    store->Set_Max_Egg_Count(2);
    stock->Get_New_Egg(std::make_shared<Egg_Base>(), Egg(1));
    EXPECT_FALSE(stock->Get_Egg_IS_MAX());
    auto second = std::make_shared<Egg_Base>();
    stock->Get_New_Egg(second, Egg(2));
    EXPECT_TRUE(stock->Get_Egg_IS_MAX());
    sizes.heard.clear();
    // Remove_Egg finds the egg by its address, which is why the test keeps the second pointer.
    stock->Remove_Egg(second.get());
    EXPECT_FALSE(stock->Get_Egg_IS_MAX());
    EXPECT_EQ(sizes.heard, std::vector<Material_type>{Material_type::卵}) << "a rest room holding an egg back hears there is room again";
}

}  // namespace

namespace {

// A count at the save's bound stays there as units arrive, instead of overflowing.
TEST_F(StockTest, CountAtItsBoundDoesNotOverflow) {
    const Material_Data can = Item(Material_type::素罐头);
    stock->Set_New_Material(can, 2147483647);
    EXPECT_EQ(stock->Count_Of(can), save_range::max_count);
    // One more unit at the bound must leave the count there, and the lock and unlock after it must
    // end on the same number.
    stock->Add_New_Material(can);
    stock->Lock_Material_type(can);
    stock->Unlock_Material_type(can);
    EXPECT_EQ(stock->Count_Of(can), save_range::max_count);
}

}  // namespace
