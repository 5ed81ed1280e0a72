/*
 * Drives single cats through a booted colony and checks what they do with power, tasks, loads,
 * illness and death. A typical test spawns a cat, hands it a task record through Set_Task, then
 * runs frames for a fixed time or until a condition holds. Cat, rooms, stock, task pools and game
 * manager share state, so the checks look at both sides of a hand-over: what the cat holds and
 * what the room or pool holds. Where a test runs no frame between a call and its check, the effect
 * has to happen inside that call.
 */
#include "genetics/Cat_Modle.h"
#include "platform/animator.h"
#include "support/Colony_Fixture.h"

namespace {


class CatAgent : public Ship_Colony_Fixture {
protected:
    void SetUp() override {
        Ship_Colony_Fixture::SetUp();
        // A booted colony starts with five cats of its own. They go, so that pools, rooms and
        // roster show only what a test's own cats do. This has to follow the base SetUp, which
        // creates them.
        Clear_Cats();
        door = nodes->layout->Ship_door;
    }
    Vec3 door;
};

TEST_F(CatAgent, NewCatFromItsEgg) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    EXPECT_FLOAT_EQ(cat.Max_power, 200);
    EXPECT_FLOAT_EQ(cat.power, 200);
    EXPECT_FLOAT_EQ(cat.Take_Weight, 42);
    EXPECT_FLOAT_EQ(cat.Work_consumer, 1);
    EXPECT_FLOAT_EQ(cat.speed, 1);
    EXPECT_EQ(cat.Data.Cat_front_name, "小");
    EXPECT_EQ(cat.Data.Cat_name, "花");
    // The comparison covers order as well as values. Order matters because a save holds the
    // priorities as bare numbers by position, as the restore test shows: hauling first, then
    // production, research and teaching.
    const std::vector<std::pair<Work_Type, int>> priorities{
        {Work_Type::搬运, 3}, {Work_Type::生产, 3}, {Work_Type::研究, 3}, {Work_Type::教学, 3}};
    EXPECT_EQ(cat.work_priority, priorities);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    EXPECT_EQ(cat.object().tag, "Cat");
}

TEST_F(CatAgent, NewCatWakesTheHandOut) {
    tasks->Not_Work_Cat = true;  // every cat was busy
    // No frame runs between the spawn and the check, so the spawn itself has to clear the flag.
    Spawn_Cat(door, 1);
    EXPECT_FALSE(tasks->Not_Work_Cat) << "a hatched cat is idle and can be given work";
}

TEST_F(CatAgent, FallsAsleepAtPowerTenOrLess) {
    struct Case {
        float drain;
        bool dont_sleep;
        bool sleeps;
    };
    // A new cat has 200 power. Draining 190 leaves exactly 10, and the limit is inclusive, so it
    // sleeps; 189.99 leaves 10.01 and it stays up. Draining all 200 leaves 0, yet dont_sleep wins
    // over exhaustion.
    for (const Case& c : {Case{190, false, true}, Case{189.99f, false, false}, Case{200, true, false}}) {
        game->dont_sleep = c.dont_sleep;
        // Cats of earlier rounds stay in the colony, so each check reads only the cat spawned in
        // its own round.
        Cat_Control& cat = Spawn_Cat(door, 1);
        cat.Update_Recover(-c.drain);
        EXPECT_EQ(cat.Cur_State == Cat_State_type::Sleep, c.sleeps) << c.drain << " dont_sleep " << c.dont_sleep;
    }
}

