// The training room in the real colony: the real scene, tables and layout, headless.
// Cats are chosen and fed through the panel's entry points, as the player's taps call them.
#include <algorithm>

#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "core/Egg_Base.h"
#include "data/Cat_Color_Table.h"
#include "game/Game_Manager.h"
#include "game/Game_Save.h"
#include "genetics/Gene_Manager.h"
#include "rooms/Room_Manager.h"
#include "rooms/Storage_Room.h"
#include "rooms/Teach_Panel.h"
#include "rooms/Teach_Room.h"
#include "rooms/Up_level_panel.h"
#include "support/Game_Scene_Fixture.h"
#include "platform/widgets/canvas.h"
#include "ui/Gene_List_panel.h"
#include "ui/UI_Manager.h"

namespace {

// Runs whole lessons in the training room and measures what they change: experience, the teacher's
// bonus, task records and the number of cans. A test stocks cans, spawns cats, picks them for the
// teacher's slot and the seats, feeds a seat, and uses Class_Seated to let the cats walk in before
// it measures, since a lesson needs its teacher, student and can together. The pointers set by
// Find_Managers belong to the loaded scene, so they have to be fetched again after a reload. Seat
// numbers count from 0, and -1 stands for the teacher's slot.
class TeachScenario : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        Find_Managers();
    }
    void Find_Managers() {
        game = Game_Manager::Instance();
        stock = Storage_Manager::Instance();
        tasks = Task_Manager::Instance();
        room = Room_Manager::Instance()->Get_Room<Teach_Room>(Room_name::训练室);
        panel = UI_Manager::Instance()->Get_panel<Teach_Panel>(Panel_name::Teach);
        ASSERT_TRUE(room && panel);
        // The tests choose through the panel and read from the room, so both have to be about the
        // same room.
        ASSERT_EQ(panel->Room, room);
    }
    // A cat with no genes, so its teaching bonus is the level's own; it appears beside the room.
    Cat_Control& New_Cat(std::vector<Gene_Data> genes = {}) {
        Egg_Base egg;
        egg.Inite_Egg_Data(genes, game->Cat_Color_Table->Get_Random_Modle(), "小_花");
        return *game->Spawn_New_Cat(room->Inter_Position(), egg, room->Cur_level_number);
    }
    void Choose_Teacher(Cat_Control& cat) {
        // The slot has to be picked first, because Complite_Selecton is given just the cat and
        // uses the slot chosen last.
        panel->Selecton_slot_item(-1);
        ASSERT_TRUE(panel->Complite_Selecton(&cat));
    }
    void Choose_Student(int seat, Cat_Control& cat) {
        panel->Selecton_slot_item(seat);
        ASSERT_TRUE(panel->Complite_Selecton(&cat));
    }
    bool Feed(int seat, Material_type can) {
        // The click decides which seat's food slot receives the can. The result is false when the
        // can is refused, for example with none in stock, and the slot then keeps what it had.
        panel->studio_slot_list[static_cast<size_t>(seat)].mater_slot.Click_Slot();
        return panel->Complite_selecton_material(can);
    }
    Teach_Seat& Food(int seat) { return room->lesson.seats[static_cast<size_t>(seat)]; }
    void Stock(Material_type kind, int count) { stock->Set_New_Material(game->Get_Material_data(kind), count); }
    int Stored(Material_type kind) const { return stock->Get_Material_Count(kind); }
    // Every unit of a can: in storage, promised, or in a food slot.
    int Everywhere(Material_type kind) const {
        int n = Stored(kind);
        n += static_cast<int>(std::count_if(stock->Lock_Material.begin(), stock->Lock_Material.end(),
                                            [kind](const Material_Data& m) { return m.material_Type == kind; }));
        // A lit slot counts as one can however little time it has left, so a can in use drops out
        // of the sum once it is used up or replaced.
        for (const Teach_Seat& seat : room->lesson.seats) n += seat.on_Fire && seat.Cur_type == kind ? 1 : 0;
        return n;
    }
    // A level is worth 600, so the sum keeps growing across a level-up: level 1 with 10 points is
    // 610. Cur_Exp alone could not be compared before and after.
    static float Total_Exp(const Cat_Control& cat) { return static_cast<float>(cat.Data.Cur_lv) * 600 + cat.Data.Cur_Exp; }
    // Lets the game run until the teacher and the first seats, 0 to students - 1, are taken, or
    // gives up and returns false. The check is made at intervals, so a lesson may have begun a
    // moment before this returns.
    bool Class_Seated(int students = 1) {
        return run_until(
            [&] {
                if (!room->lesson.Teacher_Come) return false;
                for (int i = 0; i < students; ++i)
                    if (!room->lesson.seats[static_cast<size_t>(i)].Cat_Come) return false;
                return true;
            },
            60, 0.25);
    }
    const Gene_Data& Gene_Named(Gene_Name name) const {
        for (const Gene_Data& gene : Gene_Manager::instatnce().gene_table.Gene_Data_List)
            if (gene.gene_name == name) return gene;
        // An ASSERT needs a function returning void, so a missing gene is recorded as a failure
        // and an empty static one is returned to keep the reference valid.
        ADD_FAILURE() << "no gene " << enum_name(name);
        static const Gene_Data none;
        return none;
    }

    Game_Manager* game = nullptr;
    Storage_Manager* stock = nullptr;
    Task_Manager* tasks = nullptr;
    Teach_Room* room = nullptr;
    Teach_Panel* panel = nullptr;
};

