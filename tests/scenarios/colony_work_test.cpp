// The colony at work: the real scene, the real tables and layout, headless, for
// game minutes. Production reaches storage, every unit made is somewhere, cats
// tire, sleep and come back, eggs are conceived and stored, and hauling waits
// while no cat may haul.
#include <algorithm>

#include "colony/Abanden_Item.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Manager.h"
#include "data/Game_Tables.h"
#include "game/Game_Save.h"
#include "rooms/Creat_Room.h"
#include "rooms/Room_Manager.h"
#include "rooms/Sleep_Room.h"
#include "rooms/Storage_Room.h"
#include "starmap/Command_Room.h"
#include "support/Game_Scene_Fixture.h"

namespace {

class ColonyWork : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        SetUp_Pointers();
    }
    void SetUp_Pointers() {
        game = Game_Manager::Instance();
        stock = Storage_Manager::Instance();
        tasks = Task_Manager::Instance();
        creat = Room_Manager::Instance()->Get_Room<Creat_Room>(Room_name::自动生产);
        rest = Room_Manager::Instance()->Get_Room<Sleep_Room>(Room_name::休息室);
        ASSERT_TRUE(creat && rest);
    }
    // Halfway through a long run: the game is saved and loaded, and the run goes on.
    void Save_And_Reload() {
        ASSERT_TRUE(Save_Game_Data(*ArchiveData_manager::Instance()));
        boot();
        SetUp_Pointers();
    }
    size_t Index_Of(const Cat_Control* cat) const {
        return static_cast<size_t>(std::find(game->All_Cat.begin(), game->All_Cat.end(), cat) - game->All_Cat.begin());
    }
    int Stored(Material_type kind) const { return stock->Get_Material_Count(kind); }
    int Starting(Material_type kind) const {
        int n = 0;
        for (const Need_Material_data& need : game_tables().material.New_Game_Material)
            if (need.material_Type == kind) n += need.Spawn_Count;
        return n;
    }
    // Units of a kind outside storage: on the shelf, in the cats' arms, on the floor.
    int Outside(Material_type kind) const {
        const auto is = [kind](const Material_Data& m) { return m.material_Type == kind; };
        int n = static_cast<int>(std::count_if(creat->storage->Material_list.begin(),
                                               creat->storage->Material_list.end(), is));
        for (Cat_Control* cat : game->All_Cat)
            n += static_cast<int>(
                std::count_if(cat->Contain_Material_Item.begin(), cat->Contain_Material_Item.end(), is));
        for (Abanden_Item* item : tasks->All_Abanden_Item) n += is(item->Data) ? 1 : 0;
        return n;
    }

    Game_Manager* game = nullptr;
    Storage_Manager* stock = nullptr;
    Task_Manager* tasks = nullptr;
    Creat_Room* creat = nullptr;
    Sleep_Room* rest = nullptr;
};

TEST_F(ColonyWork, NewColonyStartsWithTheTablesStock) {
    const auto& start = game_tables().material.New_Game_Material;
    ASSERT_FALSE(start.empty());
    for (const Need_Material_data& need : start) {
        SCOPED_TRACE(enum_name(need.material_Type));
        // Compared row by row, which needs the table to list a kind once: with two rows of 5,
        // neither row's 5 would match a stock of 10.
        EXPECT_EQ(Stored(need.material_Type), need.Spawn_Count);
    }
    Storage_Room* store = stock->Get_storage_Room();
    EXPECT_EQ(store->storage_Point.mater_dict.size(), start.size()) << "one display place per kind";
    EXPECT_EQ(store->Max_Egg_Count, static_cast<int>(store->Data.Other_value));
}