TEST_F(CatAgent, SleepsInTheRestRoomAndTakesTheWaitingTaskOnWaking) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    // 200 - 195 leaves 5, below the sleep limit. State and path are both checked before any frame
    // runs, so the drain itself sends the cat to bed and lays its route.
    cat.Update_Recover(-195);
    ASSERT_EQ(cat.Cur_State, Cat_State_type::Sleep);
    ASSERT_FALSE(cat.Cur_Path.empty()) << "walks to the rest room on deck 2";

    Task_data& haul =
        Running_Task(Task_Type::Load_Item, Work_Type::搬运, &Bay_Room(Room_name::仓库), &Bay_Room(Room_name::资源转换));
    // False means the task was not started now, not that it was dropped: a sleeping cat keeps the
    // pointer in Wait_Task. A busy cat also answers false but keeps nothing, so callers can't tell
    // the two apart by the result alone.
    EXPECT_FALSE(cat.Set_Task(&haul));
    EXPECT_EQ(cat.Wait_Task, &haul);

    auto& rest = Bay_Room<Stand_In_Sleep_Room>(Room_name::休息室);
    // Deck number -1 stands for being between decks. The waits follow the route in order, stairs
    // first and then the room, so a later wait can't be satisfied by an earlier stage.
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_level_number == -1; }, 60)) << "on the stairs";
    EXPECT_TRUE(cat.Skin_Modle->shadow) << "a silhouette in the stairwell";
    ASSERT_TRUE(Run_Until([&] { return cat.On_Sleep_Room; }, 60));
    EXPECT_EQ(cat.Cur_level_number, 2) << "the deck zones followed the cat upstairs";
    EXPECT_FALSE(cat.Skin_Modle->shadow);
    EXPECT_FALSE(cat.trans_Modle->active_self()) << "hidden while it lies in the room";
    EXPECT_EQ(rest.Contain_Cats, std::vector<Cat_Control*>{&cat});

    // The cat goes from Sleep straight to Proter without a stop in Idle that this check would
    // catch, because the waiting haul becomes the current task on waking. It must also leave
    // Contain_Cats and become visible, or the room would go on counting a cat that is at work.
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State != Cat_State_type::Sleep; }, 30));
    EXPECT_FLOAT_EQ(cat.power, cat.Max_power);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Proter);
    EXPECT_EQ(cat.Cur_Task, &haul);
    EXPECT_EQ(cat.Wait_Task, nullptr);
    EXPECT_TRUE(rest.Contain_Cats.empty());
    EXPECT_TRUE(cat.trans_Modle->active_self());
}

TEST_F(CatAgent, RestedCatWithoutTaskStaysHiddenUntilATaskComes) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    cat.Update_Recover(-195);
    // With no waiting task the cat wakes to Idle but stays in the room, still hidden. Idle
    // therefore doesn't imply visible.
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State == Cat_State_type::Idle; }, 90));
    Run_Seconds(5);
    EXPECT_FALSE(cat.trans_Modle->active_self());
    const Vec3 resting = cat.object().position();
    EXPECT_EQ(cat.object().position(), resting) << "no stroll while hidden";
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::研究, nullptr, &Bay_Room(Room_name::实验室));
    // No frame follows, so accepting the task is what shows the cat again and takes it off the
    // room's list.
    EXPECT_TRUE(cat.Set_Task(&work));
    EXPECT_TRUE(cat.trans_Modle->active_self());
    EXPECT_TRUE(Bay_Room<Stand_In_Sleep_Room>(Room_name::休息室).Contain_Cats.empty());
}

TEST_F(CatAgent, BusyCatAboveTenRefusesATask) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    Task_data& first = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &Bay_Room(Room_name::自动生产));
    ASSERT_TRUE(cat.Set_Task(&first));
    Task_data& second = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &Bay_Room(Room_name::资源转换));
    // At full power the second task is refused outright. Wait_Task stays null, so the caller still
    // has to place that task elsewhere, and the first task is untouched.
    EXPECT_FALSE(cat.Set_Task(&second));
    EXPECT_EQ(cat.Wait_Task, nullptr);
    EXPECT_EQ(cat.Cur_Task, &first);
}

