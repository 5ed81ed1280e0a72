// The research lab's own rules: rewards, its shelf, designed eggs and the acts on cats.
#include "support/Colony_Fixture.h"

#include <algorithm>

#include "core/Identity_Code.h"
#include "genetics/Gene_Manager.h"
#include "rooms/reserch_Room.h"

namespace {

// The fixture prepares a lab beside the storage and takes the haulers' and researchers' part.
// Add_Body and Add_Gene_Egg create a specimen, Deliver brings it in, and Work_Until_Done finishes
// the research in one step. A specimen exists twice, as a record in the stock's list and as a unit
// in storage, and the shared code joins the two.
class ReserchRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        Gene_Manager::instatnce().Inite_Gene_Manager();
        lab = &Add_Room<reserch_Room>({-1.6f, -4.6f, 0}, true);
        Start_Rooms();
    }
    static Gene_Data gene(Gene_Name name) { return *game_tables().genes.Find(name); }
    int owned(Gene_Name name) const {
        const Gene_Item* e = lab->genes.Owned_Entry(gene(name));
        // A gene without an entry counts as none owned, so tests can compare before and after
        // without checking for it.
        return e ? e->Contain_Count : 0;
    }
    // A body in the stock's list and its unit in storage, as a battle leaves it.
    Material_Data Add_Body(Enemy_Type kind, std::vector<Gene_Data> genes) {
        DeadBody_Base body;
        body.enemy_name = static_cast<int32_t>(kind);
        body.gene_Datas = std::move(genes);
        // The same fresh code goes on the body and on its unit below, so that the lab can find the
        // record for the unit it receives.
        body.hasCode = next_identity_code();
        stock->Game_All_DeadBody.push_back(body);
        Material_Data unit = Item(Material_type::尸体);
        unit.Item_Code = body.hasCode;
        unit.enemy_type = body.enemy_name;
        store->Inter_Action(unit);
        return unit;
    }
    Material_Data Add_Gene_Egg(std::vector<Gene_Data> genes) {
        Gene_Egg_Base egg;
        egg.HashCode = next_identity_code();
        egg.Gene_List = std::move(genes);
        stock->Game_All_Gene_Egg.push_back(egg);
        Material_Data unit = Item(Material_type::基因卵);
        unit.Item_Code = egg.HashCode;
        store->Inter_Action(unit);
        return unit;
    }
    // Delivered by a hauler: out of storage, into the lab.
    void Deliver(const Material_Data& unit) {
        // The unit leaves storage before the lab gets it, so it is never counted in both places.
        store->Take_Out(unit);
        lab->Inter_Action(unit);
    }
    void Work_Until_Done(float progress_left) {
        lab->Cur_Room_state = Room_state_type::work_state;
        // With the efficiency fixed at 1, progress grows by one per second and does not depend on
        // which cats are present. The extra 0.05 in the next line carries the bar past its end
        // despite rounding.
        lab->Function_Efficiency = 1;
        Step(progress_left + 0.05f);
    }
    size_t Shelf_Count(Material_type kind) const {
        return static_cast<size_t>(std::count_if(lab->storage->Material_list.begin(), lab->storage->Material_list.end(),
                                                 [kind](const Material_Data& m) { return m.material_Type == kind; }));
    }
    reserch_Room* lab = nullptr;
};

TEST_F(ReserchRoomTest, EachLevelRewardsAtItsOwnBar) {
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        const Room_Data& row = *rooms->room_data_table.Find_Room_Data(level, Room_name::实验室);
        lab->Up_Room_Level(row);
        ASSERT_FLOAT_EQ(lab->Max_Work_slider, row.Max_Work_slider);
        // The meat from the previous level is still on the shelf and would spoil the count of one
        // below. The list is emptied directly, so the shelf's maximum is then set again to the
        // same value.
        lab->storage->Material_list.clear();
        lab->storage->Set_Max_Storage_Count(lab->storage->Max_Storage_Count);
        Deliver(Add_Gene_Egg({}));
        // Starts half a point short of this level's own bar. The step adds 0.55, so research ends
        // here only if the lab compares against the new level's value.
        lab->Reserch_Gene_Process = row.Max_Work_slider - 0.5f;
        Work_Until_Done(0.5f);
        EXPECT_FALSE(lab->Had_gene) << "done at " << row.Max_Work_slider;
        // The surplus of 0.05 is not carried over to the next specimen.
        EXPECT_FLOAT_EQ(lab->Reserch_Gene_Process, 0);
        EXPECT_EQ(Shelf_Count(Material_type::像肉的东西), 1u) << "even an empty gene egg yields its meat";
    }
}

