// The rest room: recovery, the boost cycle, conception and the egg's way out.
#include "support/Colony_Fixture.h"

#include "genetics/Gene_Manager.h"
#include "rooms/Sleep_Room.h"

namespace {

// Adds a rest room to the colony and starts each test with a freshly set up Gene_Manager. That
// manager is a singleton, so it is reset on the way in and on the way out; otherwise its state
// would carry over from one test to the next.
class SleepRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        Gene_Manager::reset_instance();
        Gene_Manager::instatnce().Inite_Gene_Manager();
        // The room must be added before Start_Rooms(), which then starts it along with the others.
        rest = &Add_Room<Sleep_Room>({-5.2f, 0.85f, 0}, true);
        Start_Rooms();
    }
    void TearDown() override {
        Gene_Manager::reset_instance();
        Colony_Fixture::TearDown();
    }
    // The cat stands right by the rest room with 20 power, which leaves room for recovery to be
    // measured. It is not in the room until Join_Action is called.
    Cat_Control& Tired_Cat() {
        Cat_Control& cat = Add_Cat({-5, 0.85f, 0});
        cat.power = 20;
        return cat;
    }
    // Counts the waiting tasks that fetch something out of this room. Tests compare it with an
    // earlier count where hauls may already be waiting.
    size_t Egg_Hauls() const {
        size_t n = 0;
        for (Task_data* task : tasks->IdleTask_pool)
            n += task->type == Task_Type::Unload_Item && task->Start_Room == rest ? 1 : 0;
        return n;
    }
    Sleep_Room* rest = nullptr;
};

TEST_F(SleepRoomTest, NewColonyBoostsOneCycleWithoutInputThenRecoversAtOne) {
    // The loop below reserves every unit of the input that the stock still has free. With nothing
    // to fetch, the room has to live on the cycle it starts with.
    ASSERT_NE(rest->Need_Material_type, Material_type::Null);
    while (stock->Check_Had_Material_type(rest->Need_Material_Data)) stock->Lock_Material_type(rest->Need_Material_Data);
    EXPECT_TRUE(rest->Promote_Recover) << "a new colony starts with a full cycle";
    Cat_Control& cat = Tired_Cat();
    rest->Join_Action(&cat);
    // The first step just brings the room into its working state. Measuring starts after it, so
    // that the gain covers one full second of recovery.
    Step(1);
    EXPECT_EQ(rest->Cur_Room_state, Room_state_type::work_state);
    const float before = cat.power;
    Step(1);
    // The gain per second is the room's rate times the cat's own factor: a rate of 2 and a factor
    // of 1.5 give 3 power.
    EXPECT_NEAR(cat.power - before, 1 * rest->Recover_Percenter * cat.Data.Get_Add_Power_Recover(), 1e-3);
    Step(1, 60);
    EXPECT_FALSE(rest->Promote_Recover);
    EXPECT_FLOAT_EQ(rest->Cur_Recover_Percenter, 1);
    EXPECT_TRUE(rest->Check_Load) << "no unit to fetch: it stops asking";
}

TEST_F(SleepRoomTest, DeliveredInputStartsABoostThatLastsTwoCycles) {
    // Sets up by hand a room with no boost, no unit in hand and one delivery on its way. The
    // delivery must then start the boost, fill the timer and bring the count of awaited deliveries
    // from 1 back to 0.
    rest->Promote_Recover = false;
    rest->Cur_Recover_Percenter = 1;
    rest->Cur_Matterial_Count = 0;
    rest->need_Material_task = 1;
    rest->Inter_Action(Item(rest->Need_Material_type));
    EXPECT_TRUE(rest->Promote_Recover);
    EXPECT_FLOAT_EQ(rest->Function_Time, rest->Max_Function_Time);
    EXPECT_EQ(rest->need_Material_task, 0);
    // Ends a cycle directly instead of waiting for the timer. The first end finds the delivered
    // unit and uses it up, 1 to 0, to keep the boost; the second finds none and the boost stops.
    rest->Complite_Work();
    EXPECT_TRUE(rest->Promote_Recover) << "the unit that started it powers the next cycle";
    EXPECT_EQ(rest->Cur_Matterial_Count, 0);
    rest->Complite_Work();
    EXPECT_FALSE(rest->Promote_Recover);
}

