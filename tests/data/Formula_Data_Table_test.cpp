// The recipe table: what we ship covers the goods, and a broken row is reported by
// file, row and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/Formula_Data_Table.h"
#include "data/Table_Loader.h"
#include "support/Test_Folder.h"

namespace {

// Reads the real table, since no asset folder is set here. Both recipe lists count, so a product
// may come from either one.
TEST(FormulaDataTable, ShippedRecipesMakeEveryCanAndRefinedFuel) {
    const Loaded_Table<Formula_Data_Table> loaded = load_table<Formula_Data_Table>();
    ASSERT_TRUE(loaded.table) << (loaded.problems.empty() ? "" : loaded.problems[0]);
    const Formula_Data_Table& table = *loaded.table;
    std::vector<Material_type> products;
    for (const Formula_Data& recipe : table.Target_formula_Data_List) products.push_back(recipe.Spawn_Material);
    for (const UnFormula_Data& recipe : table.Untarget_formula_Data_List) products.push_back(recipe.Spawn_Material);
    // The order and number of recipes don't matter, only that each of these goods is made by at
    // least one. A failure names the missing good.
    for (Material_type kind : {Material_type::素罐头, Material_type::肉罐头, Material_type::铁罐头, Material_type::超级罐头,
                               Material_type::精炼燃料})
        EXPECT_NE(std::find(products.begin(), products.end(), kind), products.end()) << enum_name(kind);
    EXPECT_TRUE(std::any_of(table.Untarget_formula_Data_List.begin(), table.Untarget_formula_Data_List.end(),
                            [](const UnFormula_Data& r) { return r.need_Material_Datas.size() >= 2; }))
        << "at least one recipe offers alternatives";
}

// Wraps one row in a complete table. The second list holds a fixed, valid recipe, so any problem
// has to come from the row passed in.
std::string Table(const std::string& fixed_row) {
    return R"({"Target_formula_Data_List":[)" + fixed_row +
           R"(],"Untarget_formula_Data_List":[{"Spawn_Material":11,"need_Material_Datas":)"
           R"([{"material_Type":8,"Spawn_Count":2},{"material_Type":7,"Spawn_Count":1}],"Spawn_Count":1,"Spawn_Time":35}]})";
}

// Values are passed as text so that a case can hold numbers no int could store. The count argument
// brings its own trailing comma, so passing "" leaves the field out and the JSON stays valid.
// Row("9", "", "20") gives
// {"Spawn_Material":9,"need_Material":[],"Spawn_Count":1,"Spawn_Time":20}.
std::string Row(const std::string& product, const std::string& inputs, const std::string& time,
                const std::string& count = R"("Spawn_Count":1,)") {
    return R"({"Spawn_Material":)" + product + R"(,"need_Material":[)" + inputs + "]," + count + R"("Spawn_Time":)" +
           time + "}";
}

TEST(FormulaDataTable, BrokenRowsAreReportedByRowAndField) {
    Temp_Folder folder;
    std::filesystem::create_directories(folder.path / "Data");
    // The loader reads from Data below this folder. The setting is process-wide, so it has to be
    // put back at the end for tests that read the shipped tables.
    set_asset_dir(folder.path.string());
    // A valid input, used wherever the inputs are not what the case breaks.
    const std::string two_vegetables = R"({"material_Type":2,"Spawn_Count":2})";
    struct Case {
        const char* name;
        std::string row;
        std::string expected;
    };
    // Each row breaks one rule and is otherwise valid. The three inputs are all different, so the
    // duplicate rule can't be what refuses them. 2147483648 is one above the largest 32-bit int
    // and must be reported as out of range, not wrap to a negative number.
    const Case cases[] = {
        {"battery as an input", Row("9", R"({"material_Type":1,"Spawn_Count":1})", "20"),
         "need_Material[0].material_Type: must not be 电池"},
        {"no product", Row("0", two_vegetables, "20"), "Spawn_Material: must not be Null"},
        {"three inputs",
         Row("12", two_vegetables + R"(,{"material_Type":5,"Spawn_Count":1},{"material_Type":6,"Spawn_Count":1})", "20"),
         "need_Material: must hold at most 2"},
        {"no input", Row("9", "", "20"), "need_Material: must hold at least one input"},
        {"same input twice", Row("9", two_vegetables + "," + two_vegetables, "20"), "is listed twice"},
        {"no units of an input", Row("9", R"({"material_Type":2,"Spawn_Count":0})", "20"), "Spawn_Count: must be 1 to 9"},
        {"no production time", Row("9", two_vegetables, "0"), "Spawn_Time: must be above 0"},
        {"its own input", Row("2", two_vegetables, "20"), "must not be the product"},
        {"a production time past 32 bits", Row("9", two_vegetables, "2147483648"), "Spawn_Time: must be above 0 and at most 3600"},
        {"no products", Row("9", two_vegetables, "20", R"("Spawn_Count":0,)"), "Spawn_Count: must be 1 to 99"},
        {"less than no products", Row("9", two_vegetables, "20", R"("Spawn_Count":-1,)"), "Spawn_Count: must be 1 to 99"},
        {"products not given", Row("9", two_vegetables, "20", ""), "Spawn_Count: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load. Opening it also empties the file left by the previous case.
        std::ofstream(folder.path / "Data" / Formula_Data_Table::file_name) << Table(c.row);
        const Loaded_Table<Formula_Data_Table> loaded = load_table<Formula_Data_Table>();
        EXPECT_FALSE(loaded.table);
        // Any of the reported problems may match, but a single line must name the file, the list,
        // the row (counted from 1) and the expected fault.
        const bool found = std::any_of(loaded.problems.begin(), loaded.problems.end(), [&](const std::string& line) {
            return line.starts_with("Formula_Data_Table.json: Target_formula_Data_List row 1") &&
                   line.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << (loaded.problems.empty() ? "no problem" : loaded.problems[0]);
    }
    // The control case: the same helpers with nothing broken must load. Without it, a mistake in
    // the fixture could make every case above fail for the wrong reason.
    std::ofstream(folder.path / "Data" / Formula_Data_Table::file_name) << Table(Row("9", two_vegetables, "20"));
    EXPECT_TRUE(load_table<Formula_Data_Table>().table) << "the unchanged fixture loads";
    set_asset_dir("");
}

}  // namespace
