// The hatchery: choosing eggs, their delivery, incubation on battery time,
// hatching into cats, and the choices that must not leave a slot waiting.
#include "support/Colony_Fixture.h"

#include "colony/Abanden_Item.h"
#include "genetics/Cat_Modle.h"
#include "genetics/Gene_Manager.h"
#include "rooms/Incubate_Room.h"
#include "rooms/Selecton_Trigger.h"

namespace {

// The fixture sets up a hatchery next to the colony's storage and plays the haulers itself.
// Stored_Egg puts an egg in stock, a test chooses it for a slot with Set_Number_Value, Haul
// carries its unit over, and Step lets it incubate. The gene manager is a shared instance that
// outlives a test, so it is reset both before it is filled and at teardown.
class IncubateRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        Gene_Manager::reset_instance();
        Gene_Manager::instatnce().Inite_Gene_Manager();
        hatchery = &Add_Room<Incubate_Room>({-8.75f, 0.85f, 0});
        Start_Rooms();
    }
    void TearDown() override {
        Gene_Manager::reset_instance();
        Colony_Fixture::TearDown();
    }
    // An egg the colony owns, its unit lying in storage.
    std::shared_ptr<Egg_Base> Stored_Egg(std::vector<float> gene_times = {}, const std::string& name = "小_花") {
        std::vector<Gene_Data> genes;
        const auto& pool = Gene_Manager::instatnce().gene_table.Gene_normal_Data_List;
        for (size_t i = 0; i < gene_times.size(); ++i) {
            // The gene is copied out of the table before its time is overwritten, so the shared
            // table stays as it was. The index wraps round, so a list of times longer than the
            // pool simply reuses genes.
            Gene_Data gene = pool[i % pool.size()];
            gene.Incubate_Time = gene_times[i];
            genes.push_back(gene);
        }
        auto egg = std::make_shared<Egg_Base>();
        egg->Inite_Egg_Data(genes, game_tables().looks.Get_Random_Modle(), name);
        store->Store_Egg(egg, Egg_Unit(*egg));
        return egg;
    }
    Material_Data Egg_Unit(const Egg_Base& egg) const {
        Material_Data unit = Item(Material_type::卵);
        // The unit carries the egg's own code. That code ties the object in storage to the egg it
        // stands for, and it keeps the units of two eggs apart when they are compared.
        unit.Item_Code = egg.HashCode;
        return unit;
    }
    // What a hauler does with the room's fetch: the unit leaves storage and is handed in.
    bool Haul(const Egg_Base& egg) {
        // The order follows a real trip: the unit is promised first, then taken out of storage,
        // then handed to the room. The result tells whether a slot accepted it.
        stock->Lock_Material_type(Egg_Unit(egg));
        store->Exter_Action(Egg_Unit(egg));
        return hatchery->Inter_Action(Egg_Unit(egg));
    }
    int Egg_Fetches(const Egg_Base& egg) const {
        int n = 0;
        // Only waiting tasks are looked at, which is enough here because no cat is present to take
        // one up.
        for (Task_data* task : tasks->IdleTask_pool)
            n += task->type == Task_Type::Load_Item && task->Target_Room == hatchery &&
                 task->material_data == Egg_Unit(egg);
        return n;
    }
    void Level(int level) { hatchery->Up_Room_Level(rooms->room_data_table.Get_Room_Data(level, Room_name::孵化室)); }

    Incubate_Room* hatchery = nullptr;
};

TEST_F(IncubateRoomTest, EggOfGenesFiveAndSevenHatchesOnThe44thWorkingFrameAsACatOnDeckTwo) {
    auto egg = Stored_Egg({5, 7}, "阿_咪_多");
    // The two genes bring 5 + 7 = 12, and the egg needs 10 more than that. At half a second a
    // frame, 22 takes 44 frames.
    EXPECT_FLOAT_EQ(egg->Max_Incubate_Value, 22);
    // The name is split at the underscores: the first part is the front name, the second the cat's
    // name, and a third part is not used for either.
    EXPECT_EQ(egg->Front_name, "阿");
    EXPECT_EQ(egg->Cat_name, "咪");
    // The choice alone publishes the fetch; no step of the game is needed in between.
    hatchery->Set_Number_Value(egg->HashCode, 0);
    EXPECT_EQ(Egg_Fetches(*egg), 1);
    ASSERT_TRUE(Haul(*egg));
    EXPECT_TRUE(hatchery->egg_modle[0].had_egg);
    EXPECT_EQ(hatchery->egg_count, 1);

    int working = 0;
    // Frames in which the egg does not grow are left out, so the room's passes before it starts
    // work do not blur the count. The frame that yields the cat is counted as well. The limit of
    // 100 ends the loop if nothing ever hatches.
    while (game->All_Cat.empty() && working < 100) {
        const float before = egg->Cur_Incubate_Value;
        Step(0.5f);
        if (egg->Cur_Incubate_Value > before || !game->All_Cat.empty()) ++working;
    }
    EXPECT_EQ(working, 44);
    ASSERT_EQ(game->All_Cat.size(), 1u);
    Cat_Control& cat = *game->All_Cat.front();
    EXPECT_EQ(cat.Cur_level_number, 2);
    EXPECT_EQ(cat.object().position(), hatchery->Inter_Position());
    // The egg can still be read although the stock has dropped it, because the test holds its own
    // shared pointer.
    EXPECT_EQ(cat.gene_Datas.size(), egg->Gene_List.size());
    EXPECT_EQ(cat.Data.Cat_name, "咪");
    EXPECT_EQ(cat.Data.Cat_front_name, "阿");
    EXPECT_EQ(cat.Skin_Modle->Cur_Cat_package, egg->cat_pacage);
    EXPECT_TRUE(stock->Game_All_Egg.empty()) << "a hatched egg leaves the stock";
    EXPECT_TRUE(hatchery->Slot_Free(0));
    EXPECT_FALSE(hatchery->egg_modle[0].had_egg);
    EXPECT_EQ(hatchery->egg_modle[0].an, "incubate_normal");
}

