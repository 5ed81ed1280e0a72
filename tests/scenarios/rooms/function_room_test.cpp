// The workshop's lines and their shared energy, in a bare colony: what a line asks
// storage for, what it takes in, what changing its recipe undoes, and how the
// battery supply stops and resumes every line.
#include "support/Colony_Fixture.h"

#include "colony/Abanden_Item.h"
#include "data/Formula_Data_Table.h"
#include "rooms/Function_Room.h"
#include "rooms/Function_panel.h"

namespace {

// The fixture builds three line rooms, links them, and gives the same three to the panel. A test
// can therefore pick a recipe through a panel row and read the result in the room's own lists and
// in the colony's task pools. The archive is restored last, once the links, the recipe table and
// the panel's rooms are in place, and the panel reads it after the rooms have.
class WorkshopTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        for (size_t i = 0; i < lines.size(); ++i) lines[i] = &Add_Room<Function_Room>({1.5f + 1.2f * i, -4.6f, 0}, true);
        // Only the first line is registered; it speaks for the others.
        lines[1]->registered = lines[2]->registered = false;
        // Keeps only the first two entries of the room list, which cuts off the unregistered lines
        // because they were added last. The number depends on how many rooms stand ahead of them,
        // so it must change if the fixture adds another.
        rooms->all_room.resize(2);
        Function_Room::Link_Lines(lines);
        lines[0]->recipes = &recipes;
        panel = &engine->scene().create("Function_panel").add<Function_panel>();
        panel->recipes = &recipes;
        panel->Set_Rooms(lines);
        AchiveData archive;
        // At this level the first two lines are open and the third stays closed, which the upgrade
        // test below starts from.
        archive.function_room.Cur_level = 1;
        rooms->inite_room(archive);
        panel->Inite_panel(archive);
    }
    // Counts a fetch whether it still waits or a hauler has already taken it. Looking at the idle
    // pool alone would make a fetch seem to vanish once someone starts on it. Each comparison adds
    // 0 or 1 to the sum.
    int Fetches(Material_type kind, const Room_Base* target) const {
        int n = 0;
        for (const Task_List* pool : {&tasks->IdleTask_pool, &tasks->RunTask_pool})
            for (Task_data* task : *pool)
                n += task->type == Task_Type::Load_Item && task->material_data.material_Type == kind &&
                     task->Target_Room == target;
        return n;
    }
    void Stock(Material_type kind, int count) { stock->Set_New_Material(Item(kind), count); }
    // The workshop's energy, which its first line's room keeps.
    Workshop_Energy& energy() { return lines[0]->energy; }
    // A hauler's fetch ends: its task leaves the pools and the unit is handed in.
    bool Deliver(Function_Room& line, Material_type kind) {
        // The task goes first, so a later Fetches call counts only the units still on their way.
        // The result is the line's answer: false means it did not take the unit.
        tasks->Cancle_Task(Task_Type::Load_Item, Item(kind), store, &line, 0);
        return line.Inter_Action(Item(kind));
    }

    // Two units of metal and one machine make a super can.
    const Formula_Data two_a_one_b{{{Material_type::类金属, 2, 0}, {Material_type::像机器的东西, 1, 0}},
                                   Material_type::超级罐头, 1, 30};
    // Shares no input with the other recipe, so after a switch between the two every earlier fetch
    // and every delivered unit is surplus.
    const Formula_Data vegetable_can{{{Material_type::像菜的东西, 2, 0}}, Material_type::素罐头, 1, 20};
    // Must stay below the two formulas: members are initialised in the order they are declared,
    // and this table copies both.
    Formula_Data_Table recipes{{two_a_one_b, vegetable_can}, {}};
    std::array<Function_Room*, Function_panel::line_count> lines{};
    Function_panel* panel = nullptr;
};

