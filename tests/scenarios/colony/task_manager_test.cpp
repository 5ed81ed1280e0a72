// The hand-out, the pools and the faults of the task system, on the real managers.
// Hand-outs are driven by calling the manager's step alone, so the cats take
// their tasks but never walk.
#include "support/Colony_Fixture.h"

#include <algorithm>

#include "audio/Audio_Manager.h"
#include "colony/Abanden_Item.h"
#include "support/Recording_Output.h"

namespace {

// Follows tasks through the pools of the task manager: a request waits in IdleTask_pool, update()
// gives it to a cat and moves it to RunTask_pool, work that no cat accepts is parked in
// Uncomplite_Task, and a deleted record lies in Task_queue for reuse. Most tests publish a request
// between the test room and the store, call update() once for each hand-out they want, then
// compare the pools with the cats' Cur_Task. The last tests call the pick-up of loose items and
// the hand-in at a room directly, without a hand-out.
class TaskTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        room = &Add_Room<Accepting_Room>({2, -4.6f, 0});
    }
    // Publishes the carrying of one battery from the test room to the store. Each call makes a
    // task of its own, even while an equal one waits; tests that need two equal tasks rely on
    // this.
    Task_data* Haul(int priority = 1) {
        return tasks->Collect_Event(Task_Type::Unload_Item, Work_Type::搬运, Item(Material_type::电池), nullptr, room,
                                    store, priority);
    }
    Accepting_Room* room = nullptr;
};