TEST_F(IncubateRoomTest, BatteryTimeIsSpentOnlyWhileAnEggIncubates) {
    // Without eggs the room keeps its time.
    const float start = hatchery->Function_Time;
    Step(1, 10);
    EXPECT_FLOAT_EQ(hatchery->Function_Time, start);

    // Without time or input, an egg lying in its slot does not incubate.
    while (stock->Check_Had_Material_type(hatchery->Need_Material_Data)) stock->Lock_Material_type(hatchery->Need_Material_Data);
    // Each battery in stock was promised away just before this, so with the time at zero the room
    // can neither run nor have a new one fetched.
    hatchery->Function_Time = 0;
    auto egg = Stored_Egg({1});
    hatchery->Set_Number_Value(egg->HashCode, 0);
    ASSERT_TRUE(Haul(*egg));
    Step(1, 10);
    EXPECT_FLOAT_EQ(egg->Cur_Incubate_Value, 0);
    EXPECT_NE(hatchery->Cur_Room_state, Room_state_type::work_state);
    EXPECT_FLOAT_EQ(hatchery->Battery_Fraction(), 0);

    // A battery brings a cycle; the egg then incubates.
    hatchery->need_Material_task = 1;
    // The open request was set by hand. In the shared room logic an input that was asked for
    // brings a room out of its error state, while one that arrives unasked is merely counted.
    hatchery->Inter_Action(Item(Material_type::电池));
    Step(1, 3);
    EXPECT_GT(egg->Cur_Incubate_Value, 0);
    EXPECT_LT(hatchery->Function_Time, hatchery->Max_Function_Time);
}

TEST_F(IncubateRoomTest, TwoSlotsChosenBothHatch) {
    Level(1);
    ASSERT_EQ(hatchery->Max_Incubate_Count, 2);
    auto first = Stored_Egg({1});
    auto second = Stored_Egg({2});
    hatchery->Set_Number_Value(first->HashCode, 0);
    hatchery->Set_Number_Value(second->HashCode, 1);
    EXPECT_EQ(hatchery->Proter_Egg_index, (std::vector<int>{0, 1}));
    // The eggs arrive in the opposite order to the choice, so each must find its slot by its code
    // and not by its turn.
    ASSERT_TRUE(Haul(*second));
    ASSERT_TRUE(Haul(*first));
    EXPECT_TRUE(hatchery->Proter_Egg_index.empty());
    Step(0.5f, 60);
    EXPECT_EQ(game->All_Cat.size(), 2u);
    EXPECT_TRUE(hatchery->Slot_Free(0) && hatchery->Slot_Free(1));
    // Taken after both eggs have hatched; five more seconds must leave it untouched.
    const float left = hatchery->Function_Time;
    Step(0.5f, 10);
    EXPECT_FLOAT_EQ(hatchery->Function_Time, left) << "empty incubators spend nothing";
}

