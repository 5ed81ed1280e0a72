// The bridge in the real colony: work priorities and the troop from the cat list,
// flying on fuel hauled from storage, a chase that asks to attack, and a flight
// that survives a save and a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/room_art.h"
#include "battle/Battale_Manager.h"
#include "colony/Cat_Control.h"
#include "colony/Storage_Manager.h"
#include "colony/Task_Manager.h"
#include "core/ArchiveData_manager.h"
#include "game/Game_Save.h"
#include "platform/camera.h"
#include "platform/render/sprite_renderer.h"
#include "game/Game_Manager.h"
#include "game/Autoplay.h"
#include "game/Autoplay_Command.h"
#include "game/Outcome_Presser.h"
#include "core/Egg_Base.h"
#include "genetics/Cat_Modle.h"
#include "starmap/Command_Panel.h"
#include "starmap/Command_Room.h"
#include "starmap/Map_Manager.h"
#include "starmap/Troop_Panel.h"
#include "support/Game_Scene_Fixture.h"
#include "ui/Cat_Portrait.h"
#include "ui/Gene_List_panel.h"
#include "ui/Scroll_Hide.h"
#include "ui/Notice_Board.h"
#include "ui/UI_Manager.h"

namespace {

class Command_Flight : public Game_Scene_Fixture {
protected:
    void SetUp() override {
        Game_Scene_Fixture::SetUp();
        boot();
        game = Game_Manager::Instance();
        map = Map_Manager::Instance();
        ASSERT_NE(map, nullptr);
        panel = UI_Manager::Instance()->Get_panel<Command_Panel>(Panel_name::Command);
        ASSERT_NE(panel, nullptr);
        room = panel->room;
        ASSERT_NE(room, nullptr);
    }
    void Stock_Crude(int count) {
        Storage_Manager::Instance()->Set_New_Material(game->Get_Material_data(Material_type::初级燃料), count);
    }
    bool Fuel_Requested() const {
        const auto is_fuel = [this](const Task_data* task) {
            return task->type == Task_Type::Load_Item && task->Target_Room == room &&
                   task->material_data.material_Type == Material_type::初级燃料;
        };
        auto* tasks = Task_Manager::Instance();
        for (const Task_List* pool : {&tasks->IdleTask_pool, &tasks->RunTask_pool})
            for (const Task_data* task : *pool)
                if (is_fuel(task)) return true;
        return false;
    }
    // Our ship 30 units behind a ship that is flying, and a chase after it.
    Ship_Control& Chase_From(float distance) {
        Ship_Control& ship = *map->Ship_list.front();
        ship.Cur_state = Ship_State::Fly;
        map->Cur_point = ship.Cur_point - ship.Cur_Direct * distance;
        engine->step(platform::headless::frame_time);  // the radar picks it up
        EXPECT_TRUE(ship.On_show);
        EXPECT_TRUE(panel->ConFirm_Track_Ship(&ship));
        return ship;
    }
    template <class F>
    bool run_until(F condition, double max_seconds) {
        for (double t = 0; t < max_seconds; t += platform::headless::frame_time) {
            if (condition()) return true;
            engine->step(platform::headless::frame_time);
        }
        return condition();
    }
    // The row of the i-th listed cat, scrolled into sight on the open troop page as a
    // player would: only the rows in sight exist.
    Troop_Selecton_item& Row(int i) {
        Troop_Panel& troop = *panel->troop_panle;
        if (!panel->Is_Open() || !panel->troop_page->active_self()) {
            UI_Manager::Instance()->Btn_Open_panel("Command");
            panel->swich_panel(0);
        }
        const int hidden = static_cast<int>(troop.Roster().size()) - Scroll_Hide::shown_rows;
        if (hidden > 0)
            troop.scroll_control->bar->set_value(1 - static_cast<float>(std::min(i, hidden)) / static_cast<float>(hidden));
        engine->step(platform::headless::frame_time);
        Troop_Selecton_item* row = troop.Row_Of(troop.Roster().at(static_cast<size_t>(i)).get());
        EXPECT_NE(row, nullptr) << "row " << i << " scrolled into sight";
        return *row;
    }
    int Roster_Place(const Cat_Control* cat) const {
        const auto& roster = panel->troop_panle->Roster();
        for (size_t i = 0; i < roster.size(); ++i)
            if (roster[i].address() == cat) return static_cast<int>(i);
        return -1;
    }