TEST_F(TeachScenario, TheChoiceListOffersWhoMayTakeTheSlotScrollsAndShowsGenesUnderThePointer) {
    Cat_Control& no_teaching = New_Cat();
    // Priority 0 for teaching rules the cat out as a teacher, but further down it must still be
    // offered as a student.
    no_teaching.Set_Work_Priority(Work_Type::教学, 0);
    const auto offered = [&](const Cat_Control* cat) {
        return std::any_of(panel->Selecton_Item_list.begin(), panel->Selecton_Item_list.end(),
                           [cat](const auto& entry) { return entry.get() == cat; });
    };
    panel->Open_panel();
    panel->Selecton_slot_item(-1);
    EXPECT_FALSE(offered(&no_teaching)) << "a cat that does not teach is no teacher";
    // Spawned while the teacher's list is open, so the list has to take in the new cat without
    // being reopened.
    Cat_Control& teacher = New_Cat();
    ASSERT_TRUE(offered(&teacher)) << "a new cat joins the list";
    ASSERT_TRUE(panel->Complite_Selecton(&teacher));
    panel->Selecton_slot_item(0);
    EXPECT_TRUE(offered(&no_teaching));
    EXPECT_FALSE(offered(&teacher)) << "the teacher is no student";
    // With no more cats than rows, the wheel would have nothing to move.
    ASSERT_GT(panel->Selecton_Item_list.size(), static_cast<size_t>(Teach_Panel::shown_rows));

    // The wheel moves the four rows down the list by one.
    Cat_Control* second = panel->Selecton_Item_list[1].get();
    engine->input().scroll(-1);
    run_game_seconds(0.05);
    EXPECT_EQ(panel->first_row, 1);
    EXPECT_EQ(panel->rows[0].cat.get(), second);

    // Pointing at a row opens the gene pop-up for its cat; pointing elsewhere closes it.
    const auto* canvas = engine->scene().find<platform::Canvas>();
    ASSERT_TRUE(canvas && panel->gene_list_panel);
    const platform::Rect row = panel->rows[0].row->get<platform::Rect_Transform>()->rect();
    // The row's rectangle is in canvas units and the pointer moves in window units, so the centre
    // is converted first.
    engine->input().move_pointer(canvas->to_window(row.center()));
    run_game_seconds(0.05);
    EXPECT_TRUE(panel->gene_list_panel->Is_Open());
    // The top row now shows the second cat, so the pop-up must follow the scrolled rows and not
    // the start of the list.
    EXPECT_EQ(panel->gene_list_panel->Cat_name->text, second->Data.Get_Cat_Name());
    // A point by the window's corner, away from the rows.
    engine->input().move_pointer({1, 1});
    run_game_seconds(0.05);
    EXPECT_FALSE(panel->gene_list_panel->Is_Open());
}