// Every refused choice leaves the slot free, with nothing asked of the haulers.
TEST_F(IncubateRoomTest, RefusedChoicesLeaveNoSlotWaiting) {
    auto stored = Stored_Egg({1});
    auto taken = Stored_Egg({1});
    stock->Lock_Material_type(Egg_Unit(*taken));  // promised to a hauler: not in storage to pick
    auto away = std::make_shared<Egg_Base>();       // owned but lying elsewhere
    // The colony owns this egg, but its unit is never put into storage, so there is nothing a
    // hauler could pick up.
    stock->Get_New_Egg(away, Egg_Unit(*away));
    struct Case {
        const char* what;
        int64_t code;
        int slot;
    };
    // Each case has a single reason to be refused. The first two name an egg that could be fetched
    // but a slot that cannot be used at this level; the other three name the usable slot 0 but an
    // egg that cannot be fetched.
    for (const Case& c : {Case{"slot beyond the level", stored->HashCode, 1}, Case{"negative slot", stored->HashCode, -1},
                          Case{"egg promised to a hauler", taken->HashCode, 0}, Case{"egg not in storage", away->HashCode, 0},
                          Case{"no egg", 12345, 0}}) {
        hatchery->Set_Number_Value(c.code, c.slot);
        for (int slot = 0; slot < Incubate_Room::slot_count; ++slot) EXPECT_FALSE(hatchery->Slot_Waiting(slot)) << c.what;
        EXPECT_TRUE(hatchery->Proter_Egg_index.empty()) << c.what;
        EXPECT_EQ(tasks->IdleTask_pool.size(), 0u) << c.what;
    }
    // The higher level opens slot 1, so the second choice is refused only because the egg already
    // belongs to slot 0.
    Level(1);
    hatchery->Set_Number_Value(stored->HashCode, 0);
    hatchery->Set_Number_Value(stored->HashCode, 1);
    EXPECT_EQ(hatchery->Slot_Of(stored->HashCode), 0);
    EXPECT_TRUE(hatchery->Slot_Free(1)) << "one egg, one incubator";
}

TEST_F(IncubateRoomTest, RefusedDeliveryLiesAtTheRoomAndGoesBackToStorage) {
    auto egg = Stored_Egg({1});
    stock->Lock_Material_type(Egg_Unit(*egg));
    store->Exter_Action(Egg_Unit(*egg));
    // The fetch is built by hand, since no choice was made that would publish one. Its last stage
    // then offers the unit to a room where no slot expects it.
    Task_data& fetch = *tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Egg_Unit(*egg), nullptr, store, hatchery, 1);
    EXPECT_FALSE(fetch.Target_Room_Exter(nullptr)) << "no slot waits for it";
    ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u);
    EXPECT_EQ(tasks->All_Abanden_Item.front()->Data, Egg_Unit(*egg));
    EXPECT_EQ(tasks->All_Abanden_Item.front()->object().position(), hatchery->Inter_Position());
}

TEST_F(IncubateRoomTest, GivenUpFetchIsAskedAgainOnceTheEggIsBackInStorage) {
    auto egg = Stored_Egg({1});
    hatchery->Set_Number_Value(egg->HashCode, 0);
    // Empties the waiting tasks one at a time, relying on front() to give null once the pool is
    // empty.
    for (Task_data* task = tasks->IdleTask_pool.front(); task; task = tasks->IdleTask_pool.front()) tasks->Deleter_Task(task);
    // The hauler dropped it on the floor on its way.
    stock->Lock_Material_type(Egg_Unit(*egg));
    store->Exter_Action(Egg_Unit(*egg));
    hatchery->Cancel_Number_Count(Egg_Unit(*egg));
    // The slot lets go of the egg itself but remembers the choice, so it still counts as waiting
    // and cannot be mistaken for a free one.
    EXPECT_EQ(hatchery->Contain_Egg[0], nullptr);
    EXPECT_TRUE(hatchery->Slot_Waiting(0));
    EXPECT_EQ(Egg_Fetches(*egg), 0) << "not asked while it is away from storage";
    // The return to storage is what makes the room ask again; there is no step between this call
    // and the checks.
    store->Inter_Action(Egg_Unit(*egg));
    EXPECT_EQ(hatchery->Contain_Egg[0], egg);
    EXPECT_EQ(Egg_Fetches(*egg), 1);
}

TEST_F(IncubateRoomTest, ChoiceListHandsTheListedEggToTheFirstFreeSlot) {
    Level(2);
    auto first = Stored_Egg({1});
    auto second = Stored_Egg({1});
    auto third = Stored_Egg({1});
    hatchery->Set_Number_Value(first->HashCode, 0);
    auto& choice = hatchery->object().add<Selecton_Trigger>();
    choice.Build(engine->scene().create("canvas"));
    ASSERT_TRUE(hatchery->Show_All_Egg());
    // An entry's text begins with the egg's code, so two eggs with the same name remain distinct
    // in the list.
    EXPECT_EQ(hatchery->egg_name, (std::vector<std::string>{std::to_string(second->HashCode) + "_Egg",
                                                            std::to_string(third->HashCode) + "_Egg"}))
        << "the egg promised to slot 0 is no longer offered";
    choice.Show_Selecton(hatchery->egg_name);
    ASSERT_EQ(choice.selecton_lsit.size(), 2u);
    EXPECT_EQ(choice.selecton_lsit[1]->text->text, hatchery->egg_name[1]);
    // Plays a pick of the second entry, which is the third egg. Slot 0 is already waiting for the
    // first egg, so this one must land in slot 1.
    choice.selecton_lsit[1]->Complite_set();
    EXPECT_EQ(hatchery->Slot_Of(third->HashCode), 1);
    EXPECT_TRUE(choice.Complite);
    EXPECT_FALSE(choice.selecton_Root->active_self());
}

}  // namespace