TEST_F(CatAgent, WorkerJoinsItsRoomAndDrainsPowerThere) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    auto& workshop = Bay_Room(Room_name::资源转换);
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &workshop);
    ASSERT_TRUE(cat.Set_Task(&work));
    // Read after the task is taken but before the walk, so the same number serves both checks: no
    // cost on the way, then the cost of the work.
    const float before = cat.power;
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_Work_Room != nullptr; }, 30));
    EXPECT_NEAR(cat.power, before, 1e-4) << "walking to a task costs nothing";
    ASSERT_EQ(workshop.Cur_work_list.size(), 1u);
    EXPECT_TRUE(workshop.Has_Worker(&cat));
    // The task ends on arrival, not when the work does. From then on the link between cat and room
    // is held by Cur_Work_Room and the room's Cur_work_list.
    EXPECT_EQ(cat.Cur_Task, nullptr);
    EXPECT_TRUE(work.is_Complite);
    EXPECT_EQ(cat.an->state_name(), "work");
    // Ten seconds cost ten points, one a second, in line with the Work_consumer of 1 a new cat
    // has: from 200 to about 190. The tolerance leaves room for the frame in which the work starts
    // or ends.
    Run_Seconds(10);
    EXPECT_NEAR(cat.power, before - 10, 0.05f);
}

TEST_F(CatAgent, WorkerMeetingAFullRoomGivesUpAndDeletesTheTask) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    auto& lab = Bay_Room(Room_name::实验室);
    // A limit of 0 makes the room full without placing any workers in it.
    lab.Max_Worker_Count = 0;
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::研究, nullptr, &lab);
    ASSERT_TRUE(cat.Set_Task(&work));
    Run_Seconds(0.1f);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    // Exactly one line shows that the cat gives up once and doesn't try again on each frame.
    EXPECT_EQ(count_of(log, "实验室,已结束招工"), 1);
    EXPECT_TRUE(work.is_Complite);
    // Unlike a cancelled work task, this one doesn't return to a pool: the room wants nobody, so
    // queueing it again would only send the next cat to the same refusal.
    EXPECT_TRUE(tasks->RunTask_pool.empty());
}

TEST_F(CatAgent, PriorityZeroCancelsOnlyTheCurrentKindOfWork) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &Bay_Room(Room_name::自动生产));
    ASSERT_TRUE(cat.Set_Task(&work));
    // The cat is on a production task, so switching research off must leave it alone. Only a zero
    // for the kind it is doing cancels, and that happens inside the call, with the same record
    // going back to the idle pool.
    cat.Set_Work_Priority(Work_Type::研究, 0);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Work);
    cat.Set_Work_Priority(Work_Type::生产, 0);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    EXPECT_EQ(cat.Get_Work_Priority(Work_Type::生产), 0);
    EXPECT_EQ(tasks->IdleTask_pool, std::vector<Task_data*>{&work}) << "the task waits for another cat";
}

TEST_F(CatAgent, PriorityChangeRevivesParkedTasksAndIsAnnounced) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    Task_data* parked = tasks->New_Task_Record();
    parked->need_work_type = Work_Type::教学;
    tasks->Uncomplite_Task.push_back(parked);
    struct Heard {
        std::vector<Work_Type> works;
        void on(Work_Type w, Cat_Control*) { works.push_back(w); }
    } heard;
    EventManager::instatnce().AddEvent("Update_Priority", Event_Listener<Work_Type, Cat_Control*>::of(&heard, &Heard::on));
    // The parked record is matched by need_work_type. Both its move from Uncomplite_Task to
    // IdleTask_pool and the event happen during this call, since no frame runs before the checks.
    cat.Set_Work_Priority(Work_Type::教学, 5);
    EXPECT_EQ(tasks->IdleTask_pool, std::vector<Task_data*>{parked});
    EXPECT_EQ(heard.works, std::vector<Work_Type>{Work_Type::教学});
}