TEST_F(TeachScenario, StudentsLearnAtTheCanRateTimesTheTeachersBonus) {
    struct Case {
        Material_type can;
        float extra_teaching;  // added to the teacher's bonus, 0.2 at level 0
        float per_second;
    };
    // Rate divided by bonus gives what a can is worth: 2 / 0.2 = 10, 4 / 0.2 = 20, and for the
    // last one 60 / (0.2 + 1.8) = 30.
    const Case cases[] = {{Material_type::素罐头, 0, 2}, {Material_type::肉罐头, 0, 4}, {Material_type::超级罐头, 1.8f, 60}};
    // The two tests that send a teacher to rest leave this switch off, since there low power has
    // to make the cat go to sleep.
    game->infine_power(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(enum_name(c.can));
        Stock(c.can, 3);
        Cat_Control& teacher = New_Cat();
        Cat_Control& student = New_Cat();
        // Set before the cat is chosen, so the bonus it brings into the room already includes the
        // extra.
        teacher.Data.Teach_effective_Base.Value_add = c.extra_teaching;
        Choose_Teacher(teacher);
        Choose_Student(0, student);
        ASSERT_TRUE(Feed(0, c.can));
        ASSERT_TRUE(Class_Seated());
        EXPECT_FLOAT_EQ(room->lesson.Teacher_effecty, 0.2f + c.extra_teaching);
        const float before = Total_Exp(student);
        run_game_seconds(10);
        // The margin is 0.02 s of learning, about one frame: 20 ± 0.04 for the first can, 600 ±
        // 1.2 for the last. Those 600 points cross a level, which Total_Exp evens out.
        EXPECT_NEAR(Total_Exp(student) - before, c.per_second * 10, c.per_second * 0.02f);
        panel->teach_slot.Cancle_Cat(true);
        // Checked before another frame runs, so dismissing the teacher has to clear the bonus at
        // once.
        EXPECT_FLOAT_EQ(room->lesson.Teacher_effecty, 0) << "a dismissed teacher takes its bonus along";
        const float after = Total_Exp(student);
        run_game_seconds(5);
        EXPECT_FLOAT_EQ(Total_Exp(student), after) << "no student learns without a teacher in the room";
        // Frees seat 0 for the next case, which brings its own student and can.
        panel->studio_slot_list[0].Cancle_Cat(true);
    }
}

TEST_F(TeachScenario, AVegetableCanLessonReachesLevelOneAtFiveMinutesEatingACanEveryFiftySeconds) {
    game->infine_power(true);
    Stock(Material_type::素罐头, 10);
    Cat_Control& teacher = New_Cat();
    Cat_Control& student = New_Cat();
    Choose_Teacher(teacher);
    Choose_Student(0, student);
    ASSERT_TRUE(Feed(0, Material_type::素罐头));
    ASSERT_TRUE(Class_Seated());
    // At 2 points a second, 299 s give 598 of the 600 points needed. The moment lost while waiting
    // for the class adds less than one point, so the level must still be 0 here and 1 two seconds
    // later.
    run_game_seconds(299);
    EXPECT_EQ(student.Data.Cur_lv, 0);
    run_game_seconds(2);
    EXPECT_EQ(student.Data.Cur_lv, 1);
    // In 301 s cans are started at 0, 50, 100, 150, 200, 250 and 300 s, which makes seven.
    EXPECT_EQ(Stored(Material_type::素罐头), 10 - 7) << "the first can and one more every 50 s";
    // Three in storage plus the seventh, which is still in the slot; six are used up.
    EXPECT_EQ(Everywhere(Material_type::素罐头), 4);
    EXPECT_EQ(room->Cur_Room_state, Room_state_type::work_state) << "the lamp shows the class at work";
}

