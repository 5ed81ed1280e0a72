// The state machine every room shares, its worker bookkeeping and its shelf.
#include "support/Colony_Fixture.h"

namespace {

// These tests drive a plain room by hand: they set its needs and counters, call State_Logic once
// for each pass, and read the state it moves to and the tasks it publishes. The kind of work is
// set on the room and in its data alike, so that both agree.
class RoomBaseTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        room = &Add_Room<Accepting_Room>({2, -4.6f, 0});
        room->rom_name = Room_name::自动生产;
        room->Data.Need_work_type = Work_Type::生产;
        room->need_work_type = Work_Type::生产;
    }
    size_t Work_Tasks() const {
        size_t n = 0;
        for (Task_data* task : tasks->IdleTask_pool) n += task->type == Task_Type::To_Work ? 1 : 0;
        return n;
    }
    Accepting_Room* room = nullptr;
};

TEST_F(RoomBaseTest, RoomNeedingNothingWorksOnItsFirstCheck) {
    // With no worker and no input required, a single pass is enough to reach work, and it also
    // fills the working time to its maximum.
    room->Need_Worker_Count = 0;
    room->Max_Worker_Count = 0;
    room->State_Logic();
    EXPECT_EQ(room->Cur_Room_state, Room_state_type::work_state);
    EXPECT_FLOAT_EQ(room->Function_Time, room->Max_Function_Time);
}

TEST_F(RoomBaseTest, WorkersAreAskedForUpToCapacityCountingOpenAsks) {
    struct Case {
        int asked_before;
        size_t published;
        int asked_after;
    };
    for (const Case c : {Case{0, 3, 3}, Case{1, 3, 3}, Case{2, 0, 2}}) {
        SCOPED_TRACE(c.asked_before);
        // Each case gets a new colony, because tasks published by the one before would be counted
        // too. SetUp also points room at the new object, so nothing may be kept from before this
        // line.
        TearDown();
        SetUp();
        room->Need_Worker_Count = 1;
        room->Max_Worker_Count = 3;
        room->need_work_task = c.asked_before;
        room->State_Logic();
        EXPECT_EQ(Work_Tasks(), c.published);
        EXPECT_EQ(room->need_work_task, c.asked_after);
        EXPECT_EQ(room->Cur_Room_state, Room_state_type::stop_state) << "no worker present yet";
    }
}

TEST_F(RoomBaseTest, FullRoomTakesNoFurtherWorkerAndSumsFollowThePresent) {
    room->Max_Worker_Count = 3;
    Cat_Control* cats[4];
    for (Cat_Control*& cat : cats) cat = &Add_Cat({0, -4.6f, 0});
    // Gives one cat a bonus of 2 so that its share of the sum can be told apart when it leaves.
    cats[1]->Data.All_Work_effective_Base.Value_add = 2;
    for (Cat_Control* cat : cats) room->Join_Action(cat);
    EXPECT_EQ(room->Worker_Count(), 3);
    EXPECT_FALSE(room->Has_Worker(cats[3]));
    const float promote = room->Function_promote;
    const float efficiency = room->Function_Efficiency;
    // Sums kept while cats join must equal sums worked out afresh. If joining added a refused
    // fourth cat, the two would differ here.
    room->Update_Function_promote();
    EXPECT_FLOAT_EQ(room->Function_promote, promote);
    EXPECT_FLOAT_EQ(room->Function_Efficiency, efficiency);

    room->Level_Work_Cat(cats[1]);
    // The cat refused earlier now gets the free place. It equals the one that left except for the
    // bonus, so the total falls by exactly 2.
    room->Join_Action(cats[3]);
    const float after = room->Function_promote;
    room->Update_Function_promote();
    EXPECT_FLOAT_EQ(room->Function_promote, after);
    EXPECT_FLOAT_EQ(after, promote - 2);
}

TEST_F(RoomBaseTest, DeadWorkerLeavesTheRoom) {
    room->Need_Worker_Count = 1;
    room->Max_Worker_Count = 2;
    Cat_Control& dying = Add_Cat({0, -4.6f, 0});
    Cat_Control& other = Add_Cat({0, -4.6f, 0});
    dying.Data.All_Work_effective_Base.Value_add = 5;
    room->Join_Action(&dying);
    room->Join_Action(&other);
    room->Cur_Room_state = Room_state_type::work_state;
    // Dies without being cancelled first, as a battle death or a removal would.
    EventManager::instatnce().InvokEvent<Cat_Control*>("Dead_Cat_Action", &dying);
    // The death is announced before the object goes, so the room can drop the worker while it
    // still exists. Its share, including the bonus of 5, must leave the sum with it.
    engine->scene().destroy(dying.object());
    Step();
    EXPECT_EQ(room->Worker_Count(), 1);
    EXPECT_TRUE(room->Has_Worker(&other));
    EXPECT_FLOAT_EQ(room->Function_promote, other.Data.Get_Add_All_Work_effective());

    // A worker whose object is gone without a word is forgotten on the next step too.
    engine->scene().destroy(other.object());
    Step();
    // One worker is required and none is left, so this pass takes the room from work back to its
    // stop state.
    room->State_Logic();
    EXPECT_EQ(room->Worker_Count(), 0);
    EXPECT_EQ(room->Cur_Room_state, Room_state_type::stop_state);
}