    // Fifteen minutes of a heading flight from 77 % with 60 crude fuel in storage: the
    // lowest the tank fell, and the fuel left in storage.
    struct Long_Flight {
        float lowest = 0;
        int crude_left = 0;
    };

    // `haulers` cats haul (the others only work the rooms), and `backlog` loose items at
    // the door wait for them before the flight asks for its first fuel.
    Long_Flight Fly_A_Long_Heading(size_t haulers, int backlog) {
        Long_Flight result;
        Stock_Crude(60);
        for (size_t i = haulers; i < game->All_Cat.size(); ++i) game->All_Cat[i]->Set_Work_Priority(Work_Type::搬运, 0);
        for (int i = 0; i < backlog; ++i)
            game->Spawn_abanden_Item(game->Get_Material_data(Material_type::像菜的东西), game->Ship_door->position(), 1);
        room->Cur_Oil_Value = 77;
        panel->Click_Leda_Action({0, 100});
        panel->Set_Direct();
        result.lowest = room->Cur_Oil_Value;
        for (int second = 0; second < 15 * 60; ++second) {
            run_game_seconds(1);
            result.lowest = std::min(result.lowest, room->Cur_Oil_Value);
            if (room->flight.Cur_Fly_Type != Fly_Type::Direct) {
                ADD_FAILURE() << "stranded after " << second << " s";
                break;
            }
        }
        result.crude_left = Storage_Manager::Instance()->Get_Material_Count(Material_type::初级燃料);
        return result;
    }

    Game_Manager* game = nullptr;
    Map_Manager* map = nullptr;
    Command_Panel* panel = nullptr;
    Command_Room* room = nullptr;
};

}  // namespace

TEST_F(Command_Flight, TwentySecondsOfFlightBurnTheLevelRateAndAskForCrudeFuel) {
    Stock_Crude(3);
    const float rate = room->Oil_Consumer;
    ASSERT_GT(rate, 0);
    panel->Click_Leda_Action({100, 0});
    panel->Set_Direct();
    const platform::Vec2 start = map->Cur_point;
    run_game_seconds(19.9);
    EXPECT_FALSE(room->need_load_task) << "the tank still misses less than 20";
    run_game_seconds(0.1);
    EXPECT_NEAR(room->Cur_Oil_Value, 100 - 20 * rate, 0.1f);
    EXPECT_GT(map->Cur_point.x, start.x + 100);  // player_speed 6 over 20 s
    run_game_seconds(0.1);
    EXPECT_TRUE(room->need_load_task);
    EXPECT_TRUE(Fuel_Requested());
    // One delivery fits beside the tank: no more is asked for until it would not spill.
    EXPECT_EQ(room->Oil_On_Way, Command_Room::crude_fill);

    // Deliveries dropped on the way free their requests, and the room asks again.
    for (float on_way = room->Oil_On_Way; on_way > 0; on_way -= Command_Room::crude_fill)
        room->Cancel_Number_Count(game->Get_Material_data(Material_type::初级燃料));
    EXPECT_FALSE(room->need_load_task);
    EXPECT_EQ(room->Oil_On_Way, 0);
    run_game_seconds(0.1);
    EXPECT_TRUE(room->need_load_task);

    // The hauler brings it: the tank fills by 30.
    const float before = room->Cur_Oil_Value;
    ASSERT_TRUE(run_until([&] { return room->Cur_Oil_Value > before + 20; }, 90));
}

// A tank of 100 lasts 100 s at 1 %/s; a haul through the colony can take minutes.
TEST_F(Command_Flight, ALongHeadingFlightNeverRunsDryWhileStorageHoldsFuel) {
    const Long_Flight flight = Fly_A_Long_Heading(game->All_Cat.size(), 0);
    EXPECT_GT(flight.lowest, 10) << "the tank ran low with fuel in storage";
    // 900 s at 1 %/s from 77 %: about 28 deliveries of 30. Deliveries that spill
    // over a full tank would empty the stock faster.
    EXPECT_GE(flight.crude_left, 60 - 33);
}

// Two cats only work the rooms and the other three have forty items to carry: the
// fuel goes ahead of them, and a cat at work or on its way to an ordinary pick-up
// leaves it for the fuel when no cat is idle.
TEST_F(Command_Flight, ALongHeadingFlightNeverRunsDryWithMostCatsBusy) {
    const Long_Flight flight = Fly_A_Long_Heading(3, 40);
    EXPECT_GT(flight.lowest, 10) << "the tank ran low with fuel in storage";
    EXPECT_GT(flight.crude_left, 0);
}