TEST_F(ReserchRoomTest, ALevelUpWhileWorkingCallsResearchers) {
    lab->Cur_Room_state = Room_state_type::work_state;
    lab->Up_Room_Level(*rooms->room_data_table.Find_Room_Data(1, Room_name::实验室));
    ASSERT_FALSE(tasks->IdleTask_pool.empty());
    for (Task_data* task : tasks->IdleTask_pool) {
        // Other kinds of task may also be waiting, so only the calls for workers are checked for
        // the lab's kind of work.
        if (task->type == Task_Type::To_Work) {
            EXPECT_EQ(task->need_work_type, Work_Type::研究);
        }
    }
}

TEST_F(ReserchRoomTest, ABodyYieldsItsMaterialAndItsGoodGenes) {
    const Enemy_Data& row = *game_tables().enemies.Find(Enemy_Type::菜汪);
    // The lab may own this gene already, so the reward is measured as a difference of one.
    const int before = owned(Gene_Name::满足感);
    Deliver(Add_Body(Enemy_Type::菜汪, {gene(Gene_Name::满足感), gene(Gene_Name::笨猫)}));
    const size_t drawn = lab->Exter_Material.size();
    // The amount is drawn when the body arrives, from a range that includes x but not y: a range
    // of 1 to 3 would give 1 or 2.
    EXPECT_GE(drawn, static_cast<size_t>(row.exter_count.x));
    EXPECT_LT(drawn, static_cast<size_t>(row.exter_count.y));
    // Makes the shelf large enough for the whole draw, so the count after research shows the yield
    // and not the limit of the shelf.
    lab->storage->Set_Max_Storage_Count(10);
    lab->Reserch_Body_Process = lab->Max_Work_slider - 0.5f;
    Work_Until_Done(0.5f);
    EXPECT_EQ(Shelf_Count(row.reserch_material), drawn);
    EXPECT_EQ(owned(Gene_Name::满足感), before + 1);
    EXPECT_EQ(owned(Gene_Name::笨猫), 0) << "bad genes are researched, never kept";
    EXPECT_TRUE(stock->Game_All_DeadBody.empty());
}

TEST_F(ReserchRoomTest, ACompletionRewardingBothSpecimensStartsBothBarsAgain) {
    lab->storage->Set_Max_Storage_Count(10);
    Deliver(Add_Body(Enemy_Type::人形, {}));
    Deliver(Add_Gene_Egg({}));
    lab->Reserch_Body_Process = lab->Max_Work_slider - 0.5f;
    // The gene bar is already full while the body bar lacks half a point, so a single step
    // completes both specimens together.
    lab->Reserch_Gene_Process = lab->Max_Work_slider;
    Work_Until_Done(0.5f);
    EXPECT_FALSE(lab->Had_Body);
    EXPECT_FALSE(lab->Had_gene);
    EXPECT_FLOAT_EQ(lab->Reserch_Gene_Process, 0) << "a later gene egg must not be finished for free";
}

TEST_F(ReserchRoomTest, UnloadingHandsOverOnlyWhatThereIs) {
    std::vector<Material_Data> taken;
    EXPECT_FALSE(lab->Exter_Action(taken, 100)) << "an empty shelf is no delivery";
    lab->storage->Add_Matiral(Item(Material_type::像肉的东西));
    // The shelf holds a unit now, but a limit of 0 lets none be carried. The refusal must leave
    // both the shelf and the list of carried units as they were.
    EXPECT_FALSE(lab->Exter_Action(taken, 0)) << "nothing light enough";
    EXPECT_TRUE(taken.empty());
    const size_t tasks_before = tasks->IdleTask_pool.size();
    EXPECT_TRUE(lab->Exter_Action(taken, 100));
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(tasks->IdleTask_pool.size(), tasks_before) << "an empty shelf asks for no other trip";
}