TEST_F(WorkshopTest, ARecipeAsksForEachUnitOnceAndTakesOnlyWhatItAskedFor) {
    Stock(Material_type::类金属, 5);
    Stock(Material_type::像机器的东西, 3);
    panel->Choose_Recipe(0, two_a_one_b);
    Function_Room& line = *lines[0];
    // The list holds one entry per unit, not per kind: two metals and one machine give three
    // entries, in the order of the recipe.
    EXPECT_EQ(line.needloading_Material,
              (std::vector{Material_type::类金属, Material_type::类金属, Material_type::像机器的东西}));
    // Counts the units still to come. It starts at 2 + 1 = 3, falls to 1 after both metals and
    // reaches 0 with the machine.
    EXPECT_EQ(line.need_Material_task, 3);
    // Thirty frames give the line many chances to ask again; the counts must still be the recipe's
    // own 2 and 1.
    Step(1.0f / 60, 30);
    EXPECT_EQ(Fetches(Material_type::类金属, &line), 2);
    EXPECT_EQ(Fetches(Material_type::像机器的东西, &line), 1);

    // A unit nobody asked for is refused, so the hauler puts it down instead.
    EXPECT_FALSE(line.Inter_Action(Item(Material_type::像菜的东西)));
    EXPECT_TRUE(line.Inter_Action(Item(Material_type::类金属)));
    EXPECT_TRUE(line.Inter_Action(Item(Material_type::类金属)));
    EXPECT_FALSE(line.Inter_Action(Item(Material_type::类金属))) << "a third metal was never asked for";
    // 3 - 2 = 1: the two units taken in lowered the count, while the refused vegetable and the
    // refused third metal left it alone.
    EXPECT_EQ(line.need_Material_task, 1);
    // The panel row was told nothing about the deliveries, yet it reports both metals handed to
    // the room.
    EXPECT_EQ(panel->creat_Lines[0].Delivered(Material_type::类金属), 2);
    EXPECT_TRUE(line.Inter_Action(Item(Material_type::像机器的东西)));
    EXPECT_EQ(line.need_Material_task, 0);
    EXPECT_EQ(line.Cur_Room_state, Room_state_type::stop_state) << "complete inputs call a worker next";
}

TEST_F(WorkshopTest, ADroppedFetchIsAskedForOnceAgainNeverTwice) {
    Stock(Material_type::类金属, 5);
    Stock(Material_type::像机器的东西, 3);
    panel->Choose_Recipe(0, two_a_one_b);
    Function_Room& line = *lines[0];
    Step(1.0f / 60, 5);
    ASSERT_EQ(Fetches(Material_type::类金属, &line), 2);
    // One metal arrives; the other fetch is dropped on the way, as the task system does.
    ASSERT_TRUE(Deliver(line, Material_type::类金属));
    // These two calls together play the dropped fetch: the task leaves the pools, then the line is
    // told that this unit is no longer coming and gives up its claim on it.
    tasks->Cancle_Task(Task_Type::Load_Item, Item(Material_type::类金属), store, &line, 0);
    line.Cancel_Number_Count(Item(Material_type::类金属));
    stock->Set_New_Material(Item(Material_type::类金属), 5);  // the stock changes, so the line asks again
    Step(1.0f / 60, 30);
    EXPECT_EQ(Fetches(Material_type::类金属, &line), 1);
    // Units asked for and units delivered must together equal what the recipe needs: one metal
    // asked for again plus one already there makes 2. A doubled request would show here as 3.
    EXPECT_EQ(Function_Room::Count_Of(line.Unloading_Material, Material_type::类金属) +
                  Function_Room::Count_Of(line.Had_Material_count, Material_type::类金属),
              2);
    // Still to come are the second metal and the machine, which makes 2.
    EXPECT_EQ(line.need_Material_task, 2);
    // Only one metal is on its way, so at least one of these two cancellations has nothing to
    // match. The surplus must neither push the count below zero nor leave more units asked for
    // than the recipe lists.
    line.Cancel_Number_Count(Item(Material_type::类金属));
    line.Cancel_Number_Count(Item(Material_type::类金属));
    EXPECT_GE(line.need_Material_task, 0);
    EXPECT_TRUE(line.Unloading_Material.size() <= line.needloading_Material.size());
}