// Each pair adds 50 to the chance. Two cats make one pair and 50, three make three pairs and 150,
// which is past 100 and so certain. This needs the boost that a new room starts with.
TEST_F(SleepRoomTest, ChanceGrowsWithThePairsAndThreeCatsAlwaysConceive) {
    Cat_Control& a = Tired_Cat();
    Cat_Control& b = Tired_Cat();
    rest->Join_Action(&a);
    rest->Join_Action(&b);
    EXPECT_FLOAT_EQ(rest->base_spawn_egg_percent, 50);
    // At 50 the first two cats may or may not have conceived already. Any such egg is cleared and
    // the hauls are counted afterwards, so that what follows is the third cat's doing in both
    // cases.
    rest->Cur_Creat_Egg.reset();
    rest->proter_egg = false;
    const size_t hauls = Egg_Hauls();
    Cat_Control& c = Tired_Cat();
    rest->Join_Action(&c);
    EXPECT_FLOAT_EQ(rest->base_spawn_egg_percent, 150);
    ASSERT_NE(rest->Cur_Creat_Egg, nullptr);
    Material_Data egg = Item(Material_type::卵);
    // The unit on the shelf is tied to the egg by this code alone; without it the expected item
    // would equal any other egg.
    egg.Item_Code = rest->Cur_Creat_Egg->HashCode;
    EXPECT_EQ(rest->storage->Material_list.back(), egg);
    EXPECT_TRUE(rest->proter_egg);
    EXPECT_EQ(stock->Game_All_Egg.back(), rest->Cur_Creat_Egg);
    EXPECT_EQ(Egg_Hauls(), hauls + 1);
}

// Four cats make six pairs, more than the three that are certain to conceive above, so the missing
// boost is what prevents the egg.
TEST_F(SleepRoomTest, NoBoostNoEgg) {
    rest->Promote_Recover = false;
    for (int i = 0; i < 4; ++i) {
        Cat_Control& cat = Tired_Cat();
        rest->Join_Action(&cat);
    }
    EXPECT_EQ(rest->Cur_Creat_Egg, nullptr);
    EXPECT_TRUE(rest->storage->Material_list.empty());
}

TEST_F(SleepRoomTest, FullEggStorageKeepsTheEggOnTheShelfUntilAnEggLeaves) {
    // With room for no eggs the three cats still conceive, but no haul is asked for.
    store->Set_Max_Egg_Count(0);
    for (int i = 0; i < 3; ++i) {
        Cat_Control& cat = Tired_Cat();
        rest->Join_Action(&cat);
    }
    ASSERT_NE(rest->Cur_Creat_Egg, nullptr);
    EXPECT_FALSE(rest->proter_egg);
    EXPECT_EQ(Egg_Hauls(), 0u);
    store->Set_Max_Egg_Count(4);
    stock->Add_New_Material(Item(Material_type::电池));  // a change of the egg stock is what it waits for
    EXPECT_EQ(Egg_Hauls(), 0u);
    // An egg with another code, set to a count of 0, is enough to wake the room. It listens for
    // the kind and then checks the capacity itself; the raised limit and the battery before it did
    // not trigger that check.
    Material_Data other = Item(Material_type::卵);
    other.Item_Code = 5;
    stock->Set_New_Material(other, 0);
    EXPECT_TRUE(rest->proter_egg);
    EXPECT_EQ(Egg_Hauls(), 1u);
}

TEST_F(SleepRoomTest, HaulerTooWeakForTheEggGetsNothingAndTheEggStaysPending) {
    for (int i = 0; i < 3; ++i) {
        Cat_Control& cat = Tired_Cat();
        rest->Join_Action(&cat);
    }
    ASSERT_NE(rest->Cur_Creat_Egg, nullptr);
    const auto egg = rest->Cur_Creat_Egg;
    const size_t hauls = Egg_Hauls();
    std::vector<Material_Data> carried;
    // The limit equals the egg's weight and is still refused: a hauler needs strictly more. The
    // failed attempt leaves the egg in place and adds one haul to the waiting ones.
    EXPECT_FALSE(rest->Exter_Action(carried, rest->storage->Material_list.front().Weight));
    EXPECT_TRUE(carried.empty());
    EXPECT_EQ(rest->Cur_Creat_Egg, egg);
    EXPECT_EQ(Egg_Hauls(), hauls + 1) << "another hauler is asked for";

    EXPECT_TRUE(rest->Exter_Action(carried, 100));
    EXPECT_EQ(carried.size(), 1u);
    EXPECT_EQ(rest->Cur_Creat_Egg, nullptr);
}

TEST_F(SleepRoomTest, CatDyingInTheRoomLeavesItsLists) {
    Cat_Control& a = Tired_Cat();
    Cat_Control& b = Tired_Cat();
    // Without a boost the pair cannot conceive, which keeps eggs and their tasks out of this test.
    rest->Promote_Recover = false;
    rest->Join_Action(&a);
    rest->Join_Action(&b);
    a.Dead_Action();
    EXPECT_FALSE(rest->Has_Cat(&a));
    EXPECT_TRUE(rest->Has_Cat(&b));
    // The dead cat has to be gone from the list before this frame, since the room's update goes
    // through its cats again.
    Step();
    EXPECT_EQ(rest->Contain_Cats.size(), 1u);
}

}  // namespace