TEST_F(ReserchRoomTest, ACancelledFetchMovesOnToTheNextBody) {
    const Material_Data first = Add_Body(Enemy_Type::人形, {});
    const Material_Data second = Add_Body(Enemy_Type::孢子, {});
    // The lab is put into the state in which it looks for input, so that one step makes it ask for
    // a body.
    lab->Cur_Room_state = Room_state_type::error_state;
    Step();
    ASSERT_TRUE(lab->Need_Body_task);
    ASSERT_EQ(lab->Get_deadbody()->hasCode, first.Item_Code);
    // The first body's unit vanished; the cancelled task hands the lab the next one.
    stock->Had_Material_Count.erase(first);
    lab->Cancel_Number_Count(first);
    // The flag is set again at once: giving up the first fetch and asking for the next body happen
    // in the same call.
    EXPECT_TRUE(lab->Need_Body_task);
    EXPECT_EQ(lab->Get_deadbody()->hasCode, second.Item_Code);
}

TEST_F(ReserchRoomTest, ADesignedEggCanBeTakenBackOnlyWhileItLiesInStorage) {
    Cat_Darw_Package look;
    look.Cat_color = {0.2f, 0.4f, 0.6f, 1};
    const auto egg = lab->Set_New_Egg({gene(Gene_Name::聪慧)}, look, "阿_星");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->Front_name, "阿");
    EXPECT_EQ(egg->Cat_name, "星");
    EXPECT_TRUE(egg->Creat_Complite);
    Material_Data unit = Item(Material_type::卵);
    unit.Item_Code = egg->HashCode;
    // The new egg starts out as a unit on the lab's own shelf, marked with the egg's code; it
    // still has to be carried to storage.
    ASSERT_EQ(lab->storage->Material_list, std::vector<Material_Data>{unit});
    EXPECT_FALSE(lab->Cancel_Egg()) << "still on the lab's shelf";

    std::vector<Material_Data> carried;
    ASSERT_TRUE(lab->Exter_Action(carried, 100));
    store->Inter_Action(carried);
    // Counted after the egg was designed, so the increase below measures only the gene given back.
    const int before = owned(Gene_Name::聪慧);
    stock->Lock_Material_type(unit);  // a hatchery took it
    EXPECT_FALSE(lab->Cancel_Egg());
    // Ending the promise makes the unit available again, and the same call that just failed now
    // succeeds. It removes the egg's record as well as its unit.
    stock->Unlock_Material_type(unit);
    ASSERT_TRUE(lab->Cancel_Egg());
    EXPECT_EQ(owned(Gene_Name::聪慧), before + 1);
    EXPECT_TRUE(stock->Game_All_Egg.empty());
    EXPECT_EQ(stock->Count_Of(unit), 0);
    EXPECT_FALSE(lab->Cancel_Egg()) << "and only once";
}

TEST_F(ReserchRoomTest, NoDesignedEggForTwentyCats) {
    // Stops one cat short of the limit, where a new egg is still allowed. The next cat reaches the
    // limit exactly, and that is already too many.
    for (int i = 0; i < reserch_Room::max_colony_cats - 1; ++i) Add_Cat({0, -4.6f, 0});
    EXPECT_TRUE(lab->Can_Creat_Egg());
    Add_Cat({0, -4.6f, 0});
    EXPECT_FALSE(lab->Can_Creat_Egg());
}

TEST_F(ReserchRoomTest, SterilisingAndDissolvingCats) {
    Cat_Control& only = Add_Cat({0, -4.6f, 0});
    EXPECT_FALSE(lab->Dissolve(only)) << "the last cat stays";
    EXPECT_TRUE(lab->Sterilise(only));
    EXPECT_FALSE(lab->Sterilise(only));
    // The refused second attempt must not have added the gene again.
    EXPECT_EQ(std::count(only.gene_Datas.begin(), only.gene_Datas.end(), gene(Gene_Name::绝育)), 1);

    // A second cat lifts the rule that protects the last one, so this one can be dissolved.
    Cat_Control& other = Add_Cat({1, -4.6f, 0});
    other.Add_new_Gene(gene(Gene_Name::长寿));
    ASSERT_TRUE(lab->Dissolve(other));
    ASSERT_EQ(stock->Game_All_Gene_Egg.size(), 1u);
    const Gene_Egg_Base& egg = stock->Game_All_Gene_Egg[0];
    // The gene is searched for and the list is not compared as a whole, because the cat may have
    // carried others besides the one added here.
    EXPECT_NE(std::find(egg.Gene_List.begin(), egg.Gene_List.end(), gene(Gene_Name::长寿)), egg.Gene_List.end());
    Material_Data unit = Item(Material_type::基因卵);
    unit.Item_Code = egg.HashCode;
    EXPECT_EQ(stock->Count_Of(unit), 1);
    EXPECT_EQ(game->All_Cat.size(), 1u);
}

}  // namespace