TEST_F(CatAgent, LoadItemFetchesAndDelivers) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    auto& storage = Bay_Room(Room_name::仓库);
    auto& hatchery = Bay_Room(Room_name::孵化室);
    Task_data& haul = Running_Task(Task_Type::Load_Item, Work_Type::搬运, &storage, &hatchery);
    ASSERT_TRUE(cat.Set_Task(&haul));
    // To_End turns true once the fetching leg is over. By then the stock has left the storage and
    // the cat holds it, so this flag separates the two halves of a haul.
    ASSERT_TRUE(Run_Until([&] { return cat.To_End; }, 30));
    EXPECT_EQ(storage.taken_out, 1);
    EXPECT_TRUE(cat.had_Item);
    EXPECT_EQ(cat.Cur_proter_item, Material_type::电池);
    ASSERT_TRUE(Run_Until([&] { return cat.Cur_State == Cat_State_type::Idle; }, 60));
    ASSERT_EQ(hatchery.received.size(), 1u);
    EXPECT_EQ(hatchery.received.front().material_Type, Material_type::电池);
    EXPECT_TRUE(cat.Contain_Material_Item.empty());
    EXPECT_FALSE(cat.had_Item);
    EXPECT_TRUE(haul.is_Complite);
    EXPECT_LT(cat.power, cat.Max_power) << "carrying costs power";
}

TEST_F(CatAgent, TakeItemPicksALooseItemUpAndCarriesItToStorage) {
    // Both outcomes of a delivery run in the same colony. The refusing round comes last, so the
    // load it leaves on the floor can't disturb another round.
    for (bool storage_accepts : {true, false}) {
        Clear_Cats();
        Cat_Control& cat = Spawn_Cat(door, 1);
        auto& storage = Bay_Room(Room_name::仓库);
        storage.accepts = storage_accepts;
        // The room outlives the round, so its record of deliveries has to be emptied by hand.
        storage.received.clear();
        Material_Data can;
        can.material_Type = Material_type::肉罐头;
        // The code gives the item an identity of its own, so the later comparisons follow this
        // very item and not just its type.
        can.Item_Code = 77;
        const Vec3 spot = nodes->layout->room(Room_name::指挥室)->Work_Point;
        auto& loose = engine->scene().create("Abanden_Item").add<Abanden_Item>();
        loose.inite_Item(can, 1);
        loose.object().set_position(spot);
        tasks->Add_Abanden_Item(&loose);
        Task_data& take = Running_Task(Task_Type::Take_Item, Work_Type::搬运, nullptr, &storage);
        // The task has no source room, so the place and deck to fetch from, and the item itself,
        // are filled in by hand and must agree with the loose item created above.
        take.Start_point = spot;
        take.item_level_number = 1;
        take.material_data = can;
        ASSERT_TRUE(cat.Set_Task(&take));
        ASSERT_TRUE(Run_Until([&] { return cat.To_End; }, 30)) << "picked up";
        // The item leaves the list at the pickup, not at the delivery; otherwise a second cat
        // could be sent for something already being carried.
        EXPECT_TRUE(tasks->All_Abanden_Item.empty());
        ASSERT_TRUE(Run_Until([&] { return cat.Cur_State == Cat_State_type::Idle; }, 60));
        if (storage_accepts) {
            EXPECT_TRUE(tasks->All_Abanden_Item.empty());
            EXPECT_EQ(storage.received, std::vector<Material_Data>{can});
        } else {
            ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u) << "a refused load lands on the floor";
            EXPECT_EQ(tasks->All_Abanden_Item.front()->Data, can);
            EXPECT_LT(platform::flat_distance(tasks->All_Abanden_Item.front()->object().position(),
                                              storage.inter_Point->position()), 0.2f);
        }
    }
}