TEST_F(ColonyWork, ProductionReachesStorageAndEveryUnitIsAccountedFor) {
    run_game_seconds(7.5 * 60);
    // A copy, because creat points to another room after the reload.
    const auto made_before = creat->made_count;
    Save_And_Reload();
    run_game_seconds(7.5 * 60);
    // Adds the first half's units to those of the second, so the counters cover all 15 minutes: 4
    // made before the save and 3 after it read as 7.
    for (size_t i = 0; i < made_before.size(); ++i) creat->made_count[i] += made_before[i];
    for (Material_type kind : {Material_type::像菜的东西, Material_type::电池, Material_type::初级燃料}) {
        SCOPED_TRACE(enum_name(kind));
        EXPECT_GT(Stored(kind), Starting(kind));
    }
    // Nothing in this colony uses batteries or fuel, so each unit made is in storage or on its way.
    EXPECT_EQ(creat->made_count[1], Stored(Material_type::电池) - Starting(Material_type::电池) +
                                        Outside(Material_type::电池));
    // With 12 made and storage up by 9, Outside() has to find the other 3. A unit lost or doubled
    // by the reload breaks the equality.
    EXPECT_EQ(creat->made_count[2], Stored(Material_type::初级燃料) - Starting(Material_type::初级燃料) +
                                        Outside(Material_type::初级燃料));
    // Vegetables also feed the rest room's boost; none can be more than was made.
    EXPECT_LE(Stored(Material_type::像菜的东西) - Starting(Material_type::像菜的东西) + Outside(Material_type::像菜的东西),
              creat->made_count[0]);
}

TEST_F(ColonyWork, WorkerTiresSleepsRecoversAndGoesBackToWork) {
    Cat_Control* worker = nullptr;
    ASSERT_TRUE(run_until(
        [&] {
            for (Cat_Control* cat : game->All_Cat)
                if (creat->Has_Worker(cat)) worker = cat;
            return worker != nullptr;
        },
        120));
    const float start_power = worker->power;
    ASSERT_TRUE(run_until([&] { return worker->Cur_State == Cat_State_type::Sleep; }, 600));
    EXPECT_LT(worker->power, start_power);
    EXPECT_LE(worker->power, Cat_Control::sleep_power + 1);
    EXPECT_FALSE(creat->Has_Worker(worker)) << "a sleeping cat has left the room";
    // Loaded tired, the cat goes to sleep again by itself.
    const size_t index = Index_Of(worker);
    Save_And_Reload();
    worker = game->All_Cat[index];
    EXPECT_LE(worker->power, Cat_Control::sleep_power + 1);
    ASSERT_TRUE(run_until([&] { return worker->On_Sleep_Room; }, 120));
    EXPECT_TRUE(rest->Has_Cat(worker));
    ASSERT_TRUE(run_until([&] { return worker->power >= worker->Max_power; }, 300));
    ASSERT_TRUE(run_until([&] { return worker->Cur_State == Cat_State_type::Work || worker->Cur_State == Cat_State_type::Proter; },
                      600));
    EXPECT_FALSE(rest->Has_Cat(worker));
}

TEST_F(ColonyWork, SleepingCatsConceiveAnEggThatEndsInStorage) {
    // Everyone tires at once and lies down together while the boost of a new colony runs.
    for (Cat_Control* cat : game->All_Cat) cat->Update_Recover(-cat->power);
    ASSERT_TRUE(run_until([&] { return rest->Cur_Creat_Egg != nullptr; }, 120));
    const Egg_Base egg = *rest->Cur_Creat_Egg;
    EXPECT_FALSE(egg.Gene_List.empty()) << "the child inherits genes";
    Material_Data item = game->Get_Material_data(Material_type::卵);
    item.Item_Code = egg.HashCode;
    Save_And_Reload();
    ASSERT_TRUE(run_until([&] { return stock->Count_Of(item) == 1; }, 600));
    // The cats loaded tired lie down together again and may conceive another egg; this one is there once.
    EXPECT_EQ(std::count(stock->Storage_Egg.begin(), stock->Storage_Egg.end(), item), 1);
    const auto same = [&](const std::shared_ptr<Egg_Base>& e) { return e->HashCode == egg.HashCode; };
    ASSERT_EQ(std::count_if(stock->Game_All_Egg.begin(), stock->Game_All_Egg.end(), same), 1) << "the egg, once";
    EXPECT_EQ((*std::find_if(stock->Game_All_Egg.begin(), stock->Game_All_Egg.end(), same))->Gene_List, egg.Gene_List);
    EXPECT_EQ(stock->Get_Material_Count(Material_type::卵), 0) << "eggs are unique records";
    EXPECT_TRUE(!rest->Cur_Creat_Egg || rest->Cur_Creat_Egg->HashCode != egg.HashCode) << "the room let the egg go";
}

