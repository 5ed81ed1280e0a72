// The room level table: what we ship loads whole, and a broken one is reported
// by file, row and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "data/Table_Loader.h"
#include "data/Room_Data.h"
#include "rooms/Teach_Panel.h"
#include "support/Test_Folder.h"

namespace {

// Loads the table through the same loader the broken-row tests use and checks that every pair of
// level and kind has a row, that the row knows its own level and that it has a description.
TEST(RoomDataTable, ShippedTableHasThreeLevelsOfEveryKind) {
    const Loaded_Table<Room_Data_Table> loaded = load_table<Room_Data_Table>();
    // Without a table nothing below could be read, so the test stops here and prints the first
    // problem the loader reported.
    ASSERT_TRUE(loaded.table) << (loaded.problems.empty() ? "" : loaded.problems[0]);
    const Room_Data_Table& table = *loaded.table;
    // Levels count from 0 in code but their lists count from 1 in the file, so level 0 is
    // room_data_lv_1.
    for (int level = 0; level < Room_Data_Table::level_count; ++level)
        for (int kind = 0; kind < Room_name_count; ++kind) {
            const Room_Data* row = table.Find_Room_Data(level, static_cast<Room_name>(kind));
            ASSERT_NE(row, nullptr) << level << " " << kind;
            EXPECT_EQ(row->Level, level);
            EXPECT_FALSE(row->descrip.empty());
        }
    const Room_Data first = table.Get_Room_Data(0, Room_name::仓库);
    // The loader rejects negative costs, so a sum of 0 means that both are 0.
    EXPECT_EQ(first.Iron_count + first.diadamage_count, 0) << "the first level comes free";
}

// The training room opens one seat at level 0 and one more per level: what the
// upgrade window promises, and room for the teacher and every student in the list.
TEST(RoomDataTable, TrainingRoomLevelsPromiseTheSeatsThePanelOpens) {
    const Loaded_Table<Room_Data_Table> loaded = load_table<Room_Data_Table>();
    ASSERT_TRUE(loaded.table);
    for (int level = 0; level < Room_Data_Table::level_count; ++level) {
        const Room_Data row = loaded.table->Get_Room_Data(level, Room_name::训练室);
        // Level 0 gives one seat, level 1 two, and so on until the panel has no more slots. The
        // teacher takes one further place, so level 0 needs two workers.
        const int seats = std::min(level + 1, Teach_Panel::studio_slot_count);
        EXPECT_EQ(row.Max_Worker_Count, seats + 1) << level;
        // The upgrade window describes the level being bought, and level 0 is never bought, so its
        // text need not name any seats.
        if (level == 0) continue;
        EXPECT_NE(row.descrip.find(std::to_string(seats) + "名学生"), std::string::npos) << row.descrip;
    }
}

TEST(RoomDataTable, NoRowGivesTheZeroRecordAndFindsNothing) {
    Room_Data_Table table;
    Room_Data storage;
    storage.room_name = Room_name::仓库;
    storage.Other_value = 4;
    // Filled by hand instead of loaded, so a table with a single row in its first list is possible
    // here.
    table.room_data_lv_1.push_back(storage);
    // Three ways to miss: a level past the last, a level below the first, and a valid level whose
    // list lacks the kind. Get_Room_Data answers with a default record, Find_Room_Data with null.
    for (const auto& [level, kind] : {std::pair{3, Room_name::仓库}, {-1, Room_name::仓库}, {0, Room_name::休息室}}) {
        EXPECT_EQ(table.Get_Room_Data(level, kind), Room_Data{});
        EXPECT_EQ(table.Find_Room_Data(level, kind), nullptr);
    }
    EXPECT_FLOAT_EQ(table.Get_Room_Data(0, Room_name::仓库).Other_value, 4);
}

// The workshop's rows burn batteries; every other row consumes nothing.
std::string Row(int kind, int level, const std::string& change = "") {
    const std::string input = kind == static_cast<int>(Room_name::资源转换) ? "1" : "0";
    std::string row = R"({"room_name":)" + std::to_string(kind) + R"(,"Level":)" + std::to_string(level) +
                      R"(,"Need_Worker_Count":1,"Max_Worker_Count":2,"Temp_storage":6,"Other_value":4,)"
                      R"("Max_Work_slider":100,"Need_Material_type":)" + input +
                      R"(,"Promote_Ability":0,"Need_work_type":2,)"
                      R"("Iron_count":0,"diadamage_count":0,"descrip":"d")";
    // The change goes after the normal fields, so a field it names appears twice in the row. The
    // tests rely on the loader taking the later value.
    return row + change + "}";
}

// The bridge saves a tenth more fuel at each level; bridge_change overrides its first row.
std::string Table(const std::string& first_row_change, int changed_kind = 7, const std::string& bridge_change = "") {
    std::string text = "{";
    for (int level = 0; level < 3; ++level) {
        text += "\"room_data_lv_" + std::to_string(level + 1) + "\":[";
        for (int kind = 0; kind < Room_name_count; ++kind) {
            if (kind) text += ",";
            // Only the first level's list gets the change, which is why the expected problems name
            // room_data_lv_1.
            std::string change = level == 0 && kind == changed_kind ? first_row_change : "";
            // The order decides who wins: the level's own value comes first (0.0, 0.1, 0.2), then
            // bridge_change, then the general change, each able to override what stands before it.
            if (kind == 3)
                change = ",\"Other_value\":0." + std::to_string(level) + (level == 0 ? bridge_change : "") + change;
            text += Row(kind, level, change);
        }
        text += "],";
    }
    // Every list above ends with a comma, so these fields must follow to keep the text valid JSON.
    return text + R"("veragee_effect":1,"Battary_effect":1,"Oil_effect":1})";
}

TEST(RoomDataTable, BrokenRowsAreReportedByRowAndField) {
    Temp_Folder folder;
    // Sends the loader to the temporary folder. The setting outlives this test, so it has to be
    // put back at the end or later tests would look for their tables there.
    set_asset_dir(folder.path.string());
    struct Case {
        const char* name;
        std::string change;
        std::string expected;
        int kind = 7;
    };
    // Each change breaks one rule in a row that is otherwise valid. Three needed workers exceed
    // the row's maximum of 2, a shelf of 3 replaces a good one of 6, and 3e9 would not fit a
    // 32-bit int. The last two cases change kind 0, the workshop, which has rules of its own.
    const Case cases[] = {
        {"level not its list's", R"(,"Level":2)", "Level: must be 0"},
        {"more needed than fit", R"(,"Need_Worker_Count":3)", "Need_Worker_Count: must not exceed Max_Worker_Count"},
        {"production shelf too small for a cycle", R"(,"Temp_storage":3)", "Temp_storage: must be above 3"},
        {"negative cost", R"(,"Iron_count":-1)", "Iron_count: must be between 0 and 10000"},
        {"shelf that would eat the memory", R"(,"Temp_storage":1000000000)", "Temp_storage: must be between 0 and 10000"},
        {"egg count past an int", R"(,"Other_value":3e9)", "Other_value: must be between 0 and 1000000"},
        {"endless work", R"(,"Max_Work_slider":1e30)", "Max_Work_slider: must be between 0 and 1000000"},
        {"kind twice", R"(,"room_name":6)", "仓库 already has row"},
        {"workshop burning something else", R"(,"Need_Material_type":2)", "Need_Material_type: must be 电池", 0},
        {"workshop line waiting for a second worker", R"(,"Need_Worker_Count":2)", "Need_Worker_Count: must be 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(folder.path / "Data");
        // The stream is a temporary, so the file is emptied, written and closed by the end of this
        // statement, before the loader opens it.
        std::ofstream(folder.path / "Data" / Room_Data_Table::file_name) << Table(c.change, c.kind);
        const Loaded_Table<Room_Data_Table> loaded = load_table<Room_Data_Table>();
        EXPECT_FALSE(loaded.table);
        bool found = false;
        // Other problems may be listed too; one line has to name the file, the list and a row, and
        // also hold the expected text.
        for (const std::string& line : loaded.problems)
            found = found || (line.starts_with("Room_Data_Table.json: room_data_lv_1 row") &&
                              line.find(c.expected) != std::string::npos);
        EXPECT_TRUE(found) << (loaded.problems.empty() ? "no problem" : loaded.problems[0]);
    }
    std::ofstream(folder.path / "Data" / Room_Data_Table::file_name) << Table("");
    EXPECT_TRUE(load_table<Room_Data_Table>().table) << "the unchanged fixture loads";
    set_asset_dir("");
}

// Flying burns 1 - Other_value per second: it must burn something, and less at each level.
TEST(RoomDataTable, BridgeRowsMustBurnFuelAndLessAtEachLevel) {
    Temp_Folder folder;
    set_asset_dir(folder.path.string());
    std::filesystem::create_directories(folder.path / "Data");
    // A value of 1 would burn nothing. With 0.5 the first level burns 0.5 and the second, still at
    // 0.1, burns 0.9, so the complaint names the second list. Rows are counted from 1 in messages:
    // the bridge is kind 3 and row 4.
    const std::pair<std::string, std::string> cases[] = {
        {R"(,"Other_value":1)", "room_data_lv_1 row 4 (指挥室): Other_value: must be below 1"},
        {R"(,"Other_value":0.5)", "room_data_lv_2: 指挥室 Other_value must rise with the level"},
    };
    for (const auto& [change, expected] : cases) {
        std::ofstream(folder.path / "Data" / Room_Data_Table::file_name) << Table("", 7, change);
        const Loaded_Table<Room_Data_Table> loaded = load_table<Room_Data_Table>();
        EXPECT_FALSE(loaded.table);
        bool found = false;
        for (const std::string& line : loaded.problems) found = found || line.find(expected) != std::string::npos;
        EXPECT_TRUE(found) << change << ": " << (loaded.problems.empty() ? "no problem" : loaded.problems[0]);
    }
    // Back to the normal assets, so the same two rules are now checked on the shipped rows.
    set_asset_dir("");
    const Loaded_Table<Room_Data_Table> shipped = load_table<Room_Data_Table>();
    ASSERT_TRUE(shipped.table);
    const auto burn = [&](int level) { return 1 - shipped.table->Get_Room_Data(level, Room_name::指挥室).Other_value; };
    for (int level = 0; level < Room_Data_Table::level_count; ++level) EXPECT_GT(burn(level), 0) << level;
    // Starts at level 1, because each level is compared with the one below it.
    for (int level = 1; level < Room_Data_Table::level_count; ++level) EXPECT_LT(burn(level), burn(level - 1)) << level;
}

}  // namespace
