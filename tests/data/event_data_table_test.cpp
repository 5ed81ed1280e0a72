// The event table: a row for every event, each with a length, and the director's
// numbers in range; each broken table is named by file, row and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/All_Tables.h"
#include "data/Game_Tables.h"
#include "data/Table_Loader.h"
#include "support/Test_Folder.h"

namespace {

using Json = nlohmann::json;

// Spoils only the event table, in a fresh copy of the shipped data, so the other tables stay valid
// and each call starts again from the shipped rows.
std::vector<std::string> check_with(const std::function<void(Json&)>& spoil) {
    Temp_Folder folder;
    std::filesystem::copy(std::string(STARCATS_ASSET_DIR) + "/Data", folder.path / "Data");
    const std::string file = folder.file("Data/Event_Data_Table.json");
    Json table = Json::parse(read_text(file));
    spoil(table);
    write_text(file, table.dump());
    set_asset_dir(folder.path.string());
    std::vector<std::string> lines = check_all_tables();
    // The asset folder setting outlives this call: it must name the copy while the check runs, and
    // is set back before the caller's expectations, so a failing case cannot leave it behind.
    set_asset_dir("");
    return lines;
}

void erase_row(Json& table, int type) {
    auto& rows = table["event_Datas"];
    // remove_if only shifts the kept rows forward, and erase then drops the leftover tail. A type
    // that no row has leaves the table as it was.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [type](const Json& row) { return row["type"] == type; }),
               rows.end());
}

TEST(EventDataTable, TheShippedTableHasEveryEventAndSensibleGaps) {
    const Event_Data_Table& table = game_tables().events;
    // Raw value 0 is Null, so the walk starts at 1. It ends at the first value enum_valid refuses,
    // so events numbered after a gap would go unchecked.
    for (int32_t raw = 1; enum_valid(Event_type{}, raw); ++raw) {
        const event_Data* row = table.Find(static_cast<Event_type>(raw));
        ASSERT_TRUE(row) << raw;
        EXPECT_FALSE(row->description.empty());
        EXPECT_LE(row->Event_time, 30 * 60) << "over within half an hour";
    }
    EXPECT_GT(table.Event_Gap_Range.x, 0) << "never back to back";
}

TEST(EventDataTable, BrokenTablesAreRefusedByRowAndField) {
    struct Case {
        const char* what;
        std::function<void(Json&)> spoil;
        const char* line;
    };
    // JSON indexes count from 0 but reported rows count from 1: spoiling event_Datas[1] is
    // expected as row 2. In the min above max case both 500 and 300 are above 0, so only their
    // order is wrong.
    const std::vector<Case> cases = {
        {"no plague row", [](Json& t) { erase_row(t, 2); }, "Event_Data_Table.json: event_Datas: no row for 外星瘟疫"},
        {"no meteor row", [](Json& t) { erase_row(t, 1); }, "event_Datas: no row for 陨石穿洞"},
        {"a zero length", [](Json& t) { t["event_Datas"][1]["Event_time"] = 0; },
         "event_Datas row 2 (外星瘟疫): Event_time: must be above 0"},
        {"a negative length", [](Json& t) { t["event_Datas"][3]["Event_time"] = -5; },
         "row 4 (菜物大丰收): Event_time: must be above 0"},
        {"Null", [](Json& t) { t["event_Datas"][0]["type"] = 0; }, "Event_Data_Table.json: event_Datas row 1 (Null): type: must name an event"},
        {"min above max", [](Json& t) { t["Event_Gap_Range"] = {{"x", 500}, {"y", 300}}; },
         "Event_Gap_Range: must be (min, max) with min <= max"},
        {"min zero", [](Json& t) { t["Event_Gap_Range"]["x"] = 0; }, "Event_Gap_Range: min must be above 0"},
        {"plague gap zero", [](Json& t) { t["Virus_Event"]["Gap"] = 0; }, "Gap: must be above 0"},
        {"no plague numbers", [](Json& t) { t.erase("Virus_Event"); }, "Virus_Event: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = check_with(c.spoil);
        // One matching line is enough; other lines may stand beside it.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(c.line) != std::string::npos; }))
            << ::testing::PrintToString(lines);
    }
}

}  // namespace
