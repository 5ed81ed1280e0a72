// The auto-production room: its three goods, its shelf and its unloading.
#include "support/Colony_Fixture.h"

#include "colony/Abanden_Item.h"
#include "rooms/Creat_Room.h"

namespace {

// The tests set the progress of the room's three goods by hand, step the clock, and look at the
// shelf, the unload tasks and the room's state. Counting_Creat_Room counts ends of product and
// then passes each on to the real room, so its behaviour is unchanged. Rates must be set and the
// room put to work before stepping, which SetUp does.
class Counting_Creat_Room : public Creat_Room {
public:
    int completions = 0;
    bool Complite_Work() override {
        ++completions;
        return Creat_Room::Complite_Work();
    }
};

class CreatRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        creat = &Add_Room<Counting_Creat_Room>({-2.4f, -4.6f, 0}, true);
        Start_Rooms();
        // At a rate of 1 a step of 0.5 seconds adds 0.5 to each bar, which keeps the sums in the
        // tests simple.
        creat->verage_creat_effecty = creat->battary_creat_effecty = creat->Oil_creat_effecty = 1;
        creat->Cur_Room_state = Room_state_type::work_state;
    }
    size_t Unload_Tasks() const {
        size_t n = 0;
        // Only tasks still waiting in the idle pool are counted.
        for (Task_data* task : tasks->IdleTask_pool) n += task->type == Task_Type::Unload_Item ? 1 : 0;
        return n;
    }
    Counting_Creat_Room* creat = nullptr;
};

TEST_F(CreatRoomTest, ProgressGrowsAtTheRateAndAUnitRestartsItAtZero) {
    // 99.8 + 0.5 passes 100, so a unit is made and the bar returns to 0 rather than to the 0.3
    // left over.
    creat->Oil_Porcess = 99.8f;
    Step(0.5f);
    EXPECT_FLOAT_EQ(creat->verage_Porcess, 0.5f);
    EXPECT_FLOAT_EQ(creat->battary_Porcess, 0.5f);
    EXPECT_FLOAT_EQ(creat->Oil_Porcess, 0) << "the excess is lost";
    EXPECT_EQ(creat->storage->Material_list, std::vector<Material_Data>{Item(Material_type::初级燃料)});
    EXPECT_EQ(Unload_Tasks(), 1u);
    EXPECT_EQ(creat->made_count[2], 1);
}

TEST_F(CreatRoomTest, TwoGoodsInOneFrameMakeTwoUnitsAndOneEndOfProduct) {
    // Both bars reach 100.4 in the same step, giving two units and two unload tasks but a single
    // call of Complite_Work.
    creat->verage_Porcess = 99.9f;
    creat->battary_Porcess = 99.9f;
    Step(0.5f);
    EXPECT_EQ(creat->storage->Material_list.size(), 2u);
    EXPECT_EQ(Unload_Tasks(), 2u);
    EXPECT_EQ(creat->completions, 1);
}

TEST_F(CreatRoomTest, ProductWithTheShelfFullLiesAtTheRoom) {
    creat->storage->Set_Max_Storage_Count(1);
    // The battery takes the only place, so the next unit has nowhere to go but the floor, and the
    // room stops in its error state.
    creat->storage->Add_Matiral(Item(Material_type::电池));
    creat->verage_Porcess = 99.9f;
    Step(0.5f);
    ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u);
    EXPECT_EQ(tasks->All_Abanden_Item[0]->Data, Item(Material_type::像菜的东西));
    EXPECT_EQ(tasks->All_Abanden_Item[0]->object().position(), creat->Inter_Position());
    EXPECT_EQ(creat->Cur_Room_state, Room_state_type::error_state);
}

TEST_F(CreatRoomTest, PartialUnloadKeepsTheRestAndAsksAgain) {
    creat->storage->Set_Max_Storage_Count(4);
    const Material_Data battery = Item(Material_type::电池);
    for (int i = 0; i < 4; ++i) creat->storage->Add_Matiral(battery);
    creat->Cur_Room_state = Room_state_type::error_state;
    std::vector<Material_Data> carried;
    // The second argument is the weight the carrier can take: twice a battery's weight takes two
    // of the four. The next call takes the other two, and with 4 places free, more than 3, the
    // room leaves its error state.
    EXPECT_TRUE(creat->Exter_Action(carried, battery.Weight * 2));
    EXPECT_EQ(carried.size(), 2u);
    EXPECT_EQ(creat->storage->Material_list.size(), 2u);
    EXPECT_EQ(Unload_Tasks(), 1u);
    EXPECT_EQ(creat->Cur_Room_state, Room_state_type::error_state) << "2 free places are not more than 3";

    std::vector<Material_Data> rest;
    EXPECT_TRUE(creat->Exter_Action(rest, battery.Weight * 2));
    EXPECT_EQ(creat->Cur_Room_state, Room_state_type::stop_state);
    std::vector<Material_Data> nothing;
    EXPECT_FALSE(creat->Exter_Action(nothing, 100)) << "an empty shelf gives nothing";
}

TEST_F(CreatRoomTest, SaveRecordKeepsProgressAndShelf) {
    creat->verage_Porcess = 12;
    creat->storage->Add_Matiral(Item(Material_type::电池));
    Creat_Save_Data saved;
    creat->Write_Save(saved);
    EXPECT_FLOAT_EQ(saved.verage_process, 12);
    EXPECT_EQ(saved.Storage_stacl, std::vector<Material_Data>{Item(Material_type::电池)});
    AchiveData archive;
    archive.creat_room = saved;
    creat->storage->Material_list.clear();
    // Clearing the list directly bypasses the shelf's own methods, so its full flag is reset by
    // hand to match.
    creat->storage->is_max = false;
    creat->Inite_Room_Data(archive);
    EXPECT_FLOAT_EQ(creat->verage_Porcess, 12);
    EXPECT_EQ(creat->storage->Material_list, saved.Storage_stacl);
    EXPECT_EQ(creat->Exter_Material.size(), 3u);
}

}  // namespace