// A delivery with the ship at rest shows at once on the gauge.
TEST_F(Command_Flight, TheGaugeFollowsADeliveryWhileStopped) {
    Stock_Crude(1);
    room->Cur_Oil_Value = 0;
    panel->Update_Oil();
    ASSERT_EQ(panel->Cur_Oil_Value->text, "0%");
    room->Load_Oil();
    ASSERT_TRUE(room->need_load_task);
    ASSERT_TRUE(run_until([&] { return room->Cur_Oil_Value > 0; }, 120));
    EXPECT_EQ(panel->Cur_Oil_Value->text, "30%");
    EXPECT_FLOAT_EQ(panel->oil_Fill_image->fill_amount(), 0.3f);
}

// The bridge's lamp in its bay follows the room: lit while the ship flies or fuel is
// on its way, dark at rest.
TEST_F(Command_Flight, TheLampShowsWorkWhileFlyingOrRefuelling) {
    const platform::Game_Object* lamp = nullptr;
    for (const platform::Game_Object* child : room->object().children())
        if (child->name == "state_lamp") lamp = child;
    ASSERT_NE(lamp, nullptr);
    auto& sprites = engine->sprites();
    const auto lit = [&](Room_state_type state) {
        return room->Cur_Room_state == state &&
               lamp->get<platform::Sprite_Renderer>()->sprite == art::room_lamp(sprites, state);
    };
    run_game_seconds(0.1);
    EXPECT_TRUE(lit(Room_state_type::stop_state));
    panel->Click_Leda_Action({100, 0});
    panel->Set_Direct();
    run_game_seconds(1);
    EXPECT_TRUE(lit(Room_state_type::work_state));
    panel->Cancle_Cur_Fly();
    run_game_seconds(0.1);
    EXPECT_TRUE(lit(Room_state_type::stop_state));

    // At rest, a fuel request still out keeps the room at work until it is delivered.
    Stock_Crude(1);
    room->Cur_Oil_Value = 50;
    room->Load_Oil();
    run_game_seconds(0.1);
    EXPECT_TRUE(lit(Room_state_type::work_state));
    ASSERT_TRUE(run_until([&] { return room->Cur_Oil_Value > 70; }, 90));
    run_game_seconds(0.1);
    EXPECT_TRUE(lit(Room_state_type::stop_state));
    EXPECT_NEAR(room->Cur_Oil_Value, 80, 0.01f) << "no fuel is burnt at rest";
}

TEST_F(Command_Flight, AnEmptyTankCancelsTheFlightAndRefusesNewOrders) {
    room->Cur_Oil_Value = 0.3f;
    panel->Click_Leda_Action({0, 80});
    panel->Set_Direct();
    ASSERT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Direct);
    run_game_seconds(1);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    EXPECT_EQ(map->Cur_Direct, (platform::Vec2{}));
    const platform::Vec2 stopped = map->Cur_point;
    panel->Set_Direct();
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    EXPECT_NE(Notice_Board::Instance()->Current().find("燃料耗尽"), std::string::npos) << "refused on screen too";
    run_game_seconds(1);
    EXPECT_EQ(map->Cur_point, stopped);
}

// The buttons under the radar: a heading needs a spot chosen first, and the stop
// button ends a heading flight, which otherwise runs until the tank is dry.
TEST_F(Command_Flight, TheOrderButtonsSayWhyTheyRefuseAndStopEndsAHeadingFlight) {
    const auto notice = [] { return Notice_Board::Instance()->Current(); };
    panel->Fly_To_Marker(false);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    EXPECT_NE(notice().find("雷达"), std::string::npos);
    panel->Stop_Flight();
    run_game_seconds(Notice_Board::shown_seconds * 2 + 0.5);
    panel->Stop_Flight();
    EXPECT_NE(notice().find("没有在航行"), std::string::npos);

    panel->Click_Leda_Action({60, 0});
    panel->Fly_To_Marker(false);
    ASSERT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Direct);
    run_game_seconds(2);
    panel->Stop_Flight();
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    const platform::Vec2 stopped = map->Cur_point;
    run_game_seconds(1);
    EXPECT_EQ(map->Cur_point, stopped);
}