TEST_F(TaskTest, CatChoicePriorityThenDistanceThenRoster) {
    struct Case {
        const char* name;
        int first_priority;
        float first_x;
        int second_priority;
        float second_x;
        int expected;  // index of the cat that gets the task
    };
    // The task starts at the test room's intake, x = 2.
    const Case cases[] = {
        {"higher priority beats distance", 3, 2.5f, 5, 9, 1},
        {"equal priority: the nearer", 3, 9, 3, 3, 1},
        {"equal priority and distance: roster order", 3, 1, 3, 3, 0},
        {"priority 0 never gets it", 0, 2, 1, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a colony without the cats of the case before, which would still be
        // candidates. SetUp also replaces room, so the task must be published after it.
        TearDown();
        SetUp();
        // Braced initializers run from left to right, so the cats join the roster in the order of
        // their index; the tie case depends on that.
        Cat_Control* cats[] = {&Add_Cat({c.first_x, -4.6f, 0}), &Add_Cat({c.second_x, -4.6f, 0})};
        cats[0]->Set_Work_Priority(Work_Type::搬运, c.first_priority);
        cats[1]->Set_Work_Priority(Work_Type::搬运, c.second_priority);
        Task_data* task = Haul();
        tasks->update();
        // The hand-out is recorded on both sides, in the task's take_cat and in the cat's
        // Cur_Task, and the two must agree.
        EXPECT_EQ(task->take_cat.get(), cats[c.expected]);
        EXPECT_EQ(cats[c.expected]->Cur_Task, task);
        EXPECT_TRUE(task->on_Run);
        EXPECT_TRUE(tasks->RunTask_pool.contains(task));
    }
}

TEST_F(TaskTest, OneHandOutPerFrameOldestFirst) {
    Cat_Control& a = Add_Cat({0, -4.6f, 0});
    Cat_Control& b = Add_Cat({0, -4.6f, 0});
    Task_data* older = Haul(1);
    Task_data* newer = Haul(9);  // priority does not jump the queue
    tasks->update();
    EXPECT_EQ(a.Cur_Task, older);
    // The second cat is idle and accepts hauling, so only the limit of one hand-out per update()
    // keeps it without a task here.
    EXPECT_EQ(b.Cur_Task, nullptr);
    EXPECT_EQ(tasks->IdleTask_pool.front(), newer);
    tasks->update();
    EXPECT_EQ(b.Cur_Task, newer);
}

TEST_F(TaskTest, WorkNoCatAcceptsIsParkedAndRevivedByAPriorityChange) {
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    cat.Set_Work_Priority(Work_Type::搬运, 0);
    Task_data* task = Haul();
    // The cat is free but has hauling at 0, so the task is moved to the parked list and no longer
    // takes part in hand-outs.
    tasks->update();
    EXPECT_TRUE(tasks->Uncomplite_Task.contains(task));
    EXPECT_TRUE(tasks->IdleTask_pool.empty());
    EXPECT_EQ(cat.Cur_Task, nullptr);

    cat.Set_Work_Priority(Work_Type::生产, 2);  // another kind revives nothing
    EXPECT_TRUE(tasks->Uncomplite_Task.contains(task));
    // Going from 0 to 1 puts the task back into the idle pool within this very call; the cat
    // itself gets it with the next update().
    cat.Set_Work_Priority(Work_Type::搬运, 1);
    EXPECT_TRUE(tasks->IdleTask_pool.contains(task));
    tasks->update();
    EXPECT_EQ(cat.Cur_Task, task);
}

TEST_F(TaskTest, WorkOnlyABusyCatAcceptsBlocksThePoolInsteadOfParking) {
    Cat_Control& busy = Add_Cat({0, -4.6f, 0});
    Cat_Control& idle = Add_Cat({0, -4.6f, 0});
    idle.Set_Work_Priority(Work_Type::搬运, 0);
    Task_data* first = Haul();
    tasks->update();
    ASSERT_EQ(busy.Cur_Task, first);
    Task_data* waiting = Haul();
    // The busy cat would accept hauling and is merely not free, so the task keeps its place in the
    // idle pool. Parking is for work that every cat has at 0.
    tasks->update();
    EXPECT_EQ(tasks->IdleTask_pool.front(), waiting);
    EXPECT_FALSE(tasks->Uncomplite_Task.contains(waiting));
    EXPECT_EQ(idle.Cur_Task, nullptr);
}

// Production allowed to one cat only: while it works, its next task waits for it,
// and the idle haulers serve the tasks behind, still oldest first.
TEST_F(TaskTest, WorkOnlyABusyCatAcceptsDoesNotHoldBackTheTasksBehindIt) {
    Cat_Control& producer = Add_Cat({0, -4.6f, 0});
    Cat_Control* haulers[] = {&Add_Cat({0, -4.6f, 0}), &Add_Cat({0, -4.6f, 0})};
    // Haulers refuse production and the producer refuses hauling, so each kind of work can only go
    // to its own cats.
    for (Cat_Control* cat : haulers) cat->Set_Work_Priority(Work_Type::生产, 0);
    producer.Set_Work_Priority(Work_Type::搬运, 0);
    const auto Work = [&] { return tasks->Collect_Event(Task_Type::To_Work, Work_Type::生产, nullptr, nullptr, room, 1); };
    Task_data* working = Work();
    tasks->update();
    ASSERT_EQ(producer.Cur_Task, working);
    Task_data* next_work = Work();
    Task_data* older = Haul();
    Task_data* newer = Haul();
    // The pool now holds next_work, older, newer. This update() passes over next_work and gives
    // older to the first hauler, the next one gives newer to the second, and next_work is left
    // alone at the front.
    tasks->update();
    EXPECT_EQ(haulers[0]->Cur_Task, older);
    tasks->update();
    EXPECT_EQ(haulers[1]->Cur_Task, newer);
    EXPECT_EQ(tasks->IdleTask_pool.front(), next_work) << "still first, waiting for the producer";
    EXPECT_EQ(tasks->IdleTask_pool.size(), 1u);
    EXPECT_FALSE(tasks->Uncomplite_Task.contains(next_work));
}

TEST_F(TaskTest, StoppedColonyHandsOutNothingUntilResumed) {
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    tasks->Is_Stop = true;
    // A stopped colony still accepts requests: the task enters the pool now and goes out with the
    // first update() after the stop is lifted.
    Task_data* task = Haul();
    tasks->update();
    EXPECT_EQ(cat.Cur_Task, nullptr);
    tasks->Is_Stop = false;
    tasks->update();
    EXPECT_EQ(cat.Cur_Task, task);
}

// Each cat gets a record of its own: a shared one would be recycled by the first
// cat done while the others still carry it.
TEST_F(TaskTest, ManyHandOutTaskServesEachCatOnceWithARecordOfItsOwn) {
    Cat_Control* cats[] = {&Add_Cat({0, -4.6f, 0}), &Add_Cat({0, -4.6f, 0}), &Add_Cat({0, -4.6f, 0})};
    // The last argument is the number of hand-outs. The published record stays in the idle pool as
    // a template until three cats have been served.
    Task_data* task = tasks->Collect_Many_Event(Task_Type::Unload_Item, Work_Type::搬运, Item(Material_type::电池),
                                                nullptr, room, store, 1, 3);
    tasks->update();
    tasks->update();
    EXPECT_EQ(tasks->IdleTask_pool.front(), task) << "first until the third hand-out";
    tasks->Complite_Task(task);
    EXPECT_FALSE(task->is_Complite) << "a report before the last hand-out is ignored";
    tasks->update();
    EXPECT_TRUE(tasks->IdleTask_pool.empty());
    for (Cat_Control* cat : cats) {
        ASSERT_NE(cat->Cur_Task, nullptr);
        // A cat carries a copy with the same target room, never the published record itself.
        EXPECT_NE(cat->Cur_Task, task);
        EXPECT_EQ(cat->Cur_Task->Target_Room, store);
        EXPECT_TRUE(tasks->RunTask_pool.contains(cat->Cur_Task));
    }
    EXPECT_NE(cats[0]->Cur_Task, cats[1]->Cur_Task);
    EXPECT_NE(cats[1]->Cur_Task, cats[2]->Cur_Task);
    EXPECT_NE(cats[0]->Cur_Task, cats[2]->Cur_Task);
    // The first one done frees its record and leaves the others' alone.
    Task_data* others[] = {cats[1]->Cur_Task, cats[2]->Cur_Task};
    // Only the first cat reports. Were its record shared, this would also take the others' work
    // out of the running pool.
    tasks->Complite_Task(cats[0]->Cur_Task);
    for (Task_data* other : others) EXPECT_TRUE(tasks->RunTask_pool.contains(other));
}

TEST_F(TaskTest, RaisingDemandTwiceMakesOneTask) {
    const Material_Data battery = Item(Material_type::电池);
    Task_data* first = tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 2, battery, nullptr, store, room);
    // Type, kind of work, item and rooms are the same, so the second call raises the waiting task
    // in place and returns it again.
    Task_data* again = tasks->Add_Priority(Task_Type::Load_Item, Work_Type::搬运, 2, battery, nullptr, store, room);
    EXPECT_EQ(first, again);
    EXPECT_EQ(tasks->IdleTask_pool.size(), 1u);
    EXPECT_EQ(first->priority, 5);  // published with 2 + 1, then raised by 2
}