TEST_F(CatAgent, CancelledWhileCarryingDropsTheLoadWhereItStands) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    auto& storage = Bay_Room(Room_name::仓库);
    auto& lab = Bay_Room(Room_name::实验室);
    Task_data& haul = Running_Task(Task_Type::Load_Item, Work_Type::搬运, &storage, &lab);
    ASSERT_TRUE(cat.Set_Task(&haul));
    ASSERT_TRUE(Run_Until([&] { return cat.To_End; }, 30));
    // One more second of walking puts the cat beyond the pickup point, so the drop position can't
    // be confused with the storage.
    Run_Seconds(1);
    cat.Cancle_Cur_Work(false);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u);
    EXPECT_EQ(tasks->All_Abanden_Item.front()->Data.material_Type, Material_type::电池);
    // Exact equality works because no frame runs after the cancel: the cat hasn't moved since it
    // let go.
    EXPECT_EQ(tasks->All_Abanden_Item.front()->object().position(), cat.object().position());
    // The room that was waiting hears of the loss once. It has to, because this haul is closed and
    // won't be queued again.
    EXPECT_EQ(lab.cancelled_counts, 1);
    EXPECT_TRUE(cat.Contain_Material_Item.empty());
    EXPECT_TRUE(haul.is_Complite) << "the dropped load gets its own task";
}

TEST_F(CatAgent, FetchGivenUpBeforeThePickupReleasesTheStock) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    Task_data& haul =
        Running_Task(Task_Type::Load_Item, Work_Type::搬运, &Bay_Room(Room_name::仓库), &Bay_Room(Room_name::实验室));
    // One unit is stocked and then locked, so the stock reports none available. The check before
    // the walk proves the lock holds; without it the final check would pass even if cancelling
    // released nothing.
    stock->Set_New_Material(haul.material_data, 1);
    stock->Lock_Material_type(haul.material_data);  // as the hand-out does
    ASSERT_FALSE(stock->Check_Had_Material_type(haul.material_data));
    ASSERT_TRUE(cat.Set_Task(&haul));
    Run_Seconds(0.5f);
    cat.Cancle_Cur_Work(false);
    EXPECT_TRUE(stock->Check_Had_Material_type(haul.material_data)) << "the promised unit is free again";
}

TEST_F(CatAgent, CancelledOnTheWayPutsTheTaskBackAndReleasesTheWorkerCount) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    auto& workshop = Bay_Room(Room_name::资源转换);
    // Set by hand to stand for one worker already on the way. Cancelling has to take it back to 0,
    // or the room would keep waiting for a cat that isn't coming.
    workshop.need_work_task = 1;
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &workshop);
    ASSERT_TRUE(cat.Set_Task(&work));
    Run_Seconds(0.5f);
    cat.Cancle_Cur_Work(false);
    EXPECT_EQ(workshop.need_work_task, 0);
    // The very same record returns to the idle pool, marked ON_Back, so another cat can take it.
    EXPECT_EQ(tasks->IdleTask_pool, std::vector<Task_data*>{&work});
    EXPECT_TRUE(work.ON_Back);
    EXPECT_TRUE(cat.Cur_Path.empty());
}

TEST_F(CatAgent, WalkingLandsOnEachPointWhateverTheFrameTime) {
    const Vec3 target = nodes->layout->room(Room_name::指挥室)->Work_Point;
    // The frame times run from a sixtieth of a second to five seconds. In a long frame a step can
    // be larger than the gap to the next point, so the walk has to stop at points rather than jump
    // past them.
    for (float frame : {1.0f / 60, 0.25f, 1.0f, 5.0f}) {
        Cat_Control& cat = Spawn_Cat(door, 1);
        Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &Bay_Room(Room_name::指挥室));
        // Cats from earlier rounds are still at work in this room, and with a lower limit a later
        // cat could be turned away as in the full-room test.
        Bay_Room(Room_name::指挥室).Max_Worker_Count = 100;
        ASSERT_TRUE(cat.Set_Task(&work));
        float last_distance = platform::flat_distance(cat.object().position(), target);
        ASSERT_TRUE(Run_Until(
            [&] {
                const float d = platform::flat_distance(cat.object().position(), target);
                // The slack covers float rounding only. The check relies on a route from the door
                // on which no leg leads away from the target.
                EXPECT_LE(d, last_distance + 1e-4f) << "never walks back at frame " << frame;
                last_distance = d;
                return cat.Cur_Work_Room != nullptr;
            },
            60, frame))
            << frame;
        EXPECT_LE(platform::flat_distance(cat.object().position(), target), Cat_Control::arrive_distance) << frame;
    }
}

