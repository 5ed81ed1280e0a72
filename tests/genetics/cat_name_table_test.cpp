#include <gtest/gtest.h>

#include "data/Cat_Name_Table_Asset.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

TEST(CatNameTable, ShippedTableGivesTwoPartNamesNeverFromTheLastEntries) {
    std::vector<std::string> problems;
    auto table = Load_Cat_Name_Table(problems);
    ASSERT_TRUE(table) << problems.front();
    platform::random().seed(7);
    for (int i = 0; i < 500; ++i) {
        const auto name = table->Random_Name();
        const auto cut = name.find('_');
        ASSERT_NE(cut, std::string::npos) << name;
        EXPECT_NE(name.substr(0, cut), table->Front_Name.back());
        EXPECT_NE(name.substr(cut + 1), table->Back_Name.back());
    }
}

TEST(CatNameTable, EmptyListGivesEmptyName) {
    Cat_Name_Table table;
    table.Front_Name = {"小"};
    EXPECT_EQ(table.Random_Name(), "");
    table.Back_Name = {"花"};
    EXPECT_EQ(table.Random_Name(), "小_花") << "a list of one yields its only entry";
}

TEST(CatNameTable, LoaderRejectsUnderscoresAndMissingLists) {
    const std::string path = ::testing::TempDir() + "names.json";
    ASSERT_TRUE(platform::write_file_atomic(path, R"({"Front_Name":["小_花", 3]})"));
    std::vector<std::string> problems;
    EXPECT_FALSE(Load_Cat_Name_Table_File(path, problems));
    const std::string all = [&] {
        std::string s;
        for (auto& p : problems) s += p + "\n";
        return s;
    }();
    EXPECT_NE(all.find("Front_Name[0]: contains \"_\""), std::string::npos) << all;
    EXPECT_NE(all.find("Front_Name[1]: not a text"), std::string::npos) << all;
    EXPECT_NE(all.find("Back_Name: missing"), std::string::npos) << all;
}

}  // namespace
