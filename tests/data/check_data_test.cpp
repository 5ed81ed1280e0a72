#include <gtest/gtest.h>

#include <filesystem>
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