// A chased ship that leaves the radar ends the chase, and the player reads why.
TEST_F(Command_Flight, AChaseWhoseTargetLeavesTheRadarSaysSo) {
    Ship_Control& ship = Chase_From(30);
    ASSERT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Trace);
    ship.Cur_point = map->Cur_point + platform::Vec2{panel->Ship_Exit_Range + 20, 0};
    run_game_seconds(0.1);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    EXPECT_NE(Notice_Board::Instance()->Current().find("离开了雷达范围"), std::string::npos);
}

TEST_F(Command_Flight, APointFlightEndsOnTimeAndSurvivesAStandstill) {
    // 30 units at speed 6: 5 s.
    panel->Click_Leda_Action({30 * panel->Leda_Range_precent, 0});
    panel->Set_Point();
    EXPECT_NEAR(room->flight.Cur_To_Point_time, 5, 0.01f);
    map->Change_Speed_Mult(-1);  // the ship stands still: no division by zero
    run_game_seconds(2);
    EXPECT_TRUE(std::isfinite(room->flight.Cur_To_Point_time));
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Point);
    map->Change_Speed_Mult(1);
    EXPECT_NEAR(room->flight.Cur_To_Point_time, 5, 0.01f);
    run_game_seconds(5.2);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    EXPECT_NEAR(map->Cur_point.x, 530, 0.5f);
}

TEST_F(Command_Flight, AChaseStopsTheColonyAndAsksOnlyWithATroop) {
    Chase_From(30);
    ASSERT_TRUE(run_until([&] { return panel->confirm_open; }, 20));
    EXPECT_TRUE(game->game_stop);
    EXPECT_NEAR(panel->trace_slider->fill_amount(), 1, 0.05f);
    // Nobody is marked for battle: no attack is offered, and confirming does nothing.
    EXPECT_FALSE(panel->had_attacker_part->active_self());
    EXPECT_TRUE(panel->not_attacker_part->active_self());
    panel->Confirm_Attack_Ship();
    EXPECT_TRUE(panel->confirm_open);
    // Refusing resumes the colony with the flight stopped.
    panel->Close_Attack_ship_panel();
    EXPECT_FALSE(game->game_stop);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    const double clock = game->Cur_Game_time;
    run_game_seconds(1);
    EXPECT_GT(game->Cur_Game_time, clock);
}

TEST_F(Command_Flight, AConfirmedAttackEntersTheBattleAndTheReturnResumesTheColony) {
    Row(0).work_Priority_Btns.front().Click_Battale_btn();
    ASSERT_TRUE(game->All_Cat.front()->On_Battle_Cat);
    Chase_From(5);  // already within reach: the slider reads full, nothing divides by zero
    run_game_seconds(0.1);
    ASSERT_TRUE(panel->confirm_open);
    EXPECT_FLOAT_EQ(panel->trace_slider->fill_amount(), 1);
    EXPECT_TRUE(panel->had_attacker_part->active_self());
    Ship_Control* chased = room->flight.Cur_Track_Ship;
    ASSERT_NE(chased, nullptr);
    panel->Confirm_Attack_Ship();
    auto* director = Battale_Manager::Instance();
    engine->scene().create("Outcome_Presser").add<Outcome_Presser>();
    EXPECT_TRUE(game->game_stop);
    EXPECT_NE(director->phase, Battle_Phase::colony);
    EXPECT_EQ(director->Cur_Battale_Ship, chased->Data->Ship_Id);
    EXPECT_TRUE(chased->Had_Attack);
    EXPECT_FALSE(panel->Confirm_Attack_panel->active_self());
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
    ASSERT_TRUE(run_until([&] { return director->phase == Battle_Phase::colony; }, 200));
    EXPECT_FALSE(game->game_stop);
}