TEST_F(TeachScenario, ACanThatRunsOutWithNoStockEmptiesItsSlotAndTheClassStops) {
    game->infine_power(true);
    Stock(Material_type::素罐头, 1);
    Cat_Control& teacher = New_Cat();
    Cat_Control& student = New_Cat();
    Choose_Teacher(teacher);
    Choose_Student(0, student);
    ASSERT_TRUE(Feed(0, Material_type::素罐头));
    EXPECT_FALSE(Feed(0, Material_type::肉罐头)) << "no meat can in stock";
    EXPECT_EQ(Food(0).Cur_type, Material_type::素罐头) << "a refused can leaves the old one";
    ASSERT_TRUE(Class_Seated());
    // One second more than a can lasts, with nothing left in storage to follow it.
    run_game_seconds(51);
    EXPECT_FALSE(Food(0).on_Fire);
    // The slot has to leave the list of lit slots as well as go out itself.
    EXPECT_TRUE(room->lesson.Fire_Material_slot.empty());
    EXPECT_TRUE(room->not_materia);
    // Teacher and student are still chosen, so the missing can alone has to stop the learning.
    const float exp = Total_Exp(student);
    run_game_seconds(5);
    EXPECT_FLOAT_EQ(Total_Exp(student), exp);
}

TEST_F(TeachScenario, ARefilledSlotIsListedOnceAndAnUntouchedCanGoesBack) {
    game->infine_power(true);
    Stock(Material_type::素罐头, 3);
    Stock(Material_type::肉罐头, 3);
    Cat_Control& teacher = New_Cat();
    Cat_Control& student = New_Cat();
    Choose_Teacher(teacher);
    Choose_Student(0, student);
    ASSERT_TRUE(Feed(0, Material_type::素罐头));
    ASSERT_TRUE(Feed(0, Material_type::肉罐头)) << "replaced before the lesson began";
    // The vegetable cans go from 3 to 2 and back to 3, while the meat cans drop to 2 for the one
    // now in the slot.
    EXPECT_EQ(Stored(Material_type::素罐头), 3) << "the untouched can went back";
    EXPECT_EQ(Stored(Material_type::肉罐头), 2);
    ASSERT_TRUE(Class_Seated());
    // One second of lesson turns the meat can into a started one, which decides whether a
    // replacement hands it back.
    run_game_seconds(1);
    ASSERT_TRUE(Feed(0, Material_type::素罐头)) << "replaced once started";
    EXPECT_EQ(Stored(Material_type::肉罐头), 2) << "a started can is spent";
    EXPECT_EQ(Stored(Material_type::素罐头), 2);
    // Three cans went into the same seat; the list must hold that slot once and not once per can.
    EXPECT_EQ(room->lesson.Fire_Material_slot.size(), 1u);
    const float before = Total_Exp(student);
    run_game_seconds(10);
    // Ten seconds at 2 a second give 20. A slot listed twice would be advanced twice a frame and
    // give 40.
    EXPECT_NEAR(Total_Exp(student) - before, 20, 0.5f) << "one slot advances once a frame";
}