TEST_F(TaskTest, RoomCancellationDeletesAtMostOneMatch) {
    Haul();
    Haul();
    // Two equal tasks wait and 2 is passed, yet one call removes a single task.
    tasks->Cancle_Task(Task_Type::Unload_Item, Item(Material_type::电池), room, store, 2);
    EXPECT_EQ(tasks->IdleTask_pool.size(), 1u);
}

TEST_F(TaskTest, RecordsAreRecycled) {
    Add_Cat({0, -4.6f, 0});
    for (int i = 0; i < 200; ++i) {
        Task_data* task = Haul();
        tasks->update();
        tasks->Complite_Task(task);
        // The cat never runs its own steps here, so the test frees it by hand; the next update()
        // needs an idle cat.
        game->All_Cat[0]->Cur_Task = nullptr;
        game->All_Cat[0]->Cur_State = Cat_State_type::Idle;
        tasks->Not_Work_Cat = false;
    }
    // With one live task at a time, 200 rounds may leave at most 4 records, which holds only if
    // finished ones are used again.
    EXPECT_LE(tasks->record_count(), 4u);
}

TEST_F(TaskTest, FetchWithNothingInStockIsDroppedAndTheRoomReleasesItsCount) {
    Add_Cat({0, -4.6f, 0});
    room->Need_Material_type = Material_type::电池;
    // The room counts one request on its way. When the task is dropped this must return to 0, or
    // the room would go on counting a unit that nobody brings.
    room->need_Material_task = 1;
    tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Item(Material_type::电池), nullptr, store, room, 1);
    tasks->update();
    EXPECT_TRUE(tasks->IdleTask_pool.empty());
    EXPECT_TRUE(tasks->RunTask_pool.empty());
    EXPECT_EQ(room->need_Material_task, 0);
    EXPECT_EQ(game->All_Cat[0]->Cur_Task, nullptr);
}

// The faults the task system used to have.

TEST_F(TaskTest, DeletingATaskLeavesTheUnrelatedWorkOfItsLastCat) {
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    Task_data* first = Haul();
    tasks->update();
    cat.Cancle_Cur_Work(false);  // back to the pool, still remembering the cat
    ASSERT_TRUE(tasks->IdleTask_pool.contains(first));
    tasks->IdleTask_pool.remove(first);
    tasks->Uncomplite_Task.push_back(first);  // out of the way of the next hand-out
    Task_data* second = Haul();
    tasks->update();
    ASSERT_EQ(cat.Cur_Task, second);
    // The first task was once this cat's, but the cat now carries the second. Deleting may clear a
    // cat's work only if that work is the deleted task.
    tasks->Deleter_Task(first);
    EXPECT_EQ(cat.Cur_Task, second);
    EXPECT_TRUE(tasks->RunTask_pool.contains(second));
}