TEST_F(Command_Flight, PriorityButtonsCycleAndStopWorkAtOnce) {
    Work_priority_btn& hauling = Row(0).work_Priority_Btns[1];
    ASSERT_EQ(hauling.work_type, Work_Type::搬运);
    Cat_Control& cat = *game->All_Cat.front();
    const int start = cat.Get_Work_Priority(Work_Type::搬运);
    for (int i = 0; i < 4; ++i) hauling.Click_Btn();
    EXPECT_EQ(hauling.Cur_Level, start);
    EXPECT_EQ(cat.Get_Work_Priority(Work_Type::搬运), start);
    EXPECT_EQ(hauling.Priority_text->text, std::to_string(start));

    // A cat hauling when its hauling goes to 0 drops the work at once.
    Stock_Crude(2);
    room->Cur_Oil_Value = 50;
    room->Load_Oil();
    ASSERT_TRUE(run_until([&] {
        for (Cat_Control* c : game->All_Cat)
            if (c->Cur_work_type == Work_Type::搬运) return true;
        return false;
    }, 30));
    Cat_Control* hauler = nullptr;
    for (Cat_Control* c : game->All_Cat)
        if (c->Cur_work_type == Work_Type::搬运) hauler = c;
    Work_priority_btn& button = Row(Roster_Place(hauler)).work_Priority_Btns[1];
    while (button.Cur_Level != 0) button.Click_Btn();
    EXPECT_EQ(hauler->Cur_work_type, Work_Type::Null);
    EXPECT_EQ(hauler->Cur_State, Cat_State_type::Idle);
}

TEST_F(Command_Flight, TheLastCatAtHomeCannotJoinTheTroop) {
    const int cats = static_cast<int>(game->All_Cat.size());
    // With a single cat, the first click would already be refused and the last check would have
    // nobody to take out.
    ASSERT_GE(cats, 2);
    // With four cats, rows 0 to 2 join and row 3 is refused, as it would leave nobody at home.
    for (int i = 0; i < cats; ++i) Row(i).work_Priority_Btns.front().Click_Battale_btn();
    int home = 0;
    for (Cat_Control* cat : game->All_Cat) home += cat->On_Battle_Cat ? 0 : 1;
    EXPECT_EQ(home, 1);
    EXPECT_EQ(Row(cats - 1).work_Priority_Btns.front().Priority_text->text, "否");
    // Taking a cat out always works.
    Row(0).work_Priority_Btns.front().Click_Battale_btn();
    EXPECT_FALSE(game->All_Cat.front()->On_Battle_Cat);
}

// The card's place and the radar's icons are written only when they change: in
// flight they still read where the ships are, frame after frame.
TEST_F(Command_Flight, TheCardAndTheRadarFollowAFlight) {
    Stock_Crude(3);
    map->Spawn_Event_Ship();
    panel->Open_panel();
    panel->Click_Leda_Action({100, 0});
    panel->Set_Direct();
    for (int second = 0; second < 3; ++second) {
        run_game_seconds(1);
        const std::string where = "[" + std::to_string(static_cast<int>(map->Cur_point.x)) + "," +
                                  std::to_string(static_cast<int>(map->Cur_point.y)) + "]";
        EXPECT_EQ(panel->ship_part.Ship_Point->text, where) << second;
        for (const Mini_Map_Icon& entry : panel->enemy_ship_list) {
            if (entry.ship->Cur_state == Ship_State::Sleep || entry.ship->Cur_state == Ship_State::Respawn) continue;
            const platform::Vec2 up = entry.ship->Cur_point * panel->map_size_precent;
            ASSERT_NE(entry.place, nullptr);
            EXPECT_EQ(entry.place->offset, (platform::Vec2{up.x, -up.y})) << second;
        }
    }
}

TEST_F(Command_Flight, RemovedShipsTakeOnlyTheirOwnMiniMapIcons) {
    map->Spawn_Event_Ship();
    map->Spawn_Event_Ship();
    const size_t icons = panel->enemy_ship_list.size();
    // Icons and ships are two lists in the same order; the final loop relies on that too.
    ASSERT_EQ(icons, map->Ship_list.size());
    // Both pointers are taken before the first removal, so the second doesn't depend on how the
    // list has shifted.
    Ship_Control* first = map->Ship_list.front().get();
    Ship_Control* second = map->Ship_list[1].get();
    map->Remove_Ship(first);
    map->Remove_Ship(second);  // both in one frame: they leave on two frames
    // The icons go at once, inside Remove_Ship(), while the ships themselves leave the list over
    // the next frames.
    EXPECT_EQ(panel->enemy_ship_list.size(), icons - 2);
    run_game_seconds(0.1);
    EXPECT_EQ(map->Ship_list.size(), icons - 2);
    // Checked pair by pair, as an equal count could still hide that another ship's icon was taken.
    for (size_t i = 0; i < map->Ship_list.size(); ++i) EXPECT_EQ(panel->enemy_ship_list[i].ship, map->Ship_list[i].get());
}

