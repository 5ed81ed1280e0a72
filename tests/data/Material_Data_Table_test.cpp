/*
 * Checks the material table twice: as shipped, and as small generated texts with one fault each.
 * Table_Text builds a complete valid table that a case then spoils, and the BrokenTable fixture
 * writes the text to a temporary asset folder, loads it and returns the problem lines. The
 * expected lines fix the exact wording of the loader's messages, so a changed message has to be
 * changed here too. The asset directory is global, which is why the fixture sets it before each of
 * its tests and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/Test_Folder.h"
#include "data/All_Tables.h"
#include "data/Material_Data_Table.h"
#include "data/Table_Loader.h"

namespace fs = std::filesystem;

namespace {

TEST(Material_Data_Table, ShippedTableHasEveryKindOnceWithItsTexts) {
    const Loaded_Table<Material_Data_Table> loaded = load_table<Material_Data_Table>();
    ASSERT_TRUE(loaded.table) << ::testing::PrintToString(loaded.problems);
    const Material_Data_Table& table = *loaded.table;

    // A set drops repeats, so its size counts distinct kinds: 16, the values 1 to 16 without Null.
    std::set<Material_type> kinds;
    for (const Material_Data& item : table.material_Datas) {
        kinds.insert(item.material_Type);
        EXPECT_GT(item.Weight, 0);
        // The same limit as the loader's own rule, which refuses a weight of exactly 42.
        EXPECT_LT(item.Weight, 42);
    }
    EXPECT_EQ(kinds.size(), 16u);
    EXPECT_FALSE(kinds.contains(Material_type::Null));
    ASSERT_EQ(table.Material_text_list.size(), 16u);
    for (const materal_text& text : table.Material_text_list) {
        SCOPED_TRACE(enum_name(text.type));
        EXPECT_FALSE(text.Material_desctip.empty());
        EXPECT_FALSE(text.Materal_woker_txt.empty());
    }
    EXPECT_FALSE(table.New_Game_Material.empty());
    // Goes beyond the material table: the check of all tables must find no problem in the shipped
    // data.
    EXPECT_TRUE(check_all_tables().empty()) << ::testing::PrintToString(check_all_tables());
}

// A table that loads, as rows of text, so a case can break exactly one thing.
struct Table_Text {
    // Each string is one JSON object. The row of kind k sits at index k - 1, so rows[8] is kind 9
    // and is reported as row 9.
    std::vector<std::string> rows;
    std::vector<std::string> stock = {R"({"material_Type":1,"Spawn_Count":3})"};

    // Starts at 1 because 0 is Null, which has no row. The last kind is Material_type_count - 1,
    // here 16.
    Table_Text() {
        for (int k = 1; k < Material_type_count; ++k)
            rows.push_back(R"({"material_Type":)" + std::to_string(k) + R"(,"name":")" +
                           enum_name(static_cast<Material_type>(k)) + R"(","Weight":3})");
    }
    // The comma goes before each element but the first, so a list stays valid JSON after a case
    // removes or appends a row, or empties it.
    std::string text() const {
        std::string out = R"({"material_Datas":[)";
        for (size_t i = 0; i < rows.size(); ++i) out += (i ? "," : "") + rows[i];
        out += R"(],"New_Game_Material":[)";
        for (size_t i = 0; i < stock.size(); ++i) out += (i ? "," : "") + stock[i];
        return out + "]}";
    }
};

class BrokenTable : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path / "Data");
        set_asset_dir(folder.path.string());
    }
    // Runs even when an ASSERT has ended the test body early, so the temporary folder does not
    // stay the asset directory for later tests.
    void TearDown() override { set_asset_dir(""); }

    // Replaces the file on each call, so one test can try many texts in turn. It also checks that
    // a load gives either a table or problems, never both and never neither.
    std::vector<std::string> problems_of(const std::string& text) {
        write_text(folder.file("Data/Material_Data_Table.json"), text);
        const Loaded_Table<Material_Data_Table> loaded = load_table<Material_Data_Table>();
        EXPECT_EQ(loaded.table.has_value(), loaded.problems.empty());
        return loaded.problems;
    }

    Temp_Folder folder;
};

// The baseline for the cases below: the unspoiled text has no problems, so whatever they report
// comes from their own change.
TEST_F(BrokenTable, WellFormedTextLoads) {
    EXPECT_TRUE(problems_of(Table_Text().text()).empty());
    EXPECT_EQ(table_path("Material_Data_Table.json"), folder.file("Data/Material_Data_Table.json"));
}

TEST_F(BrokenTable, EachFaultIsOneLineNamingFileRowAndField) {
    struct Case {
        const char* name;
        std::function<void(Table_Text&)> spoil;
        std::string line;
    };
    // Row numbers in the messages are positions in the list, not kinds: an appended row is row 17
    // even when its kind is 2. The name in brackets is left out when it is empty or the row is no
    // object.
    const std::vector<Case> cases = {
        {"kind missing", [](Table_Text& t) { t.rows.pop_back(); },
         "Material_Data_Table.json: material_Datas: no row for 珍质 (16)"},
        {"weight 42", [](Table_Text& t) { t.rows[8] = R"({"material_Type":9,"name":"素罐头","Weight":42})"; },
         "Material_Data_Table.json: row 9 (素罐头): Weight: must be below 42"},
        {"weight 0", [](Table_Text& t) { t.rows[0] = R"({"material_Type":1,"name":"电池","Weight":0})"; },
         "Material_Data_Table.json: row 1 (电池): Weight: must be above 0"},
        {"weight of the wrong type",
         [](Table_Text& t) { t.rows[2] = R"({"material_Type":3,"name":"初级燃料","Weight":"heavy"})"; },
         "Material_Data_Table.json: row 3 (初级燃料): Weight: expected a number"},
        {"weight missing", [](Table_Text& t) { t.rows[2] = R"({"material_Type":3,"name":"初级燃料"})"; },
         "Material_Data_Table.json: row 3 (初级燃料): Weight: missing"},
        {"name empty", [](Table_Text& t) { t.rows[3] = R"({"material_Type":4,"name":"","Weight":3})"; },
         "Material_Data_Table.json: row 4: name: must not be empty"},
        {"name of another kind", [](Table_Text& t) { t.rows[3] = R"({"material_Type":4,"name":"电池","Weight":3})"; },
         "Material_Data_Table.json: row 4 (电池): name: must be the kind's name 精炼燃料 (4)"},
        {"kind twice", [](Table_Text& t) { t.rows.push_back(R"({"material_Type":2,"name":"像菜的东西","Weight":3})"); },
         "Material_Data_Table.json: row 17 (像菜的东西): material_Type: 像菜的东西 (2) already has row 2"},
        {"kind out of range", [](Table_Text& t) { t.rows.push_back(R"({"material_Type":17,"name":"?","Weight":3})"); },
         "Material_Data_Table.json: row 17 (?): material_Type: 17 is not a value of its enumeration"},
        {"row not an object", [](Table_Text& t) { t.rows.push_back("[]"); },
         "Material_Data_Table.json: row 17: expected an object"},
        {"egg as starting stock", [](Table_Text& t) { t.stock = {R"({"material_Type":14,"Spawn_Count":1})"}; },
         "Material_Data_Table.json: New_Game_Material row 1 (卵): material_Type: 卵 (14) needs an object of its own "
         "and cannot be starting stock"},
        {"negative starting stock", [](Table_Text& t) { t.stock = {R"({"material_Type":2,"Spawn_Count":-1})"}; },
         "Material_Data_Table.json: New_Game_Material row 1 (像菜的东西): Spawn_Count: must be between 0 and 1000"},
        {"starting stock that freezes a new game",
         [](Table_Text& t) { t.stock = {R"({"material_Type":2,"Spawn_Count":1000000000})"}; },
         "Material_Data_Table.json: New_Game_Material row 1 (像菜的东西): Spawn_Count: must be between 0 and 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so faults do not add up.
        Table_Text table;
        c.spoil(table);
        // Compares the whole list, so a second line caused by the same fault fails the case as
        // well. A weight of the wrong type, for example, must not also be reported as missing.
        EXPECT_EQ(problems_of(table.text()), std::vector<std::string>{c.line});
    }
}

TEST_F(BrokenTable, UnusableFilesAreReportedNotCrashedOn) {
    struct Case {
        const char* name;
        std::string text;
        std::string line_start;
    };
    const std::string good = Table_Text().text();
    // These texts fail before or at the level of the lists, so there may be more than one problem.
    // The loop checks just the start of the first line, as a parse error goes on with details.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "Material_Data_Table.json: parse error"},
        {"empty", "", "Material_Data_Table.json: the file is empty"},
        {"not an object", "[]", "Material_Data_Table.json: expected an object"},
        {"lists missing", "{}", "Material_Data_Table.json: material_Datas: missing"},
        {"list of the wrong type", R"({"material_Datas":{},"New_Game_Material":[]})",
         "Material_Data_Table.json: material_Datas: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = problems_of(c.text);
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(problems[0].starts_with(c.line_start)) << problems[0];
    }

    // The loop above has left the file in place, so it is removed to test a table that does not
    // exist.
    fs::remove(folder.file("Data/Material_Data_Table.json"));
    std::vector<std::string> missing = check_all_tables();
    // The folder never held the other tables, so they may be reported too; just the lines about
    // this file are kept.
    std::erase_if(missing, [](const std::string& line) { return !line.starts_with("Material_Data_Table.json"); });
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_TRUE(missing[0].starts_with("Material_Data_Table.json: missing")) << missing[0];
}

}  // namespace