TEST_F(ColonyWork, NoHaulerParksHaulingUntilOneIsAllowed) {
    for (Cat_Control* cat : game->All_Cat) cat->Set_Work_Priority(Work_Type::搬运, 0);
    const int batteries = Stored(Material_type::电池);
    run_game_seconds(5 * 60);
    EXPECT_FALSE(tasks->Uncomplite_Task.empty());
    for (Task_data* task : tasks->Uncomplite_Task) EXPECT_EQ(task->need_work_type, Work_Type::搬运);
    for (Task_data* task : tasks->IdleTask_pool) EXPECT_NE(task->need_work_type, Work_Type::搬运);
    EXPECT_EQ(Stored(Material_type::电池), batteries) << "nothing is carried in";

    game->All_Cat[0]->Set_Work_Priority(Work_Type::搬运, 1);
    ASSERT_TRUE(run_until([&] { return Stored(Material_type::电池) > batteries; }, 600));
}

// A hurried task waits ahead of every ordinary one, behind the hurried ones before it;
// with no cat idle, a cat at work in a room leaves it to take the hurried one.
TEST_F(ColonyWork, HurriedTasksGoFirstAndCallACatAwayFromItsRoom) {
    auto* bridge = Room_Manager::Instance()->Get_Room<Command_Room>(Room_name::指挥室);
    ASSERT_NE(bridge, nullptr);
    const Material_Data fuel = game->Get_Material_data(Material_type::初级燃料);
    stock->Set_New_Material(fuel, 10);
    for (Cat_Control* cat : game->All_Cat) cat->Set_Work_Priority(Work_Type::搬运, 0);
    const auto fetch = [&] {
        return tasks->Collect_Event(Task_Type::Load_Item, Work_Type::搬运, fuel, nullptr, stock->Get_storage_Room(),
                                    bridge, 1);
    };
    Task_data* old_a = fetch();
    Task_data* old_b = fetch();
    Task_data* first = fetch();
    Task_data* second = fetch();
    tasks->Hurry(first);
    tasks->Hurry(second);
    std::vector<Task_data*> order;
    for (Task_data* task : tasks->IdleTask_pool)
        if (task == old_a || task == old_b || task == first || task == second) order.push_back(task);
    EXPECT_EQ(order, (std::vector<Task_data*>{first, second, old_a, old_b}));
    EXPECT_EQ(tasks->IdleTask_pool.front(), first);
    for (Task_data* task : {old_a, old_b, second}) tasks->Deleter_Task(task);

    // The one cat that hauls is at work in a room: it is called away.
    Cat_Control* worker = nullptr;
    ASSERT_TRUE(run_until([&] {
        for (Cat_Control* cat : game->All_Cat)
            if (cat->Cur_State == Cat_State_type::Work && cat->Cur_Work_Room) worker = cat;
        return worker != nullptr;
    }, 120));
    auto* its_room = dynamic_cast<Room_Base*>(worker->Cur_Work_Room);
    ASSERT_NE(its_room, nullptr);
    worker->Set_Work_Priority(Work_Type::搬运, 1);  // the only hauler, and busy
    ASSERT_EQ(tasks->IdleTask_pool.front(), first);
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(worker->Cur_Task, first);
    EXPECT_EQ(worker->Cur_State, Cat_State_type::Proter);
    EXPECT_FALSE(its_room->Has_Worker(worker));
    const float before = bridge->Cur_Oil_Value = 50;
    ASSERT_TRUE(run_until([&] { return bridge->Cur_Oil_Value > before; }, 120)) << "the fuel arrives";
}