TEST_F(TeachScenario, AStudentAtTheTopLevelLeavesItsSeatAndTheCanStays) {
    game->infine_power(true);
    Stock(Material_type::超级罐头, 2);
    Cat_Control& teacher = New_Cat();
    Cat_Control& student = New_Cat();
    student.Data.Cur_lv = 39;
    // Ten points short of level 40. The super can gives 30 x 0.2 = 6 a second, so the last level
    // is reached in under two seconds and the 3 s below are enough.
    student.Data.Cur_Exp = 590;
    Choose_Teacher(teacher);
    Choose_Student(0, student);
    ASSERT_TRUE(Feed(0, Material_type::超级罐头));
    ASSERT_TRUE(Class_Seated());
    run_game_seconds(3);
    EXPECT_EQ(student.Data.Cur_lv, 40);
    // The cat has to be gone from the seat, from the room's student check and from its list of
    // workers; one left behind would keep a cat tied to a room it has left.
    EXPECT_FALSE(room->lesson.seats[0].Cur_Cat);
    EXPECT_FALSE(room->Is_Student(&student));
    EXPECT_FALSE(room->Has_Worker(&student)) << "the room's list lets go of a cat that left";
    EXPECT_NE(student.Cur_State, Cat_State_type::Learn);
    // The can belongs to the seat and not to the student, so it stays lit after the cat leaves.
    EXPECT_TRUE(Food(0).on_Fire);
    EXPECT_EQ(Food(0).Cur_type, Material_type::超级罐头);
}

TEST_F(TeachScenario, ATeacherGoneToRestTakesItsBonusAndComesBackWithItOnce) {
    Stock(Material_type::素罐头, 10);
    Cat_Control& teacher = New_Cat();
    Cat_Control& student = New_Cat();
    Choose_Teacher(teacher);
    Choose_Student(0, student);
    ASSERT_TRUE(Feed(0, Material_type::素罐头));
    ASSERT_TRUE(Class_Seated());
    // One above the limit, so the teacher tires in the normal course of the game and leaves by its
    // own decision.
    teacher.power = Cat_Control::sleep_power + 1;
    ASSERT_TRUE(run_until([&] { return teacher.Cur_State == Cat_State_type::Sleep; }, 10, 0.25));
    EXPECT_FLOAT_EQ(room->lesson.Teacher_effecty, 0);
    EXPECT_FALSE(room->lesson.Teacher_Come);
    // Resting ends the teacher's presence and bonus but not the choice, which is what brings it
    // back later.
    EXPECT_TRUE(room->Is_Teacher(&teacher)) << "still the chosen teacher";
    const float exp = Total_Exp(student);
    run_game_seconds(2);
    EXPECT_FLOAT_EQ(Total_Exp(student), exp);
    // The long limit covers the whole sleep and the walk back.
    ASSERT_TRUE(run_until([&] { return room->lesson.Teacher_Come; }, 900, 0.25)) << "back after resting";
    // Compared with the cat's own value, so a bonus added a second time on its return would show.
    EXPECT_FLOAT_EQ(room->lesson.Teacher_effecty, teacher.Data.Get_Add_Teach());
    EXPECT_GT(Total_Exp(student), exp);
}

TEST_F(TeachScenario, ATeacherLeavingWithoutTeachingPriorityOrDyingIsForgottenWithItsBonus) {
    Stock(Material_type::素罐头, 10);
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies" : "rests without teaching priority");
        Cat_Control& teacher = New_Cat();
        Cat_Control& student = New_Cat();
        Choose_Teacher(teacher);
        Choose_Student(0, student);
        // The can from the first round stays lit in the slot when the student is dismissed, so the
        // second round may have no need of a new one.
        if (!Food(0).on_Fire) {
            ASSERT_TRUE(Feed(0, Material_type::素罐头));
        }
        ASSERT_TRUE(Class_Seated());
        if (dies) {
            teacher.Dead_Action();
        } else {
            // Taken away after the class is seated, so the lesson starts normally and the loss
            // matters when the teacher goes to rest.
            teacher.Set_Work_Priority(Work_Type::教学, 0);
            teacher.power = Cat_Control::sleep_power + 1;
            ASSERT_TRUE(run_until([&] { return teacher.Cur_State == Cat_State_type::Sleep; }, 10, 0.25));
            EXPECT_EQ(teacher.Wait_Task, nullptr) << "not called back";
        }
        // Gives the room time to notice that the teacher is gone for good.
        run_game_seconds(1);
        EXPECT_FLOAT_EQ(room->lesson.Teacher_effecty, 0);
        EXPECT_FALSE(room->Teach_Cat);
        EXPECT_FALSE(room->Teach_Cat);
        for (const Task_data* task = tasks->RunTask_pool.front(); task; task = task->next())
            EXPECT_NE(task->type, Task_Type::To_Learn) << "no learner's task left behind";
        // The room let go of the teacher by itself; the student still has to be dismissed to free
        // the seat for the next round.
        panel->studio_slot_list[0].Cancle_Cat(true);
    }
}