TEST_F(WorkshopTest, ChangingTheRecipeCancelsEveryFetchAndPutsDeliveredInputsDown) {
    Stock(Material_type::类金属, 5);
    Stock(Material_type::像机器的东西, 3);
    // The second recipe's input is in stock from the start, so the fetches expected after the
    // switch depend only on the line asking for them.
    Stock(Material_type::像菜的东西, 4);
    panel->Choose_Recipe(0, two_a_one_b);
    Function_Room& line = *lines[0];
    Step(1.0f / 60, 5);
    ASSERT_TRUE(Deliver(line, Material_type::类金属));
    // The switch happens with one metal delivered and one metal and one machine still being
    // fetched, so both kinds of leftovers have to be undone at once.
    panel->Choose_Recipe(0, vegetable_can);
    EXPECT_EQ(Fetches(Material_type::类金属, &line), 0);
    EXPECT_EQ(Fetches(Material_type::像机器的东西, &line), 0);
    ASSERT_EQ(tasks->All_Abanden_Item.size(), 1u) << "the delivered metal lies at the room";
    EXPECT_EQ(tasks->All_Abanden_Item[0]->Data.material_Type, Material_type::类金属);
    EXPECT_TRUE(line.Had_Material_count.empty());
    EXPECT_FALSE(line.Inter_Action(Item(Material_type::类金属))) << "a late metal does not enter the new recipe";
    Step(1.0f / 60, 10);
    EXPECT_EQ(Fetches(Material_type::像菜的东西, &line), 2);
    EXPECT_EQ(line.need_Material_task, 2);

    // Clearing the row undoes as much as a change of recipe does, but nothing takes the old one's
    // place: the fetches go, the room loses its formula and the order count returns to 0.
    panel->creat_Lines[0].Clear_slot();
    EXPECT_EQ(Fetches(Material_type::像菜的东西, &line), 0);
    EXPECT_FALSE(line.formula_data);
    EXPECT_EQ(panel->creat_Lines[0].Cur_creat_Number(), 0);
}

TEST_F(WorkshopTest, EnergyRunsDownOnceAFrameStopsEveryLineAndOneBatteryResumesThem) {
    // Two lines work at once on purpose. Sixty frames of 1/60 make one second, so the shared
    // energy must fall from 10 to 9; a drain charged per line would leave 8.
    for (Function_Room* line : {lines[0], lines[1]}) line->Cur_Room_state = Room_state_type::work_state;
    energy().Room_Function_time = 10;
    Step(1.0f / 60, 60);
    EXPECT_NEAR(energy().Room_Function_time, 9, 1e-3) << "two working lines drain at the single rate";

    // With no battery in stock the energy cannot be refilled, so the half second set next runs out
    // about midway through the sixty frames and the stop stays visible.
    Stock(Material_type::电池, 0);
    energy().Room_Function_time = 0.5f;
    Step(1.0f / 60, 60);
    EXPECT_TRUE(energy().Error_state);
    for (Function_Room* line : {lines[0], lines[1]}) {
        EXPECT_TRUE(line->Not_Enegy);
        EXPECT_NE(line->Cur_Room_state, Room_state_type::work_state);
    }
    EXPECT_EQ(Fetches(Material_type::电池, lines[0]), 0) << "nothing to fetch";
    // Two batteries are available, so the single fetch expected below comes from the workshop's
    // own limit and not from a lack of stock.
    Stock(Material_type::电池, 2);
    Step(1.0f / 60, 30);
    EXPECT_EQ(Fetches(Material_type::电池, lines[0]), 1) << "one battery at a time";

    lines[0]->Inter_Action(Item(Material_type::电池));
    EXPECT_FALSE(energy().Error_state);
    // One battery fills the time up to its maximum, whatever was left, and the shared error is
    // lifted from both lines though only the first was handed anything.
    EXPECT_FLOAT_EQ(energy().Room_Function_time, energy().Room_Function_Max_time);
    EXPECT_EQ(energy().need_material_task, 0);
    for (Function_Room* line : {lines[0], lines[1]}) EXPECT_FALSE(line->Not_Enegy);

    // A battery that comes while the energy runs is kept and used when it runs out.
    lines[0]->Inter_Action(Item(Material_type::电池));
    EXPECT_EQ(energy().Cur_material_count, 1);
    // The line is put back to work by hand so that the next step drains the last 0.01 of energy.
    lines[0]->Cur_Room_state = Room_state_type::work_state;
    energy().Room_Function_time = 0.01f;
    Step();
    EXPECT_FALSE(energy().Error_state);
    // The spare went from 1 to 0 within the same step that emptied the energy, so no error was
    // raised. The tolerance on the next check leaves room for the little that step may burn from
    // the fresh charge.
    EXPECT_EQ(energy().Cur_material_count, 0);
    EXPECT_NEAR(energy().Room_Function_time, energy().Room_Function_Max_time, 0.05f);
}