TEST_F(Command_Flight, AFlightAndTheShipsSurviveASaveAndReload) {
    map->Spawn_Event_Ship();
    panel->Click_Leda_Action({0, 100});
    panel->Set_Direct();
    run_game_seconds(12);
    const platform::Vec2 player = map->Cur_point;
    std::vector<Ship_Data> ships;
    for (const auto& ship : map->Ship_list) ships.push_back(ship->Get_AchiData());
    const float fuel = room->Cur_Oil_Value;
    Save_Game_Data(*ArchiveData_manager::Instance());

    boot();
    map = Map_Manager::Instance();
    panel = UI_Manager::Instance()->Get_panel<Command_Panel>(Panel_name::Command);
    room = panel->room;
    ASSERT_EQ(map->Ship_list.size(), ships.size());
    EXPECT_EQ(map->Ship_list.back()->Data->Ship_Id, ships.back().ship_id);
    EXPECT_EQ(map->Ship_list.back()->Data, &map->ship_table->Event_ship.front());
    EXPECT_NEAR(room->Cur_Oil_Value, fuel, 0.1f);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Direct);
    EXPECT_NEAR(map->Cur_Direct.y, 1, 1e-5f);
    // One frame of the new run has passed: compare within a frame's flight.
    EXPECT_NEAR(map->Cur_point.x, player.x, 0.2f);
    EXPECT_NEAR(map->Cur_point.y, player.y, 0.2f);
    for (size_t i = 0; i < ships.size(); ++i) {
        EXPECT_NEAR(map->Ship_list[i]->Cur_point.x, ships[i].Cur_point.x, 0.2f) << i;
        EXPECT_EQ(map->Ship_list[i]->On_Back, ships[i].onback) << i;
    }
    run_game_seconds(1);
    EXPECT_GT(map->Cur_point.y, player.y + 4);
}

TEST_F(Command_Flight, AChaseComesBackFromTheSaveWithItsShipOnTheRadar) {
    Ship_Control* ship = map->Ship_list.front().get();
    ship->Cur_state = Ship_State::Fly;
    ship->Cur_point = map->Cur_point + platform::Vec2{40, 0};
    ASSERT_TRUE(panel->ConFirm_Track_Ship(ship));
    const int32_t id = ship->Data->Ship_Id;
    Save_Game_Data(*ArchiveData_manager::Instance());

    boot();
    map = Map_Manager::Instance();
    panel = UI_Manager::Instance()->Get_panel<Command_Panel>(Panel_name::Command);
    room = panel->room;
    ASSERT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Trace);
    ASSERT_NE(room->flight.Cur_Track_Ship, nullptr);
    EXPECT_EQ(room->flight.Cur_Track_Ship->Data->Ship_Id, id);
    EXPECT_TRUE(room->flight.Cur_Track_Ship->On_show) << "the chased ship is on the radar";
    EXPECT_EQ(panel->ship_part.Cur_ship, room->flight.Cur_Track_Ship) << "and on the ship card";
}

TEST_F(Command_Flight, TheStandInPlayerFliesASlowSquarePatrol) {
    Stock_Crude(4);
    Autoplay_Command patrol;
    const platform::Vec2 start = map->Cur_point;
    float farthest = 0;
    // Four sides of 10 s each with 20 s rests between them: the fifth would start at 120 s.
    for (int frame = 0; frame < 60 * 110; ++frame) {
        // The patrol steps before the engine, so an order it gives takes effect in the same frame.
        patrol.Step(platform::headless::frame_time);
        engine->step(platform::headless::frame_time);
        farthest = std::max(farthest, (map->Cur_point - start).length());
    }
    EXPECT_EQ(patrol.Legs_Flown(), 4);
    // A side is 6 * 10 = 60 units and the diagonal about 85, so more than 80 is reached only by
    // flying two sides at a right angle.
    EXPECT_GT(farthest, 80);  // the far corner of the square
    // Back within a unit of the start, which shows that the four sides close.
    EXPECT_NEAR(map->Cur_point.x, start.x, 1);
    EXPECT_NEAR(map->Cur_point.y, start.y, 1);
    EXPECT_LT(room->Cur_Oil_Value, 100);
}

