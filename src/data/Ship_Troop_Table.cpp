/*
 * Reads the star map's ships and checks them in two stages. read_table takes the map first, since
 * start points and routes are measured against it, then the ordinary ships, then the event ships,
 * whose first row must share an id with an ordinary one. check_ship_enemies is a separate step
 * because it needs the enemy table as well. Rows with problems are still added to the lists, so
 * the later checks can look at them too.
 */
#include "data/Ship_Troop_Table.h"

#include <set>
#include <string>

#include "core/Enemy_Type.h"
#include "data/Enemy_Data.h"
#include "data/Table_Loader.h"

namespace {

bool Inside(platform::Vec2 point, platform::Vec2 map) {
    // The edges count as inside: on a 1000 by 1000 map both (0, 0) and (1000, 1000) pass. A
    // coordinate that is not a number fails the comparisons and so lies outside.
    return point.x >= 0 && point.y >= 0 && point.x <= map.x && point.y <= map.y;
}

void Check_Inside(const Json_Reader& row, std::string_view key, platform::Vec2 point, platform::Vec2 map) {
    if (!Inside(point, map)) row.child(key).problem("must lie inside the map");
}

// An event ship's range: min first, and inside the map's extent on its axis.
void Check_Range(const Json_Reader& row, std::string_view key, platform::Vec2 range, float extent) {
    // Negating the wanted order also catches values that are not numbers. Once min <= max holds,
    // testing min against 0 and max against the extent covers the whole range: with an extent of
    // 1000, (300, 200) fails here and (200, 1200) fails on the next line.
    if (!(range.x <= range.y)) row.child(key).problem("must be (min, max) with min <= max");
    else if (range.x < 0 || range.y > extent) row.child(key).problem("must lie inside the map");
}

void Check_Positive(const Json_Reader& row, std::string_view key, float value) {
    if (!(value > 0)) row.child(key).problem("must be above 0");
}

void Check_Non_Negative(const Json_Reader& row, std::string_view key, float value) {
    if (!(value >= 0)) row.child(key).problem("must not be negative");
}

// Takes the field itself rather than a row and a key, because it serves both a ship's Speed and
// the table's own player_speed.
void Check_Speed(const Json_Reader& field, float value) {
    if (!(value > 0 && value <= Ship_Troop_Table::max_speed))
        field.problem("must be above 0 and at most " + std::to_string(static_cast<int>(Ship_Troop_Table::max_speed)));
}

// An event ship appears once, on its event; an ordinary one that slept or respawned at
// once would do so every frame.
void Check_Wait(const Json_Reader& row, std::string_view key, float value, bool event_ship) {
    // A wait of 0.5 seconds therefore passes for an event ship and is refused for an ordinary one.
    const float least = event_ship ? 0.0f : 1.0f;
    if (!(value >= least && value <= Ship_Troop_Table::max_wait))
        row.child(key).problem(std::string("must be ") + (event_ship ? "0" : "1") + " to " +
                               std::to_string(static_cast<int>(Ship_Troop_Table::max_wait)) + " seconds");
}

ship_Troop Read_Row(const Json_Reader& row, const Ship_Troop_Table& table, bool event_row) {
    ship_Troop ship;
    row.child("Ship_Id").read_required(ship.Ship_Id);
    row.child("Sleep_Time").read_required(ship.Sleep_Time);
    // The two _1 points are optional here, as only event ships use them; the route checks at the
    // end look at them for those ships alone.
    row.child("Start_Point_1").read(ship.Start_Point_1);
    row.child("Start_Point").read_required(ship.Start_Point);
    row.child("End_Point_1").read(ship.End_Point_1);
    row.child("End_Point").read_required(ship.End_Point);
    row.child("Speed").read_required(ship.Speed);
    row.child("Respawn_Time").read_required(ship.Respawn_Time);
    row.child("Ship_Size").read_required(ship.Ship_Size);
    row.child("Diadamag_count").read_required(ship.Diadamag_count);
    row.child("Is_spaciel_ship").read(ship.Is_spaciel_ship);
    row.child("Ship_type").read_required(ship.Ship_type);
    row.child("Battale_Time").read_required(ship.Battale_Time);
    // Read as plain integers so that a number outside the enumeration survives, and
    // check_ship_enemies can name it in its problem line.
    std::vector<int32_t> kinds;
    row.child("enemy_Types").read_required(kinds);

    if (ship.Ship_Id < 1) row.child("Ship_Id").problem("must be above 0");
    Check_Speed(row.child("Speed"), ship.Speed);
    Check_Positive(row, "Battale_Time", ship.Battale_Time);
    // Decided by the row's own type, not by the list it stands in, so an event ship listed among
    // ship_Troops gets the event rules as well.
    const bool event_ship = ship.Ship_type == ship_Type::事件;
    Check_Wait(row, "Sleep_Time", ship.Sleep_Time, event_ship);
    Check_Wait(row, "Respawn_Time", ship.Respawn_Time, event_ship);
    Check_Non_Negative(row, "Diadamag_count", static_cast<float>(ship.Diadamag_count));
    if (ship.Ship_Size < 0 || ship.Ship_Size >= Ship_Troop_Table::ship_size_count)
        row.child("Ship_Size").problem("must be 0, 1 or 2");
    if (ship.Ship_type == ship_Type::Null) row.child("Ship_type").problem("must name a kind of ship");
    if (event_row && ship.Ship_type != ship_Type::事件) row.child("Ship_type").problem("must be 3, an event ship");
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] < 0) row.child("enemy_Types").element(i).problem("must not be negative");
        else ship.enemy_Types.push_back(static_cast<Enemy_Type>(kinds[i]));
    // Tests the list as read, not the filtered one, so a list of nothing but negative kinds is not
    // also called empty.
    if (kinds.empty()) row.child("enemy_Types").problem("must name at least one enemy");

    // The same fields mean different things by type. On a map of 1000 by 500, a Start_Point of
    // (600, 400) is a spot inside it for an ordinary ship, but for an event ship it is a y range
    // whose min is above its max.
    if (ship.Ship_type == ship_Type::事件) {
        Check_Range(row, "Start_Point_1", ship.Start_Point_1, table.Map_size.x);
        Check_Range(row, "Start_Point", ship.Start_Point, table.Map_size.y);
        Check_Range(row, "End_Point_1", ship.End_Point_1, table.Map_size.x);
        Check_Range(row, "End_Point", ship.End_Point, table.Map_size.y);
    } else {
        Check_Inside(row, "Start_Point", ship.Start_Point, table.Map_size);
        Check_Inside(row, "End_Point", ship.End_Point, table.Map_size);
    }
    return ship;
}