TEST_F(TeachScenario, ALearnerLetsGoOfItsTaskSoCancellingItNeverTouchesAnotherCatsTask) {
    Cat_Control& teacher = New_Cat();
    Cat_Control& hauler = New_Cat();
    // Taken before a learner's task is made; the bound at the end of the test is measured from
    // here.
    const size_t records = tasks->record_count();
    Choose_Teacher(teacher);
    // Kept while the teacher is still on its way, because on arrival the cat lets go of the task
    // and the pointer could not be had from it any more.
    Task_data* learner_task = teacher.Cur_Task;
    ASSERT_NE(learner_task, nullptr);
    ASSERT_TRUE(run_until([&] { return room->lesson.Teacher_Come; }, 60, 0.25));
    EXPECT_EQ(teacher.Cur_Task, nullptr);
    // The learner's finished record is taken up for another cat's haul.
    Task_data* reused = nullptr;
    // Takes records until the learner's old one comes round. The bound follows record_count, so
    // the loop still has room if new records are made on the way.
    for (size_t i = 0; i <= tasks->record_count() && reused != learner_task; ++i) reused = tasks->New_Task_Record();
    ASSERT_EQ(reused, learner_task) << "the record went back to be reused";
    // Filled in by hand as a running haul, so the same record now belongs to another cat.
    reused->is_Complite = false;
    reused->on_Run = true;
    reused->type = Task_Type::Take_Item;
    reused->need_work_type = Work_Type::搬运;
    reused->Target_Room = stock->Get_storage_Room();
    reused->Start_point = hauler.object().position();
    tasks->RunTask_pool.push_back(reused);
    // The hauler has to be free of its present work before it can take the prepared task.
    hauler.Cancle_Cur_Work(false);
    ASSERT_TRUE(hauler.Set_Task(reused));

    // If the teacher or the room still held the old pointer, dismissing the teacher would cancel
    // the haul and move its record from the running pool to the idle one.
    panel->teach_slot.Cancle_Cat(true);
    EXPECT_EQ(hauler.Cur_Task, reused);
    EXPECT_TRUE(tasks->RunTask_pool.contains(reused));
    EXPECT_FALSE(tasks->IdleTask_pool.contains(reused));

    // Choosing and dismissing a teacher many times uses no new records.
    for (int i = 0; i < 30; ++i) {
        Choose_Teacher(teacher);
        run_game_seconds(0.1);
        panel->teach_slot.Cancle_Cat(true);
    }
    // Thirty rounds that each kept a record would go far beyond the four spare ones allowed here.
    EXPECT_LE(tasks->record_count(), records + 4);
}

TEST_F(TeachScenario, AHypnotistTeacherRemovesABadGeneAtTwoPercentPerLevel) {
    const Gene_Data& bad = Gene_Manager::instatnce().gene_table.Gene_bad_Data_List.at(0);
    struct Case {
        bool hypnotist;
        int low, high;  // removals out of 1500 levels: 30 expected with the gene
    };
    // 1500 x 0.02 = 30 removals with a standard deviation of about 5.4, so 15 to 45 allows nearly
    // three deviations either way. Without the gene not one removal is accepted.
    for (const Case c : {Case{true, 15, 45}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.hypnotist ? "hypnotist" : "plain teacher");
        Cat_Control& teacher = c.hypnotist ? New_Cat({Gene_Named(Gene_Name::催眠术)}) : New_Cat();
        // A hundred copies of one bad gene, so there is something to remove throughout and any
        // copy that goes lowers the count by one.
        Cat_Control& student = New_Cat(std::vector<Gene_Data>(100, bad));
        Choose_Teacher(teacher);
        Choose_Student(0, student);
        // Known as soon as the teacher is chosen. The levels below are granted directly, so this
        // test needs neither a can nor a seated class.
        EXPECT_EQ(room->lesson.had_promote_gene, c.hypnotist);
        Teach_Seat& seat = room->lesson.seats[0];
        for (int level = 0; level < 1500; ++level) {
            // Back to level 0 before each grant, or the student would reach the top level long
            // before 1500 rounds. 600 points are exactly one level.
            student.Data.Cur_lv = 0;
            ASSERT_TRUE(room->Update_Cur_Cat_Exp(seat, 600));
        }
        const int removed = 100 - static_cast<int>(student.gene_Datas.size());
        EXPECT_GE(removed, c.low);
        EXPECT_LE(removed, c.high);
        panel->studio_slot_list[0].Cancle_Cat(true);
        panel->teach_slot.Cancle_Cat(true);
    }
}

