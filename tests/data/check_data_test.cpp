#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/All_Tables.h"
#include "data/Table_Loader.h"
#include "support/Test_Folder.h"

// --check-data must look at every table the game loads: with no assets at all,
// each one is reported missing by its own file name.
TEST(CheckDataTest, EveryShippedTableIsChecked) {
    Temp_Folder folder;
    std::filesystem::create_directories(folder.path / "Data");
    set_asset_dir(folder.path.string());
    const std::vector<std::string> lines = check_all_tables();
    set_asset_dir("");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(STARCATS_ASSET_DIR) + "/Data")) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        bool reported = false;
        for (const auto& line : lines) reported |= line.starts_with(file + ":");
        EXPECT_TRUE(reported) << file << " is shipped but --check-data never reads it";
    }
}

namespace {

struct Spoiled_Table {
    const char* file;
    const char* pointer;  // JSON pointer to the field changed
    nlohmann::json value;
    const char* line;  // part of the expected problem line
};

// Tables that once passed the check yet froze, crashed or flooded the game. The
// check and the start-up read the same way, so each is refused by both.
TEST(CheckDataTest, ValuesPastTheirBoundsAreRefusedByFileRowAndField) {
    const std::vector<Spoiled_Table> cases = {
        {"Room_Data_Table.json", "/room_data_lv_1/0/Temp_storage", 1000000000,
         "Temp_storage: must be between 0 and 10000"},
        {"Room_Data_Table.json", "/room_data_lv_2/3/Other_value", 3e9, "Other_value: must be between 0 and 1000000"},
        {"Cat_Color_Table.json", "/Head_Modle_list/0/w", 1e6,
         "Cat_Color_Table.json: Head_Modle_list row 1: w: must be between 0 and 2"},
        {"Cat_Color_Table.json", "/Bear_modle_list/0/tilt", 1e30, "Bear_modle_list row 1: tilt: must be between -90 and 90"},
        {"Material_Data_Table.json", "/New_Game_Material/0/Spawn_Count", 1000000000,
         "Spawn_Count: must be between 0 and 1000"},
        {"Ship_Layout.json", "/level_trigger", nlohmann::json::array(), "Ship_Layout.json: level_trigger: no zone"},
        {"Ship_Layout.json", "/Obstacle/0/w", 1e30, "w: must be between 0 and 1000"},
        // The tour acts up to its eighteenth step, and a step shows its text.
        {"Teach_Step_Table.json", "/Steps", nlohmann::json(17, {{"Text", "一"}}),
         "Teach_Step_Table.json: Steps: has 17 rows, needs at least 18"},
        {"Teach_Step_Table.json", "/Steps/4/Text", "", "Teach_Step_Table.json: Steps row 5: Text: must not be empty"},
        // 精防 is a resistance to shots: above 1 a shot would heal.
        {"Gene_Data_Table.json", "/Gene_Data_List/28/Value_1", 1.5, "Value_1: must be within 0..1 (a resistance)"},
        {"Enemy_Data_Table.json", "/enemy_modle_list/0/normal_Data_pool", nlohmann::json::array({"聪明绝顶"}),
         "Enemy_Data_Table.json: 人形: 聪明绝顶 is in two of its pools"},
    };
    const std::filesystem::path shipped = std::string(STARCATS_ASSET_DIR) + "/Data";
    for (const Spoiled_Table& c : cases) {
        SCOPED_TRACE(std::string(c.file) + c.pointer);
        Temp_Folder folder;
        std::filesystem::copy(shipped, folder.path / "Data");
        nlohmann::json table = nlohmann::json::parse(read_text(folder.file(std::string("Data/") + c.file)));
        table[nlohmann::json::json_pointer(c.pointer)] = c.value;
        write_text(folder.file(std::string("Data/") + c.file), table.dump());
        set_asset_dir(folder.path.string());
        const std::vector<std::string> lines = check_all_tables();
        set_asset_dir("");
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(c.line) != std::string::npos; }))
            << ::testing::PrintToString(lines);
    }
}

// A table that is refused is the only one named: the checks across tables wait
// for both sides to load.
TEST(CheckDataTest, ARefusedTableAddsNoLinesAboutOthers) {
    for (const char* file : {"Enemy_Data_Table.json", "Gene_Data_Table.json", "Ship_Troop_Table.json"}) {
        SCOPED_TRACE(file);
        Temp_Folder folder;
        std::filesystem::copy(std::string(STARCATS_ASSET_DIR) + "/Data", folder.path / "Data");
        write_text(folder.file(std::string("Data/") + file), "[]");
        set_asset_dir(folder.path.string());
        const std::vector<std::string> lines = check_all_tables();
        set_asset_dir("");
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) EXPECT_TRUE(line.starts_with(std::string(file) + ":")) << line;
    }
}

}  // namespace