void Read_List(const Json_Reader& list, std::string_view key, const Ship_Troop_Table& table, bool event_rows,
               std::vector<ship_Troop>& rows) {
    // Together with the prefix this makes a row read as "ship_Troops row 3 (Ship_Id 7)"; with no
    // readable id the part in brackets is left out.
    const auto label = [](const Json_Reader& element) {
        const auto id = element.child("Ship_Id").peek_integer();
        return id ? "Ship_Id " + std::to_string(*id) : std::string();
    };
    for_each_row(list, std::string(key) + " ", label,
                 [&](const Json_Reader& row, size_t) { rows.push_back(Read_Row(row, table, event_rows)); });
}

}  // namespace

const ship_Troop* Ship_Troop_Table::Find_Ship(int32_t id) const {
    // Searches the ordinary ships only, never Event_ship. The pointer leads into the vector, so it
    // holds only as long as that list is not changed.
    for (const ship_Troop& ship : ship_Troops)
        if (ship.Ship_Id == id) return &ship;
    return nullptr;
}

void read_table(const Json_Reader& root, Ship_Troop_Table& table) {
    const Json_Reader size = root.child("Map_size");
    // The rule is tested only when the read succeeded, so a missing or malformed field is not
    // reported a second time for its value.
    if (size.read_required(table.Map_size) && !(table.Map_size.x > 0 && table.Map_size.y > 0))
        size.problem("must be above 0 on both axes");
    const Json_Reader speed = root.child("player_speed");
    if (speed.read_required(table.player_speed)) Check_Speed(speed, table.player_speed);
    const Json_Reader start = root.child("Player_start");
    if (start.read_required(table.Player_start) && !Inside(table.Player_start, table.Map_size))
        start.problem("must lie inside the map");

    const Json_Reader ships = root.child("ship_Troops");
    Read_List(ships, "ship_Troops", table, false, table.ship_Troops);
    std::set<int32_t> ids;
    // An insert that adds nothing marks a repeat: with ids 4, 7, 4 the third row is reported and
    // the first keeps the id.
    for (size_t i = 0; i < table.ship_Troops.size(); ++i)
        if (!ids.insert(table.ship_Troops[i].Ship_Id).second)
            ships.element(i).child("Ship_Id").problem("already names another ship");

    const Json_Reader events = root.child("Event_ship");
    Read_List(events, "Event_ship", table, true, table.Event_ship);
    // A list that is missing or no array was already reported by Read_List, so only a real but
    // empty one is reported here.
    if (events.kind() == Json_Reader::Kind::array && table.Event_ship.empty()) events.problem("needs one row");
    if (!table.Event_ship.empty() && !table.Find_Ship(table.Event_ship.front().Ship_Id))
        events.element(0).child("Ship_Id").problem("must name a row of ship_Troops, for the battle against it");
}

void check_ship_enemies(const Ship_Troop_Table& ships, const Enemy_Data_Table& enemies,
                        std::vector<std::string>& problems) {
    const auto check = [&](const std::vector<ship_Troop>& rows, const char* list) {
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t k = 0; k < rows[i].enemy_Types.size(); ++k) {
                const auto kind = static_cast<int32_t>(rows[i].enemy_Types[k]);
                // The number must be a member of the enumeration and also have a record in the
                // enemy table; either one alone is not enough.
                if (enum_valid(Enemy_Type{}, kind) && enemies.Find(rows[i].enemy_Types[k])) continue;
                // Built by hand in the loader's style, as no Json_Reader is at hand any more. Rows
                // count from 1 but enemy positions from 0, so the first enemy of the second row is
                // row 2, enemy_Types[0].
                problems.push_back(std::string(Ship_Troop_Table::file_name) + ": " + list + " row " +
                                   std::to_string(i + 1) + " (Ship_Id " + std::to_string(rows[i].Ship_Id) +
                                   "): enemy_Types[" + std::to_string(k) + "]: " + std::to_string(kind) +
                                   " is no kind of " + Enemy_Data_Table::file_name);
            }
    };
    check(ships.ship_Troops, "ship_Troops");
    check(ships.Event_ship, "Event_ship");
}