TEST_F(TeachScenario, AnUpgradeOpensASecondSeatAndTheClassComesBackFromASaveWithNoCanGainedOrLost) {
    // The upgrade's cost, granted through the stock.
    const Room_Data next = Room_Manager::Instance()->room_data_table.Get_Room_Data(1, Room_name::训练室);
    Stock(Material_type::类金属, next.Iron_count);
    Stock(Material_type::珍质, next.diadamage_count);
    auto* upgrade = dynamic_cast<Up_level_panel*>(UI_Manager::Instance()->up_level_panel);
    ASSERT_TRUE(upgrade);
    upgrade->Open_up_level(Room_name::训练室);
    ASSERT_TRUE(upgrade->Confirm());
    EXPECT_EQ(room->Unlocked_Seats(), 2);
    // Level 1 opens seats 0 and 1; the one at index 2 stays shut.
    EXPECT_FALSE(room->lesson.seats[2].is_inite);

    Stock(Material_type::素罐头, 4);
    Stock(Material_type::肉罐头, 4);
    Cat_Control& teacher = New_Cat();
    Cat_Control& first = New_Cat();
    Cat_Control& second = New_Cat();
    Choose_Teacher(teacher);
    Choose_Student(0, first);
    Choose_Student(1, second);
    ASSERT_TRUE(Feed(0, Material_type::素罐头));
    ASSERT_TRUE(Feed(1, Material_type::肉罐头));
    ASSERT_TRUE(Class_Seated(2));
    run_game_seconds(20);
    EXPECT_GT(first.Data.Cur_Exp, 0);
    // With a bonus of 0.2 the meat can gives 4 a second against 2.
    EXPECT_GT(second.Data.Cur_Exp, first.Data.Cur_Exp) << "the meat can teaches faster";
    const float time_0 = Food(0).Cur_time;
    const float time_1 = Food(1).Cur_time;
    // Part of the can must be used up, otherwise a slot restored with a full can could not be told
    // from one that kept its time.
    EXPECT_LT(time_0, Teach_Seat::can_seconds);
    const int veg = Everywhere(Material_type::素罐头);
    const int meat = Everywhere(Material_type::肉罐头);
    // The reload destroys these cats, so pointers cannot identify them afterwards; their index in
    // All_Cat can.
    const auto place = [this](const Cat_Control& cat) {
        return static_cast<size_t>(std::find(game->All_Cat.begin(), game->All_Cat.end(), &cat) - game->All_Cat.begin());
    };
    const std::vector<size_t> class_places{place(teacher), place(first), place(second)};
    const size_t roster_size = game->All_Cat.size();

    ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
    engine->load_scene_now("Game");
    // No colony time passes in this step, so the times left on the cans can be compared with those
    // from before the save.
    engine->step(0);
    Find_Managers();
    EXPECT_EQ(room->Room_Level, 1);
    EXPECT_EQ(Food(0).Cur_type, Material_type::素罐头);
    EXPECT_EQ(Food(1).Cur_type, Material_type::肉罐头);
    EXPECT_FLOAT_EQ(Food(0).Cur_time, time_0) << "a restored can keeps the time it had left";
    EXPECT_FLOAT_EQ(Food(1).Cur_time, time_1);
    EXPECT_EQ(Everywhere(Material_type::素罐头), veg);
    EXPECT_EQ(Everywhere(Material_type::肉罐头), meat);
    // The class comes back: the same cats, by their place in the roster, go back to their seats.
    const auto& roster = game->All_Cat;
    ASSERT_EQ(roster.size(), roster_size);
    EXPECT_EQ(room->Teach_Cat.get(), roster[class_places[0]]);
    EXPECT_EQ(room->lesson.seats[0].Cur_Cat.get(), roster[class_places[1]]);
    EXPECT_EQ(room->lesson.seats[1].Cur_Cat.get(), roster[class_places[2]]);
    // The seats name their cats right after loading, but the cats still have to come in before the
    // lesson can go on.
    ASSERT_TRUE(Class_Seated(2));
    const float exp = Total_Exp(*roster[class_places[1]]);
    run_game_seconds(5);
    // The vegetable can's 2 a second for 5 s.
    EXPECT_NEAR(Total_Exp(*roster[class_places[1]]) - exp, 10, 0.5f) << "the lesson goes on";

    // A started can replaced after the reload is spent, not handed back.
    ASSERT_TRUE(Feed(0, Material_type::肉罐头));
    // The meat can just moves from storage to the slot and its total holds; the started vegetable
    // can is gone, so that total drops by one.
    EXPECT_EQ(Everywhere(Material_type::素罐头), veg - 1);
    EXPECT_EQ(Everywhere(Material_type::肉罐头), meat);
}