TEST_F(TaskTest, TaskDeletedWhileParkedLeavesTheParkedList) {
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    cat.Set_Work_Priority(Work_Type::搬运, 0);
    Task_data* task = Haul();
    tasks->update();
    ASSERT_TRUE(tasks->Uncomplite_Task.contains(task));
    tasks->Cancle_Task(Task_Type::Unload_Item, Item(Material_type::电池), room, store, 1);
    EXPECT_TRUE(tasks->Uncomplite_Task.empty());
    // The record is free for reuse from here on, so no pool may still point at it.
    EXPECT_TRUE(tasks->Task_queue.contains(task));
    // The recycled record serves a new request without the parked list seeing it.
    Task_data* reused = Haul();
    // A pointer left behind in the parked list would now be revived and put the reused record into
    // the idle pool twice; the size of 1 rules that out.
    cat.Set_Work_Priority(Work_Type::搬运, 1);
    EXPECT_EQ(tasks->IdleTask_pool.size(), 1u);
    EXPECT_TRUE(tasks->IdleTask_pool.contains(reused));
}

TEST_F(TaskTest, CancelledFetchIsNotQueuedAgainOnTopOfTheRoomsNewRequest) {
    Start_Rooms();
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    room->Need_Material_type = Material_type::电池;
    room->need_Material_task = 1;
    Task_data* fetch =
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Item(Material_type::电池), nullptr, store, room, 1);
    tasks->update();
    ASSERT_EQ(cat.Cur_Task, fetch);
    cat.Cancle_Cur_Work(false);
    EXPECT_EQ(room->need_Material_task, 0) << "the room asks again by itself";
    // Unlike a cancelled haul, a cancelled fetch doesn't go back to the pool. The room's count is
    // released and it asks anew, so keeping the old task would send two units for one need.
    EXPECT_FALSE(tasks->IdleTask_pool.contains(fetch));
    EXPECT_FALSE(tasks->RunTask_pool.contains(fetch));
}

TEST_F(TaskTest, TakeItemWhoseItemIsGoneIsNotQueuedAgain) {
    Cat_Control& cat = Add_Cat({0, -4.6f, 0});
    game->Spawn_abanden_Item(Item(Material_type::电池), {1, -4.6f, 0}, 1);
    // Spawning the loose item also publishes the task to take it, so the test only has to read it
    // from the pool.
    Task_data* take = tasks->IdleTask_pool.front();
    tasks->update();
    ASSERT_EQ(cat.Cur_Task, take);
    Abanden_Item* item = tasks->All_Abanden_Item.front();
    // The item leaves the manager's list while its object still exists; both steps go through this
    // pointer, so destroying comes last.
    tasks->Remove_Abanden_Item(item);
    engine->scene().destroy(item->object());
    // What happens to a cancelled take depends on the item: with it gone the task is dropped, as
    // waiting again would send cats to an empty spot.
    cat.Cancle_Cur_Work(false);
    EXPECT_TRUE(tasks->IdleTask_pool.empty());
    EXPECT_TRUE(tasks->RunTask_pool.empty());

    // One whose item still lies there goes back to wait.
    game->Spawn_abanden_Item(Item(Material_type::电池), {1, -4.6f, 0}, 1);
    Task_data* still = tasks->IdleTask_pool.front();
    tasks->update();
    cat.Cancle_Cur_Work(false);
    EXPECT_TRUE(tasks->IdleTask_pool.contains(still));
}

TEST_F(TaskTest, PickUpTakesOnlyTheTasksItemWithinReach) {
    game->Spawn_abanden_Item(Item(Material_type::电池), {1, -4.6f, 0}, 1);
    // This record comes straight from the manager and isn't published, so no cat can be given it.
    // The loop changes its item and start point for each case.
    Task_data& take = *tasks->New_Task_Record();
    take.type = Task_Type::Take_Item;
    std::vector<Material_Data> carried;
    struct Case {
        const char* name;
        Material_type kind;
        platform::Vec3 start;
        Pick_Up_Result result;
        size_t left;
    };
    // The item lies at x = 1: a start at 1.5 is 0.5 away and out of reach, one at 1.05 is 0.05
    // away and within it. All cases share this one item, so the case that takes it has to be last.
    const Case cases[] = {
        {"another kind is not its item", Material_type::类金属, {1, -4.6f, 0}, Pick_Up_Result::none_of_its_kind, 1},
        {"its item out of reach stays", Material_type::电池, {1.5f, -4.6f, 0}, Pick_Up_Result::not_within_reach, 1},
        {"its item within reach is taken", Material_type::电池, {1.05f, -4.6f, 0}, Pick_Up_Result::picked, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        take.material_data = Item(c.kind);
        take.Start_point = c.start;
        EXPECT_EQ(tasks->Pick_Up_Abanden_Item(take, carried, Cat_Control::arrive_distance), c.result);
        EXPECT_EQ(tasks->All_Abanden_Item.size(), c.left);
    }
    // The list is shared by the three cases, so a single entry shows that the two failed attempts
    // added nothing.
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried.front(), Item(Material_type::电池));
}