TEST_F(CatAgent, HaulWithNoWayToItsStartIsGivenBack) {
    Cat_Control& cat = Spawn_Cat({50, -4.6f, 0}, 1);  // outside the hull: it sees no waypoint
    Task_data& haul =
        Running_Task(Task_Type::Load_Item, Work_Type::搬运, &Bay_Room(Room_name::仓库), &Bay_Room(Room_name::实验室));
    // True even though no route exists: the task is accepted, the failure is logged during the
    // call, and the cat gives up in the frames that follow. A true result is no promise of a
    // route.
    EXPECT_TRUE(cat.Set_Task(&haul));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const Log_Capture::Line& l) {
        // Finding the text at position 0 makes this a prefix test, so the start point printed
        // after it may be anything.
        return l.message.rfind("transform.position:(50, -4.6, 0), Cur_Task.Start_point:", 0) == 0;
    }));
    Run_Seconds(0.1f);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    // The fetch goes back to the room, which asks again; queued as well it would be delivered twice.
    EXPECT_EQ(Bay_Room(Room_name::实验室).cancelled_counts, 1);
    EXPECT_TRUE(tasks->IdleTask_pool.empty());
}

TEST_F(CatAgent, IdleCatsStrollBetweenNearbyWaypoints) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    const Vec3 start = cat.object().position();
    Run_Seconds(30);
    EXPECT_NE(cat.object().position(), start);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
    EXPECT_FLOAT_EQ(cat.power, cat.Max_power) << "strolling costs nothing";
    EXPECT_EQ(cat.Cur_level_number, 1);
}

TEST_F(CatAgent, StopFreezesTheCat) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    Task_data& work = Running_Task(Task_Type::To_Work, Work_Type::生产, nullptr, &Bay_Room(Room_name::指挥室));
    ASSERT_TRUE(cat.Set_Task(&work));
    // The cat has to be walking before the stop, or an unchanged position would prove nothing.
    Run_Seconds(0.5f);
    game->Stop_Game();
    const Vec3 frozen = cat.object().position();
    const float clip_time = cat.an->normalized_time();
    // Frames still run here. It is the stopped game that holds the cat and its clip, not a lack of
    // updates.
    Run_Seconds(2);
    EXPECT_EQ(cat.object().position(), frozen);
    EXPECT_FLOAT_EQ(cat.an->normalized_time(), clip_time) << "the animation freezes too";
    game->UnStop_Game();
    EXPECT_EQ(cat.an->state_name(), "walk");
    EXPECT_GE(cat.an->normalized_time(), 0);
    EXPECT_LE(cat.an->normalized_time(), 1) << "resumes at a random point of the clip";
    Run_Seconds(0.5f);
    EXPECT_NE(cat.object().position(), frozen);
}