TEST_F(Command_Flight, TroopRowsScrollFourAtATimeAndFollowTheRoster) {
    Troop_Panel& troop = *panel->troop_panle;
    while (static_cast<int>(troop.Roster().size()) < 8) game->Spawn_New_Cat(game->Ship_door->position(), Egg_Base{}, 1);
    EXPECT_EQ(troop.troop_Selecton_Items.size(), 4u) << "rows are built for the places in sight only";
    UI_Manager::Instance()->Btn_Open_panel("Command");
    panel->swich_panel(0);
    // The roster places of the cats the rows show, top to bottom.
    const auto shown = [&] {
        std::vector<int> rows;
        for (const auto& item : troop.troop_Selecton_Items)
            if (item->row->active_self()) rows.push_back(Roster_Place(item->Cur_Cat.get()));
        return rows;
    };
    const auto scroll_to = [&](float value) {
        troop.scroll_control->bar->set_value(value);
        engine->step(platform::headless::frame_time);
    };
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
    scroll_to(0);
    EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
    // A row follows its cat's pictures and priorities as it takes another cat.
    const Cat_Control& fifth = *troop.Roster()[4].get();
    const Troop_Selecton_item& top = *troop.troop_Selecton_Items.front();
    EXPECT_EQ(top.Cat_Name->text, fifth.Data.Get_Cat_Name());
    EXPECT_EQ(top.portrait->Look(), fifth.Skin_Modle->Cur_Cat_package);
    EXPECT_EQ(top.work_Priority_Btns[1].Cur_Level, fifth.Get_Work_Priority(Work_Type::搬运));
    scroll_to(0.55f);  // the bar snaps to its stop at 0.5: two rows down
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5}));

    // The selection stays with its cat, wherever the cat scrolls.
    troop.Select(troop.troop_Selecton_Items[1].get());  // the fourth cat
    scroll_to(0.25f);
    EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(troop.troop_Selecton_Items.front()->On_Selecton);
    EXPECT_FALSE(troop.troop_Selecton_Items[1]->On_Selecton);
    EXPECT_EQ(troop.Selected_Cat(), troop.Roster()[3].get());

    // At the bottom a cat leaving pulls the rest up: still four rows, none past the end.
    scroll_to(0);
    troop.Remove_Cat(game->All_Cat.front());
    EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6}));
    // One notch of the wheel moves the list one row.
    engine->input().scroll(1);
    engine->step(platform::headless::frame_time);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5}));
}

// A row's portrait draws the cat's own look, and follows a change of it.
TEST_F(Command_Flight, TroopRowsShowEachCatsLook) {
    Troop_Selecton_item& row = Row(0);
    Cat_Modle& model = *row.Cur_Cat.get()->Skin_Modle;
    EXPECT_EQ(row.portrait->Look(), model.Cur_Cat_package);
    const Cat_Portrait::Part_Images& body = row.portrait->parts[Cat_Portrait::body];
    EXPECT_EQ(body.fill->sprite, model.Body_part.Color_sprite->sprite);
    EXPECT_EQ(body.fill->color, model.Cur_Cat_package.Cat_color);

    Cat_Darw_Package look = model.Cur_Cat_package;
    look.Cat_color = {0.9f, 0.3f, 0.1f, 1};
    model.Change_Color(&look);
    panel->Update_Cat_info();
    EXPECT_EQ(body.fill->color, look.Cat_color);
}

TEST_F(Command_Flight, PointingAtATroopRowShowsItsGenesAndSelectingPinsThem) {
    Troop_Panel& troop = *panel->troop_panle;
    Gene_List_panel& genes = *troop.gene_list_panel;
    UI_Manager::Instance()->Btn_Open_panel("Command");
    panel->swich_panel(0);
    engine->step(platform::headless::frame_time);
    const auto* canvas = engine->scene().find<platform::Canvas>();
    const auto point_at = [&](platform::Vec2 reference) {
        engine->input().move_pointer(canvas->to_window(reference));
        engine->step(platform::headless::frame_time);
    };
    Troop_Selecton_item& row = Row(1);
    Cat_Control& cat = *row.Cur_Cat.get();
    ASSERT_FALSE(cat.gene_Datas.empty());
    const platform::Vec2 centre = row.row->get<platform::Rect_Transform>()->rect().center();
    point_at(centre);
    ASSERT_TRUE(genes.Is_Open());
    EXPECT_EQ(genes.Cat_name->text, cat.Data.Get_Cat_Name());
    int chips = 0;
    for (const Gene_Item_show* chip : genes.gene_Item_Shows) chips += chip->object().active_self() ? 1 : 0;
    EXPECT_EQ(chips, static_cast<int>(cat.gene_Datas.size()));
    point_at({5, 5});
    EXPECT_FALSE(genes.Is_Open());

    point_at(centre);
    troop.Select(&row);
    point_at({5, 5});
    EXPECT_TRUE(genes.Is_Open()) << "a selected row keeps its genes shown";
    // Leaving the page takes the pinned pop-up with it.
    panel->swich_panel(1);
    EXPECT_FALSE(genes.Is_Open());
}