TEST_F(TaskTest, RefusedDeliveryIsPutDownAtTheRoomNotLost) {
    room->accepts = false;
    Task_data* fetch =
        tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, Item(Material_type::电池), nullptr, store, room, 1);
    const size_t before = tasks->All_Abanden_Item.size();
    // The return value tells whether the room took the unit. On a refusal the battery becomes a
    // loose item at the room's Inter_Position.
    EXPECT_FALSE(fetch->Target_Room_Exter(nullptr));
    ASSERT_EQ(tasks->All_Abanden_Item.size(), before + 1);
    Abanden_Item* dropped = tasks->All_Abanden_Item.back();
    EXPECT_EQ(dropped->Data, Item(Material_type::电池));
    EXPECT_EQ(dropped->object().position(), room->Inter_Position());

    room->accepts = true;
    EXPECT_TRUE(fetch->Target_Room_Exter(nullptr));
    // Both deliveries used the same task, and only the accepted one was received.
    EXPECT_EQ(room->received.size(), 1u);
}

// Both ways into a room, the fetched unit and a hauler's whole load, end in the one
// hand-in: the placing sound only when the room takes it, a refusal put down where
// the caller says.
class HandInTest : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        engine->audio().set_output(&output);
        engine->scene().create("Audio_Manager").add<Audio_Manager>(game_tables().audio);
        Step();
    }
    // Taking the names also empties the recording, so each call counts just the sounds since the
    // call before.
    int placing_sounds() {
        const auto names = output.take();
        return static_cast<int>(std::count(names.begin(), names.end(), "角色_物品放置"));
    }
    Recording_Output output;  // outlives the engine, which stops its voices when it goes
};

TEST_F(HandInTest, SoundOnlyWhenTakenAndARefusalLiesAtTheGivenPlace) {
    const std::vector<Material_Data> unit{Item(Material_type::电池)};
    const std::vector<Material_Data> load{Item(Material_type::电池), Item(Material_type::肉罐头)};
    // This place is away from the room's own intake at x = 2, so a refusal put down at the room
    // instead of where the caller says would be noticed.
    const Drop_Place beside{{5, -4.6f, 0}, 2};
    struct Case {
        const char* name;
        Intake intake;
        // Held by reference, so unit and load have to outlive the cases.
        const std::vector<Material_Data>& items;
        bool accepts;
    };
    const Case cases[] = {
        {"one unit taken", Intake::one_unit, unit, true},
        {"one unit refused", Intake::one_unit, unit, false},
        {"whole load taken", Intake::whole_load, load, true},
        {"whole load refused", Intake::whole_load, load, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->accepts = c.accepts;
        room->received.clear();
        // Called only to discard sounds recorded before this case.
        placing_sounds();
        Task_data* fetch =
            tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, unit.front(), nullptr, store, room, 1);
        // Refused items of earlier cases stay on the floor, so the count is taken anew: the last
        // case begins with the one battery refused in the second.
        const size_t before = tasks->All_Abanden_Item.size();
        EXPECT_EQ(fetch->Hand_In(c.items, c.intake, beside), c.accepts);
        EXPECT_EQ(placing_sounds(), c.accepts ? 1 : 0);
        EXPECT_EQ(room->received, c.accepts ? c.items : std::vector<Material_Data>{});
        // A hand-in is all or nothing: a refused load of two adds two loose items, a refused unit
        // adds one, an accepted one adds none.
        ASSERT_EQ(tasks->All_Abanden_Item.size(), before + (c.accepts ? 0 : c.items.size()));
        for (size_t i = before; i < tasks->All_Abanden_Item.size(); ++i) {
            const Abanden_Item* dropped = tasks->All_Abanden_Item[i];
            // The new loose items start at index before and lie in the order of the load, so the
            // battery comes first and the can second.
            EXPECT_EQ(dropped->Data, c.items[i - before]);
            EXPECT_EQ(dropped->object().position(), beside.point);
            EXPECT_EQ(dropped->Cur_level, beside.level);
        }
    }
}

}  // namespace