TEST_F(TeachScenario, SavedEntriesBeyondTheOpenSeatsOrTheRosterAreReportedAndNoCanIsLost) {
    Stock(Material_type::素罐头, 2);
    // A real save is the starting point, so the entries changed below are the one thing out of
    // order in it.
    ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    // With no upgrade one seat is open. Entry 0 fits it, entries 1 and 3 are cans for closed
    // seats, and the Null entry holds nothing.
    archive.teach_room.Food_Types = {Material_type::素罐头, Material_type::素罐头, Material_type::Null,
                                     Material_type::素罐头};
    archive.teach_room.Food_Had_time = {12, 50, 0, 50};
    archive.teach_room.Teacher_Cat = 99;
    // Cat 2 goes to seat 0; cat 3 is meant for seat 1, which is closed, and so is reported.
    archive.teach_room.Student_Cats = {2, 3};
    ASSERT_TRUE(ArchiveData_manager::Instance()->Save_Data(archive));
    // Has to exist before the scene loads, as the reports come during loading.
    Log_Capture log;
    engine->load_scene_now("Game");
    engine->step(0);
    Find_Managers();
    EXPECT_EQ(Food(0).Cur_type, Material_type::素罐头);
    EXPECT_FLOAT_EQ(Food(0).Cur_time, 12);
    EXPECT_EQ(room->lesson.Fire_Material_slot.size(), 1u);
    // 2 saved in storage + 2 from the closed seats = 4.
    EXPECT_EQ(Stored(Material_type::素罐头), 4) << "the two cans without a seat";
    EXPECT_FALSE(room->Teach_Cat);
    EXPECT_EQ(room->lesson.seats[0].Cur_Cat.get(), game->All_Cat[2]);
    const auto reported = [&log](const std::string& field) {
        return std::count_if(log.lines.begin(), log.lines.end(), [&field](const Log_Capture::Line& l) {
            return l.message.starts_with("AchiveData: teach_room." + field);
        });
    };
    // Ending the text at the bracket lets one count cover both indexes.
    EXPECT_EQ(reported("Food_Types["), 2);
    EXPECT_EQ(reported("Teacher_Cat: 99"), 1);
    EXPECT_EQ(reported("Student_Cats[1]"), 1);
}

}  // namespace