// What a player does on the bridge, pressing the panel's own buttons: production
// goes to one cat only, one cat joins the troop, the ship flies out, a ship on the
// radar is picked and chased, and the attack is asked for and confirmed.
TEST_F(Command_Flight, APlayerSessionFromPrioritiesToTheAttack) {
    // The player taps the bridge in its bay.
    auto* camera = engine->scene().find<platform::Camera>();
    engine->input().move_pointer(camera->world_to_screen(room->object().position().xy()));
    engine->input().press_pointer();
    engine->step(platform::headless::frame_time);
    engine->input().release_pointer();
    engine->step(platform::headless::frame_time);
    ASSERT_TRUE(panel->Is_Open());
    panel->troop_btn->object().get<platform::Button>()->click();
    ASSERT_TRUE(panel->troop_page->active_self());
    const int cats = static_cast<int>(game->All_Cat.size());
    Cat_Control* worker = game->All_Cat.back();
    for (int i = 0; i < cats - 1; ++i) {
        Work_priority_btn& production = Row(i).work_Priority_Btns[2];
        ASSERT_EQ(production.work_type, Work_Type::生产);
        for (int tap = 0; tap < 4 && production.Cur_Level != 0; ++tap) production.button->click();
        ASSERT_EQ(production.Cur_Level, 0) << "row " << i;
    }
    Row(0).work_Priority_Btns.front().button->click();
    ASSERT_TRUE(game->All_Cat.front()->On_Battle_Cat);

    bool worker_produced = false, others_produced = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine->step(platform::headless::frame_time);
        for (Cat_Control* cat : game->All_Cat)
            if (cat->Cur_work_type == Work_Type::生产) (cat == worker ? worker_produced : others_produced) = true;
    }
    EXPECT_TRUE(worker_produced);
    EXPECT_FALSE(others_produced);

    // Out towards the first ship's route, until the radar shows it.
    panel->ship_btn->object().get<platform::Button>()->click();
    Ship_Control& target = *map->Ship_list.front();
    const platform::Vec2 towards = Direction_Between(map->Cur_point, target.Cur_point);
    panel->Click_Leda_Action(towards * 100);
    panel->Set_Direct();
    ASSERT_TRUE(run_until([&] { return !panel->ship_Modles.empty(); }, 60));
    Ship_Modle* blip = panel->ship_Modles.front();
    blip->rect->get<platform::Button>()->click();
    ASSERT_EQ(panel->ship_part.Cur_ship, blip->control);
    panel->ship_part.Ship_Btn->click();
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Trace);
    EXPECT_EQ(panel->ship_part.ship_btn_text->text, "取消");

    ASSERT_TRUE(run_until([&] { return panel->confirm_open; }, 120));
    EXPECT_TRUE(game->game_stop);
    EXPECT_TRUE(panel->had_attacker_part->active_self());
    panel->Confirm_Attack_Ship();
    EXPECT_NE(Battale_Manager::Instance()->phase, Battle_Phase::colony);
    EXPECT_TRUE(target.Had_Attack);
    EXPECT_EQ(room->flight.Cur_Fly_Type, Fly_Type::Stop);
}

TEST_F(Command_Flight, AutoplayFliesThePatrolAmongItsDecisions) {
    auto& player = engine->scene().create("Autoplay").add<Autoplay>();
    // A chase would take over from the patrol; the battles have their own test.
    std::erase_if(player.decisions, [](const Autoplay_Decision& d) { return d.name == "battle"; });
    const platform::Vec2 start = map->Cur_point;
    run_game_seconds(12);
    EXPECT_GT((map->Cur_point - start).length(), 30);
    EXPECT_LT(room->Cur_Oil_Value, 100);
}

