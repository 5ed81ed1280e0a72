/*
 * Steps the star map once a frame: our position moves along the heading, each listed ship runs its
 * own state, and then one queued ship is destroyed. inite_Map fills Ship_list from the table and
 * lays the saved records over it. Remove_Ship only queues a ship in remove_lsit; update takes it
 * out of Ship_list after the walk.
 */
#include "starmap/Map_Manager.h"

#include <algorithm>
#include <string>

#include "core/AchiveData.h"
#include "core/EventManager.h"
#include "data/Game_Tables.h"
#include "platform/log.h"
#include "starmap/Command_Panel.h"

namespace {

Event_Listener<bool> Stop_Listener(Map_Manager* map) { return Event_Listener<bool>::of(map, &Map_Manager::Stop_Map); }

}  // namespace

// The overshoot is dropped, not carried over: on a map 1000 wide, 1003 becomes 0 and -2 becomes
// 1000, while exactly 0 or 1000 stays.
platform::Vec2 Wrap_Map_Point(platform::Vec2 point, platform::Vec2 map_size) {
    if (point.x > map_size.x) point.x = 0;
    else if (point.x < 0) point.x = map_size.x;
    if (point.y > map_size.y) point.y = 0;
    else if (point.y < 0) point.y = map_size.y;
    return point;
}

void Map_Manager::awake() {
    SigleManger_Mono<Map_Manager>::awake();
    if (object().is_destroyed()) return;
    EventManager::instatnce().AddEvent("Stop_room", Stop_Listener(this));
}

void Map_Manager::on_destroy() { EventManager::instatnce().RemoveEvent("Stop_room", Stop_Listener(this)); }

// Each ship has its own allocation, so the returned reference stays good while the vector grows.
Ship_Control& Map_Manager::Add_Ship(const ship_Troop& row) {
    auto& ship = *Ship_list.emplace_back(std::make_unique<Ship_Control>());
    ship.Inite_Ship(row);
    return ship;
}

void Map_Manager::inite_Map(const AchiveData& data) {
    if (!ship_table) ship_table = &game_tables().ships;
    Map_size = ship_table->Map_size;
    player_speed = ship_table->player_speed;
    Cur_point = ship_table->Player_start;
    // Table ships must exist before the records are read, because Find_Ship matches a record to
    // them by id; a record without a match is dropped. Event rows are left out here.
    for (const ship_Troop& row : ship_table->ship_Troops)
        if (row.Ship_type != ship_Type::事件) Add_Ship(row);
    if (data.Had_Shop_AchiData) {
        for (const Ship_Data& record : data.All_Ship_Data) {
            if (record.Ship_Type == ship_Type::事件) {
                platform::log_info("Ship_Type == ship_Type.事件");
                if (ship_table->Event_ship.empty()) continue;
                Add_Ship(ship_table->Event_ship.front()).Set_AchiData(record);
            } else if (Ship_Control* ship = Find_Ship(record.ship_id)) {
                ship->Set_AchiData(record);
            }
        }
        platform::log_info(std::to_string(Ship_list.size()));
        Cur_point = data.Cur_Ship_point;
    }
    Mult_value = 1;
}

void Map_Manager::Write_Save(AchiveData& data) const {
    data.Cur_Ship_point = Cur_point;
    for (const auto& ship : Ship_list) {
        if (ship->Is_Event_Ship()) platform::log_info(std::to_string(ship->Fly_time));
        data.All_Ship_Data.push_back(ship->Get_AchiData());
    }
    platform::log_info(std::to_string(data.All_Ship_Data.size()));
}

void Map_Manager::update() {
    if (On_stop) return;
    const float dt = time().delta_time;
    Move_Player(dt);
    for (const auto& ship : Ship_list) ship->Update_ship_state(dt);
    if (remove_lsit.empty()) return;
    Ship_Control* leaving = remove_lsit.front();
    // The pointer leaves the queue before the erase below destroys the ship. Index_Of gives the
    // list's length for a ship not found, hence the bound check.
    remove_lsit.erase(remove_lsit.begin());
    const int index = Index_Of(leaving);
    platform::log_info(std::to_string(index));
    if (index < static_cast<int>(Ship_list.size())) Ship_list.erase(Ship_list.begin() + index);
}

void Map_Manager::Move_Player(float dt) {
    const float squared = Cur_Direct.x * Cur_Direct.x + Cur_Direct.y * Cur_Direct.y;
    if (squared < 1e-10f) return;
    Cur_point = Cur_point + Cur_Direct * (Get_Player_ship_speed() * dt);
    Cur_point = Wrap_Map_Point(Cur_point, Map_size);
    if (panel) panel->Update_Ship_point();
}

void Map_Manager::Change_Speed_Mult(float mult) {
    // mult is added, not multiplied: 1 and 0.5 give 1.5. At 0 our ship stands still.
    Mult_value = std::clamp(Mult_value + mult, 0.0f, max_mult);
    if (panel) panel->Update_Player_speed();
}

float Map_Manager::Spawn_Event_Ship() {
    if (!ship_table) ship_table = &game_tables().ships;
    if (ship_table->Event_ship.empty()) return 0;
    Ship_Control& ship = Add_Ship(ship_table->Event_ship.front());
    platform::log_info("Spawn_Event_Ship");
    if (panel) panel->Add_new_ship(ship.Cur_point);
    // The time out and back plus one: 50 units at speed 5 give 2 * 50 / 5 + 1 = 21.
    return 2 * (ship.end_point - ship.Cur_point).length() / ship.Data->Speed + 1;
}

void Map_Manager::Remove_Ship(Ship_Control* ship) {
    // A ship queued twice would leave a dangling pointer in the queue after its first erase, so a
    // repeat is ignored.
    if (!ship || std::find(remove_lsit.begin(), remove_lsit.end(), ship) != remove_lsit.end()) return;
    // The panel is told while the ship is still in Ship_list, so the index is its real place.
    if (panel) panel->Remove_ship(ship, Index_Of(ship));
    remove_lsit.push_back(ship);
}

int Map_Manager::Index_Of(const Ship_Control* ship) const {
    for (size_t i = 0; i < Ship_list.size(); ++i)
        if (Ship_list[i].get() == ship) return static_cast<int>(i);
    return static_cast<int>(Ship_list.size());
}

Ship_Control* Map_Manager::Find_Ship(int32_t id) const {
    for (const auto& ship : Ship_list)
        if (ship->Data && ship->Data->Ship_Id == id) return ship.get();
    return nullptr;
}
