/*
 * Draws names from the shipped table and from hand-filled ones, then loads a broken file. A load
 * yields either a table or a list of problems, so the first test must see a table before it draws,
 * and the last looks for each problem in the printed list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/Cat_Name_Table_Reader.h"
#include "data/Table_Loader.h"
#include "platform/random.h"
#include "support/Test_Folder.h"

namespace {

TEST(CatNameTable, ShippedTableGivesTwoPartNamesFromEveryEntry) {
    const auto loaded = load_table<Cat_Name_Table>();
    ASSERT_TRUE(loaded.table) << ::testing::PrintToString(loaded.problems);
    const Cat_Name_Table& table = *loaded.table;
    // The fixed seed repeats the same 20000 draws in each run, so the set comparisons below cannot
    // pass once and fail the next time.
    platform::random().seed(7);
    std::set<std::string> fronts, backs;
    for (int i = 0; i < 20000; ++i) {
        const auto name = table.Random_Name();
        const auto cut = name.find('_');
        ASSERT_NE(cut, std::string::npos) << name;
        fronts.insert(name.substr(0, cut));
        backs.insert(name.substr(cut + 1));
    }
    EXPECT_EQ(fronts, std::set<std::string>(table.Front_Name.begin(), table.Front_Name.end()));
    EXPECT_EQ(backs, std::set<std::string>(table.Back_Name.begin(), table.Back_Name.end()));
    EXPECT_TRUE(fronts.contains(table.Front_Name.back()) && backs.contains(table.Back_Name.back()));
}

TEST(CatNameTable, EmptyListGivesEmptyName) {
    Cat_Name_Table table;
    table.Front_Name = {"小"};
    EXPECT_EQ(table.Random_Name(), "");
    table.Back_Name = {"花"};
    EXPECT_EQ(table.Random_Name(), "小_花") << "a list of one yields its only entry";
}

TEST(CatNameTable, LoaderRejectsUnderscoresAndMissingLists) {
    Temp_Folder assets;
    std::filesystem::create_directories(assets.path / "Data");
    // One file holds three mistakes: an underscore, a number among the names and no `Back_Name`.
    // All three must be reported, so loading cannot stop at the first.
    write_text(assets.file("Data/Cat_Name_Table.json"), R"({"Front_Name":["小_花", 3]})");
    set_asset_dir(assets.path.string());
    const auto loaded = load_table<Cat_Name_Table>();
    set_asset_dir("");
    EXPECT_FALSE(loaded.table);
    const std::string all = ::testing::PrintToString(loaded.problems);
    EXPECT_NE(all.find("Front_Name[0]: must not contain"), std::string::npos) << all;
    EXPECT_NE(all.find("Front_Name[1]"), std::string::npos) << all;
    EXPECT_NE(all.find("Back_Name: missing"), std::string::npos) << all;
}

}  // namespace