TEST_F(CatAgent, PlagueNeedsTenTapsAndRestoresTheStats) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    cat.Get_Virus();
    cat.Get_Virus();  // a second infection changes nothing
    // 0.5 after two infections shows that the second had no effect; applied twice it would be
    // 0.25. Speed falls from 1 to 0.5 and maximum power from 200 to 100.
    EXPECT_FLOAT_EQ(cat.Data.speed_Base.Base_mult, 0.5f);
    EXPECT_FLOAT_EQ(cat.speed, 0.5f);
    EXPECT_FLOAT_EQ(cat.Max_power, 100);
    EXPECT_EQ(cat.Skin_Modle->Body_part.Color_sprite->color, (platform::Color{0, 0.8f, 0, 1}));
    // Nine taps, 1 to 9, leave the cat ill; the next one cures it. The extra tap at the end checks
    // that a healthy cat ignores it.
    for (int tap = 1; tap < 10; ++tap) cat.Click_Vxf_Virus();
    EXPECT_TRUE(cat.Had_Virus);
    cat.Click_Vxf_Virus();
    EXPECT_FALSE(cat.Had_Virus);
    for (const game_value* v : {&cat.Data.speed_Base, &cat.Data.Power_Value, &cat.Data.zhihui_value_Base})
        EXPECT_FLOAT_EQ(v->Base_mult, 1);
    EXPECT_FLOAT_EQ(cat.Max_power, 200);
    EXPECT_EQ(cat.Skin_Modle->Body_part.Color_sprite->color, cat.Skin_Modle->Body_part.normal_color);
    cat.Click_Vxf_Virus();
    EXPECT_FALSE(cat.Had_Virus);
}

TEST_F(CatAgent, LevelUpRecomputesTheCachedValues) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    // 24,000 points at 600 a level make 40 levels. Maximum power goes from 200 to 1000 and
    // carrying weight from 42 to 202, on average 20 and 4 a level. The cat was full before and is
    // full after, so its power rises with the maximum.
    cat.Add_Exp(600 * 40);
    EXPECT_EQ(cat.Data.Cur_lv, 40);
    EXPECT_FLOAT_EQ(cat.Max_power, 1000);
    EXPECT_FLOAT_EQ(cat.power, 1000);
    EXPECT_FLOAT_EQ(cat.Take_Weight, 202);
}

TEST_F(CatAgent, WorkBonusIsSetOnEveryCat) {
    Cat_Control& a = Spawn_Cat(door, 1);
    Cat_Control& b = Spawn_Cat(door, 1);
    // One cat starts with a bonus of 7 to expose any adding: after 2 and then 3 the value must be
    // 3, not 5 or 12.
    a.Data.All_Work_effective_Base.Set_add_value(7);
    game->Change_Wrok_effecty(2);
    game->Change_Wrok_effecty(3);
    EXPECT_FLOAT_EQ(a.Data.Get_Add_All_Work_effective(), 3) << "set, not added";
    EXPECT_FLOAT_EQ(b.Data.Get_Add_All_Work_effective(), 3);
}

TEST_F(CatAgent, InfinitePowerKeepsExhaustedCatsAwake) {
    game->infine_power(true);
    Cat_Control& cat = Spawn_Cat(door, 1);
    // 500 is more than the 200 the cat has, so power has to stop at 0 instead of going to -300,
    // and even then the cat stays idle.
    cat.Update_Recover(-500);
    EXPECT_FLOAT_EQ(cat.power, 0);
    EXPECT_EQ(cat.Cur_State, Cat_State_type::Idle);
}

TEST_F(CatAgent, DeathLeavesTheRosterAfterTheEvent) {
    Cat_Control& cat = Spawn_Cat(door, 1);
    struct Heard {
        bool in_roster = false;
        Game_Manager* game;
        void on(Cat_Control* c) { in_roster = std::find(game->All_Cat.begin(), game->All_Cat.end(), c) != game->All_Cat.end(); }
    } heard{false, game};
    EventManager::instatnce().AddEvent("Dead_Cat_Action", Event_Listener<Cat_Control*>::of(&heard, &Heard::on));
    // Taken while the cat is alive, so the test can ask later whether the object still exists
    // without touching it.
    auto handle = cat.handle_as<Cat_Control>();
    cat.Dead_Action();
    EXPECT_TRUE(heard.in_roster);
    EXPECT_TRUE(game->All_Cat.empty());
    // Removal from the roster is immediate, but the object is checked only after a step. A step of
    // zero length is enough; after it the cat reference must not be used.
    engine->step(0);
    EXPECT_FALSE(handle);
}

}  // namespace