TEST_F(ColonyWork, HaulersAreSentOnlyToShelvesWithSomethingOnThem) {
    // A level whose shelf can't hold one cycle keeps the room in its error pass with
    // an empty shelf, as a modded row may.
    Room_Data narrow = creat->Data;
    // One place fewer than the room makes kinds of material: with three kinds the shelf holds 2,
    // so a full cycle never fits.
    narrow.Temp_storage = static_cast<int>(creat->Exter_Material.size()) - 1;
    creat->Up_Room_Level(narrow);
    std::vector<std::string> errors;
    // The listener writes to the local errors vector by reference, so it has to be removed before
    // the test returns.
    const int listener = platform::add_log_listener([&](const std::string& message, const std::string&, platform::Log_Type type) {
        if (type == platform::Log_Type::error) errors.push_back(message);
    });
    std::vector<const Task_data*> seen;
    int empty_asks = 0;
    // 36000 frames, ten minutes at 60 frames a second. Stepping by frame catches a task in the
    // frame it appears, before the shelf changes again.
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        engine->step(platform::headless::frame_time);
        std::vector<const Task_data*> now;
        for (Task_data* task : tasks->IdleTask_pool) {
            if (task->type != Task_Type::Unload_Item) continue;
            now.push_back(task);
            // A task is judged only in the first frame it is in the pool, when the shelf should
            // have something waiting. Later the shelf may rightly be empty.
            if (std::find(seen.begin(), seen.end(), task) == seen.end() && task->Start_Room &&
                !task->Start_Room->Output_Waiting())
                ++empty_asks;
        }
        // Replaced rather than extended, so a task that leaves the pool and comes back counts as
        // new.
        seen = now;
    }
    platform::remove_log_listener(listener);
    // Shows that the narrow shelf had its effect; without the error state, the zero counts below
    // would prove little.
    EXPECT_EQ(creat->Cur_Room_state, Room_state_type::error_state);
    EXPECT_EQ(empty_asks, 0);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "卸货失败"), 0);
}

TEST_F(ColonyWork, StockRoomsAndLooseItemsComeBackFromTheSave) {
    run_game_seconds(4 * 60);
    game->Spawn_abanden_Item(game->Get_Material_data(Material_type::类金属), {0, -4.6f, 0}, 1);
    // Stock, tasks and rooms are written over the loaded archive; its other parts stay as
    // Load_Data() returned them.
    AchiveData archive = ArchiveData_manager::Instance()->Load_Data();
    stock->Write_Save(archive);
    tasks->Write_Save(archive);
    Room_Manager::Instance()->Write_Save(archive);
    archive.Had_Shop_AchiData = true;
    ArchiveData_manager::Instance()->Save_Data(archive);
    // No time passes between the save and these readings, so they describe what was written.
    const auto saved_stock = stock->Had_Material_Count;
    const size_t loose = tasks->All_Abanden_Item.size();
    const float vegetable_progress = creat->verage_Porcess;
    const size_t shelf = creat->storage->Material_list.size();

    boot();
    SetUp_Pointers();
    for (const auto& [item, count] : saved_stock) {
        SCOPED_TRACE(enum_name(item.material_Type));
        EXPECT_EQ(stock->Count_Of(item), count);
    }
    EXPECT_EQ(tasks->All_Abanden_Item.size(), loose);
    EXPECT_FLOAT_EQ(creat->verage_Porcess, vegetable_progress);
    EXPECT_EQ(creat->storage->Material_list.size(), shelf);
    size_t take_tasks = 0;
    // Both pools are counted, so a task that a cat has already started on during boot() is not
    // missed.
    for (const Task_List* pool : {&tasks->IdleTask_pool, &tasks->RunTask_pool})
        for (Task_data* task : *pool) take_tasks += task->type == Task_Type::Take_Item ? 1 : 0;
    EXPECT_EQ(take_tasks, loose) << "every loose item is asked for again";
}

}  // namespace