TEST_F(WorkshopTest, PausedColonyBurnsNoEnergy) {
    lines[0]->Cur_Room_state = Room_state_type::work_state;
    energy().Room_Function_time = 10;
    // The line stays in its working state, so only the pause can hold the energy at 10. Without it
    // the same sixty frames would bring it down to 9, as in the test above.
    EventManager::instatnce().InvokEvent<bool>("Stop_room", true);
    Step(1.0f / 60, 60);
    EXPECT_FLOAT_EQ(energy().Room_Function_time, 10);
}

TEST_F(WorkshopTest, OrderCountFollowsTheButtons) {
    Creat_Line& row = panel->creat_Lines[0];
    struct Case {
        int start;
        int press;
        int expected;
    };
    // A recipe has to be set first, because a row without one keeps no count, as the end of this
    // test shows.
    row.Complite_selecton(vegetable_can);
    // Traced: 0 - 1 stays at 0; 95 + 10 = 105 is cut to 99; 1 - 1 gives 0; a press of 100 makes
    // the order endless instead of being cut to 99. The endless case must remain last, since the
    // checks after the loop continue from the state it leaves.
    for (const Case c : {Case{0, -1, 0}, {95, 10, 99}, {1, -1, 0}, {5, 100, Creat_Line::endless}}) {
        row.Clear_Creat_Count();
        row.Set_Creat_Count(c.start);
        row.Updata_Creat_Count(c.press);
        EXPECT_EQ(row.Cur_creat_Number(), c.expected) << c.start << " " << c.press;
    }
    row.Updata_Creat_Count(-5);
    EXPECT_EQ(row.Cur_creat_Number(), Creat_Line::endless) << "an endless order ignores the buttons";
    row.Rduce_Creat_Count();
    EXPECT_EQ(row.Cur_creat_Number(), Creat_Line::endless) << "making a unit never ends an endless order";
    row.Clear_slot();
    row.Updata_Creat_Count(3);
    EXPECT_EQ(row.Cur_creat_Number(), 0) << "no count without a recipe";
}

TEST_F(WorkshopTest, ALineSwitchedOnByAnUpgradeStartsLikeARestoredOne) {
    EXPECT_TRUE(panel->creat_Lines[1].unLock());
    EXPECT_FALSE(panel->creat_Lines[2].unLock());
    EXPECT_FALSE(lines[2]->object().active_self());
    // The upgrade is given to the first line alone. The third must open through the links, with
    // its object active, its panel row unlocked and its own level raised to 2.
    lines[0]->Up_Room_Level(rooms->room_data_table.Get_Room_Data(2, Room_name::资源转换));
    ASSERT_TRUE(panel->creat_Lines[2].unLock());
    EXPECT_TRUE(lines[2]->object().active_self());
    EXPECT_EQ(lines[2]->Room_Level, 2);
    EXPECT_FLOAT_EQ(lines[2]->Function_Efficiency, lines[1]->Function_Efficiency);
    // No cat works in either line, so the efficiency is 0. The newly opened line must not begin
    // with a leftover value that the restored one lacks.
    EXPECT_FLOAT_EQ(lines[2]->Function_Efficiency, 0);
    EXPECT_EQ(lines[2]->Need_Worker_Count, 1);
}

// The energy is the first line's room's own: without any window it is spent,
// refilled by a battery brought to another line, saved and read back.
class WorkshopWithoutWindow : public Colony_Fixture {
protected:
    // Three lines' rooms linked as the ship's builder links them; only the first is registered.
    std::array<Function_Room*, workshop_line_count> Workshop(float x) {
        std::array<Function_Room*, workshop_line_count> lines{};
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i] = &Add_Room<Function_Room>({x + 1.2f * static_cast<float>(i), -4.6f, 0}, true);
            lines[i]->registered = i == 0;
        }
        // Drops rooms by their flag and not by position, so a test can call Workshop twice and
        // still keep the first line of each set.
        std::erase_if(rooms->all_room, [](const Room_Base* room) { return !room->registered; });
        Function_Room::Link_Lines(lines);
        return lines;
    }
};

