#pragma once
// The ships of the star map, read once from assets/Data/Ship_Troop_Table.json:
// the ordinary and special ships that fly the map, the event ship's template, and
// the map they fly on. Rows describe a ship; each Ship_Control points at its row.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Enemy_Type.h"
#include "platform/math.h"
#include "core/Ship_types.h"

class Json_Reader;
struct Enemy_Data_Table;

struct ship_Troop {
    int32_t Ship_Id = 0;
    float Sleep_Time = 0;
    platform::Vec2 Start_Point_1;  // event ship: (min, max) of the start point's x
    platform::Vec2 Start_Point;    // event ship: (min, max) of the start point's y
    platform::Vec2 End_Point_1;
    platform::Vec2 End_Point;
    float Speed = 1;
    float Respawn_Time = 0;
    int32_t Ship_Size = 0;  // threat level 0..2
    int32_t Diadamag_count = 0;
    bool Is_spaciel_ship = false;
    ship_Type Ship_type = ship_Type::普通;
    float Battale_Time = 0;
    // Kinds outside the enumeration are kept as read, for the check against the enemy table.
    std::vector<Enemy_Type> enemy_Types;
};

struct Ship_Troop_Table {
    static constexpr const char* file_name = "Ship_Troop_Table.json";
    static constexpr int ship_size_count = 3;
    // Map units a second: past this a ship crosses the whole map within a frame or two.
    static constexpr float max_speed = 100;
    // Seconds of a ship's sleep or respawn; an ordinary ship waits at least a second.
    static constexpr float max_wait = 86400;

    // The map the ships fly on, and our ship on a new game.
    platform::Vec2 Map_size{1000, 1000};
    float player_speed = 5;
    platform::Vec2 Player_start{500, 500};

    std::vector<ship_Troop> ship_Troops;
    std::vector<ship_Troop> Event_ship;

    // The first row with the id, or none.
    const ship_Troop* Find_Ship(int32_t id) const;
};

// Positive speeds and battle times, threat levels 0..2, unique ids, routes inside
// the map, event ranges that are (min, max) pairs, and an event template whose id
// names a row of ship_Troops so a battle against it has data.
void read_table(const Json_Reader& root, Ship_Troop_Table& table);
// Every enemy a ship brings must be a kind of the enemy table.
void check_ship_enemies(const Ship_Troop_Table& ships, const Enemy_Data_Table& enemies,
                        std::vector<std::string>& problems);