TEST_F(RoomBaseTest, InputArrivingUnaskedIsCountedWithoutAStateChange) {
    room->Need_Material_type = Material_type::电池;
    room->Cur_Room_state = Room_state_type::error_state;
    // The qualified call runs the base class's version even if the room's own class overrides it.
    // Of the two units only the battery matches the needed kind, so the count becomes 1.
    room->Room_Base::Inter_Action(std::vector<Material_Data>{Item(Material_type::电池), Item(Material_type::初级燃料)});
    EXPECT_EQ(room->Cur_Matterial_Count, 1);
    EXPECT_EQ(room->Cur_Room_state, Room_state_type::error_state);
    // Now one unit is awaited, and the same delivery also moves the room from error to stop, from
    // where it can try to start again.
    room->need_Material_task = 1;
    room->Room_Base::Inter_Action(std::vector<Material_Data>{Item(Material_type::电池)});
    EXPECT_EQ(room->Cur_Room_state, Room_state_type::stop_state);
    EXPECT_FALSE(room->Room_Base::Inter_Action(std::vector<Material_Data>{}));
}

TEST_F(RoomBaseTest, ShorterWorkCycleCutsTheTimeLeft) {
    // With a new maximum of 30, a remainder of 45 is cut to 30, a negative one is raised to 0, and
    // 10 already fits and stays.
    for (const auto& [left, expected] : {std::pair{45.0f, 30.0f}, {-1.0f, 0.0f}, {10.0f, 10.0f}}) {
        room->Function_Time = left;
        room->Update_Max_Function_Time(30);
        EXPECT_FLOAT_EQ(room->Function_Time, expected);
        EXPECT_FLOAT_EQ(room->Max_Function_Time, 30);
    }
}

TEST_F(RoomBaseTest, RoomWaitingForInputAsksOnceAndStopsAskingWhenStockIsOut) {
    Start_Rooms();
    room->Need_Material_type = Material_type::电池;
    room->Need_Material_Data = Item(Material_type::电池);
    room->Function_Time = 0;
    room->State_Logic();  // stop: nothing to burn, so error
    ASSERT_EQ(room->Cur_Room_state, Room_state_type::error_state);
    // The first pass in the error state asks for a battery. The second finds that request still
    // open and must not publish another.
    room->State_Logic();
    room->State_Logic();
    size_t fetches = 0;
    for (Task_data* task : tasks->IdleTask_pool) fetches += task->type == Task_Type::Load_Item ? 1 : 0;
    EXPECT_EQ(fetches, 1u);
    EXPECT_EQ(room->need_Material_task, 1);

    room->Need_Material_type = Material_type::珍质;  // none in stock
    room->Need_Material_Data = Item(Material_type::珍质);
    room->need_Material_task = 0;
    room->State_Logic();
    // The mark means that a look at the stock found nothing. It keeps the room from searching on
    // every pass, and it is cleared by a change in the stock even if, as here, another material
    // arrived.
    EXPECT_TRUE(room->Check_Load);
    stock->Add_New_Material(Item(Material_type::电池));  // any change of the stock lets it look again
    EXPECT_FALSE(room->Check_Load);
}

TEST_F(RoomBaseTest, ErrorPassAsksForUnloadingOnlyWhatIsOnTheShelf) {
    Start_Rooms();
    auto& shelved = Add_Room<Accepting_Room>({4, -4.6f, 0}, true);
    shelved.storage->Set_Max_Storage_Count(2);
    // One cycle would put out three units while the shelf has two places, so the room cannot start
    // even though the shelf is empty.
    shelved.Exter_Material = {Item(Material_type::电池), Item(Material_type::电池), Item(Material_type::电池)};
    const auto unloads = [&] {
        size_t n = 0;
        for (Task_data* task : tasks->IdleTask_pool) n += task->type == Task_Type::Unload_Item ? 1 : 0;
        return n;
    };
    shelved.State_Logic();  // a cycle needs more places than the shelf has
    ASSERT_EQ(shelved.Cur_Room_state, Room_state_type::error_state);
    shelved.State_Logic();
    EXPECT_EQ(unloads(), 0u) << "an empty shelf sends no hauler";
    EXPECT_FALSE(shelved.need_unload_task);

    shelved.storage->Add_Matiral(Item(Material_type::电池));
    // Two passes with one unit on the shelf give one unloading task, since the flag set by the
    // first holds back the second.
    shelved.State_Logic();
    shelved.State_Logic();
    EXPECT_EQ(unloads(), 1u);
    EXPECT_TRUE(shelved.need_unload_task);
}

TEST_F(RoomBaseTest, FullShelfRefusesAndKeepsWhatItHolds) {
    auto& shelf = engine->scene().create("shelf").add<Room_storage_point>();
    shelf.Set_Max_Storage_Count(2);
    // The result reads the other way round from what one might expect: false means the unit was
    // stored, true that the shelf was full and refused it. The second unit still gives false
    // although it fills the last place and sets is_max.
    EXPECT_FALSE(shelf.Add_Matiral(Item(Material_type::电池)));
    EXPECT_FALSE(shelf.Add_Matiral(Item(Material_type::初级燃料)));
    EXPECT_TRUE(shelf.is_max);
    EXPECT_TRUE(shelf.Add_Matiral(Item(Material_type::像菜的东西)));
    EXPECT_EQ(shelf.Material_list, (std::vector<Material_Data>{Item(Material_type::电池), Item(Material_type::初级燃料)}));
    EXPECT_TRUE(shelf.Remove_Out_Material(Item(Material_type::电池)));
    // The only battery has just been removed, so a second attempt finds nothing and must not take
    // the fuel in its place.
    EXPECT_FALSE(shelf.Remove_Out_Material(Item(Material_type::电池)));
    EXPECT_FALSE(shelf.is_max);
    EXPECT_EQ(shelf.Material_modle[0], stock->Get_Material_sprite(Item(Material_type::初级燃料)))
        << "the pictures close up";
}

}  // namespace