TEST_F(WorkshopWithoutWindow, TheFirstLinesRoomSpendsRefillsAndSavesTheEnergy) {
    // The third place is null, so linking and restoring must cope with a workshop that has fewer
    // rooms than line_count allows.
    const std::array<Function_Room*, workshop_line_count> lines{
        &Add_Room<Function_Room>({1.5f, -4.6f, 0}, true), &Add_Room<Function_Room>({2.7f, -4.6f, 0}, true), nullptr};
    Function_Room::Link_Lines(lines);
    AchiveData archive;
    archive.function_room.Cur_level = 1;  // two lines open
    rooms->inite_room(archive);
    Workshop_Energy& energy = lines[0]->energy;
    energy.Room_Function_time = 10;
    // Only the second line works, while the energy being read belongs to the first room.
    lines[1]->Cur_Room_state = Room_state_type::work_state;
    Step(1.0f / 60, 60);
    EXPECT_NEAR(energy.Room_Function_time, 9, 1e-3) << "another line's work spends it";

    // Energy is still running, so the battery handed to the second line is not burned but counted
    // as a spare in the first room.
    EXPECT_TRUE(lines[1]->Inter_Action(Item(Material_type::电池)));
    EXPECT_EQ(energy.Cur_material_count, 1);
    AchiveData saved;
    saved.Had_Shop_AchiData = true;
    lines[0]->Save_Room(saved);
    EXPECT_FLOAT_EQ(saved.function_room.Fuction_Time, energy.Room_Function_time);
    EXPECT_EQ(saved.function_room.Cur_material_Count, 1);

    Function_Room& again = Add_Room<Function_Room>({3.9f, -4.6f, 0}, true);
    again.Inite_Room_Data(saved);
    EXPECT_FLOAT_EQ(again.energy.Room_Function_time, saved.function_room.Fuction_Time);
    EXPECT_EQ(again.energy.Cur_material_count, 1);
}

TEST_F(WorkshopWithoutWindow, TheFirstLinesRoomOpensLinesByLevelAndBringsEachLineBackFromTheSave) {
    const auto lines = Workshop(1.5f);
    AchiveData archive;
    archive.function_room.Cur_level = 1;
    rooms->inite_room(archive);
    EXPECT_TRUE(lines[1]->object().active_self());
    EXPECT_FALSE(lines[2]->object().active_self()) << "the level gives two lines";

    const Formula_Data recipe = game_tables().formula.Target_formula_Data_List.at(0);
    // With no panel here, the recipe comes from the game's own table and goes straight to the
    // room.
    lines[1]->Change_Recipe(recipe);
    EXPECT_EQ(lines[1]->Order_Count(), 1) << "a picked recipe orders one unit";
    lines[1]->Set_Order(4);
    // Half of the spawn time must come back as a progress of 0.5. Together with the order of 4,
    // one delivered input and one product on the shelf, each part of the line's state now differs
    // from a fresh line.
    lines[1]->Work_Process = recipe.Spawn_Time / 2;
    lines[1]->Restore_Delivered(recipe.need_Material.at(0).material_Type, 1);
    lines[1]->storage->Add_Matiral(Item(recipe.Spawn_Material));
    AchiveData saved;
    saved.Had_Shop_AchiData = true;
    lines[0]->Save_Room(saved);
    ASSERT_EQ(saved.function_room.formula_Datas.size(), 2u) << "one entry per open line";

    const auto again = Workshop(6);
    // Only the first room reads the save; it has to pass the second entry on to its linked
    // neighbour.
    again[0]->Inite_Room_Data(saved);
    EXPECT_TRUE(again[1]->object().active_self());
    EXPECT_FALSE(again[2]->object().active_self());
    // The first line had no recipe but still took an entry in the save. That keeps the entries in
    // step with the lines, so the recipe returns to the second line and not to the first.
    EXPECT_FALSE(again[0]->formula_data);
    ASSERT_TRUE(again[1]->formula_data);
    EXPECT_EQ(*again[1]->formula_data, recipe);
    EXPECT_EQ(again[1]->Order_Count(), 4);
    EXPECT_FLOAT_EQ(again[1]->Progress(), 0.5f);
    EXPECT_EQ(Function_Room::Count_Of(again[1]->Had_Material_count, recipe.need_Material.at(0).material_Type), 1);
    EXPECT_EQ(again[1]->storage->Material_list, std::vector<Material_Data>{Item(recipe.Spawn_Material)});

    again[0]->Up_Room_Level(rooms->room_data_table.Get_Room_Data(2, Room_name::资源转换));
    EXPECT_TRUE(again[2]->object().active_self()) << "an upgrade opens the third line";
}

}  // namespace
