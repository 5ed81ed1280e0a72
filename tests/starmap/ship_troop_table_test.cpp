// The ship table: what we ship loads, and a broken row is reported by list, row and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/Enemy_Data.h"
#include "data/Table_Loader.h"
#include "data/Ship_Troop_Table.h"
#include "support/Test_Folder.h"

namespace {

// The change goes in last and starts with its own comma. It repeats a key already written, as in
// "Speed":3 followed by "Speed":0, and the cases count on the later value winning.
std::string Ship(const std::string& id, const std::string& type, const std::string& change) {
    return R"({"Ship_Id":)" + id + R"(,"Sleep_Time":5,"Start_Point":{"x":10,"y":10},"End_Point":{"x":40,"y":60},)"
           R"("Start_Point_1":{"x":10,"y":20},"End_Point_1":{"x":30,"y":40},)"
           R"("Speed":3,"Respawn_Time":60,"Ship_Size":1,"Diadamag_count":1,"Ship_type":)" +
           type + R"(,"Battale_Time":90,"enemy_Types":[0,2])" + change + "}";
}

// Row 1 is ship 1, row 2 is ship 9, and Event_ship repeats ship 9. A ship change touches only row
// 1 and an event change only the Event_ship copy, so each case breaks a single row.
std::string Table(const std::string& ship_change, const std::string& event_change = "") {
    return R"({"Map_size":{"x":100,"y":100},"player_speed":5,"Player_start":{"x":50,"y":50},"ship_Troops":[)" +
           Ship("1", "1", ship_change) + "," + Ship("9", "3", "") + R"(],"Event_ship":[)" + Ship("9", "3", event_change) +
           "]}";
}

TEST(ShipTroopTable, ShippedTableLoadsWithAnEventShipThatCanBeFought) {
    const Loaded_Table<Ship_Troop_Table> loaded = load_table<Ship_Troop_Table>();
    ASSERT_TRUE(loaded.table) << (loaded.problems.empty() ? "" : loaded.problems[0]);
    ASSERT_FALSE(loaded.table->Event_ship.empty());
    // An event ship must also have its row in ship_Troops, found by the same Ship_Id.
    EXPECT_NE(loaded.table->Find_Ship(loaded.table->Event_ship.front().Ship_Id), nullptr);
    int flying = 0;
    for (const ship_Troop& ship : loaded.table->ship_Troops) flying += ship.Ship_type != ship_Type::事件;
    EXPECT_GE(flying, 2);
}

TEST(ShipTroopTable, BrokenRowsAreReportedByRowAndField) {
    Temp_Folder folder;
    // From here on tables load from the temporary folder, until the empty path at the end of the
    // test undoes it.
    set_asset_dir(folder.path.string());
    // A file stream does not create missing folders, so Data must exist before the first write.
    std::filesystem::create_directories(folder.path / "Data");
    const struct {
        std::string ship_change, event_change, expected;
    } cases[] = {
        {R"(,"Speed":0)", "", "ship_Troops row 1 (Ship_Id 1): Speed: must be above 0"},
        {R"(,"Speed":1e9)", "", "Speed: must be above 0 and at most 100"},
        {R"(,"Respawn_Time":0)", "", "Respawn_Time: must be 1 to 86400 seconds"},
        {R"(,"Sleep_Time":0)", "", "Sleep_Time: must be 1 to 86400 seconds"},
        {R"(,"Ship_Id":0)", "", "Ship_Id: must be above 0"},
        {R"(,"Ship_Id":-1)", "", "Ship_Id: must be above 0"},
        {R"(,"Ship_Size":3)", "", "Ship_Size: must be 0, 1 or 2"},
        {R"(,"End_Point":{"x":140,"y":10})", "", "End_Point: must lie inside the map"},
        {R"(,"enemy_Types":[-1])", "", "must not be negative"},
        {R"(,"Ship_Id":9)", "", "Ship_Id: already names another ship"},
        {"", R"(,"Ship_type":1)", "Event_ship row 1 (Ship_Id 9): Ship_type: must be 3"},
        {"", R"(,"Start_Point_1":{"x":30,"y":20})", "Start_Point_1: must be (min, max)"},
        {"", R"(,"Ship_Id":5)", "Ship_Id: must name a row of ship_Troops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the loader opens the file. Each case overwrites the one before.
        std::ofstream(folder.path / "Data" / Ship_Troop_Table::file_name) << Table(c.ship_change, c.event_change);
        const Loaded_Table<Ship_Troop_Table> loaded = load_table<Ship_Troop_Table>();
        EXPECT_FALSE(loaded.table);
        bool found = false;
        // Looks for the expected text as a part of any reported line, so a case may leave out the
        // list and row, and other problems may stand beside it.
        for (const std::string& line : loaded.problems) found = found || line.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << (loaded.problems.empty() ? "no problem" : loaded.problems[0]);
    }
    std::string fast_player = Table("");
    // The 16 characters replaced are exactly "player_speed":5 with its quotes, leaving the comma
    // after it in place.
    fast_player.replace(fast_player.find("\"player_speed\":5"), 16, "\"player_speed\":1e9");
    std::ofstream(folder.path / "Data" / Ship_Troop_Table::file_name) << fast_player;
    const Loaded_Table<Ship_Troop_Table> fast = load_table<Ship_Troop_Table>();
    // A fault outside the ship lists is reported once and brings no row problems with it.
    ASSERT_EQ(fast.problems.size(), 1u);
    EXPECT_NE(fast.problems[0].find("player_speed: must be above 0 and at most 100"), std::string::npos) << fast.problems[0];
    // An event ship waits for its event, not for a timer.
    std::ofstream(folder.path / "Data" / Ship_Troop_Table::file_name) << Table("", R"(,"Respawn_Time":0,"Sleep_Time":0)");
    // The same zeros are refused in a ship_Troops row by the cases above.
    EXPECT_TRUE(load_table<Ship_Troop_Table>().table);
    // The unchanged table must load, or the cases above could fail for a reason other than their
    // change.
    std::ofstream(folder.path / "Data" / Ship_Troop_Table::file_name) << Table("");
    const Loaded_Table<Ship_Troop_Table> unchanged = load_table<Ship_Troop_Table>();
    EXPECT_TRUE(unchanged.table) << (unchanged.problems.empty() ? "" : unchanged.problems[0]);
    set_asset_dir("");
}

}  // namespace

// Checks two tables built in memory, without files. The enemy table knows only kind 0, so the
// first enemy passes and 999 is the one problem. The message counts rows from 1 but enemy_Types
// from 0, which is why the second enemy of the first ship reads as row 1, enemy_Types[1].
TEST(ShipTroopTable, EnemiesMustBeKindsOfTheEnemyTable) {
    Ship_Troop_Table ships;
    ship_Troop row;
    row.Ship_Id = 4;
    row.enemy_Types = {Enemy_Type::人形, static_cast<Enemy_Type>(999)};
    ships.ship_Troops.push_back(row);
    Enemy_Data_Table enemies;
    enemies.enemy_modle_list.emplace_back().type = static_cast<Enemy_Type>(0);
    std::vector<std::string> problems;
    check_ship_enemies(ships, enemies, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Ship_Troop_Table.json: ship_Troops row 1 (Ship_Id 4): enemy_Types[1]: 999 is no kind of "
                           "Enemy_Data_Table.json");
}
