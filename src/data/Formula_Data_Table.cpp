/*
 * Reads both recipe lists and checks each row against the limits in Formula_Data_Table. The two
 * kinds of recipe share the same helpers and differ in the record they fill and in how many inputs
 * they may list. A row's product is read first, because its inputs are checked against it. A
 * faulty field is reported and the row is still added, so the remaining fields and rows get their
 * checks as well.
 */
#include "data/Formula_Data_Table.h"

#include <string>

#include "data/Table_Loader.h"

namespace {

bool Is_Unique_Kind(Material_type kind) {
    return kind == Material_type::尸体 || kind == Material_type::卵 || kind == Material_type::基因卵;
}

// Products and inputs alike are ordinary goods: not none, not the battery, not an object of its own.
void Check_Good(const Json_Reader& field, Material_type kind) {
    // The branches exclude each other, so a field gets at most one of these lines.
    if (kind == Material_type::Null)
        field.problem("must not be Null");
    else if (kind == Material_type::电池)
        field.problem("must not be 电池, which feeds the workshop's energy");
    else if (Is_Unique_Kind(kind))
        field.problem(std::string(enum_name(kind)) + " needs an object of its own");
}

// Needs the row's product already read. When the product is Null the comparison is skipped:
// Check_Good has its own line for a Null input, and "must not be the product" would only mislead.
Need_Material_data Read_Input(const Json_Reader& entry, Material_type product) {
    Need_Material_data need;
    const Json_Reader kind = entry.child("material_Type");
    if (kind.read_required(need.material_Type)) {
        Check_Good(kind, need.material_Type);
        if (need.material_Type == product && product != Material_type::Null) kind.problem("must not be the product");
    }
    const Json_Reader count = entry.child("Spawn_Count");
    // Both ends count: 1 and 9 pass, 0 and 10 are reported.
    if (count.read_required(need.Spawn_Count) &&
        (need.Spawn_Count < 1 || need.Spawn_Count > Formula_Data_Table::max_units_per_input))
        count.problem("must be 1 to " + std::to_string(Formula_Data_Table::max_units_per_input));
    // Read without a range check, unlike Spawn_Count.
    entry("need_count", need.need_count);
    return need;
}

// The input list of a row: present, not empty, each kind once.
std::vector<Need_Material_data> Read_Inputs(const Json_Reader& list, Material_type product, size_t most) {
    std::vector<Need_Material_data> inputs;
    if (!list.present()) {
        list.problem("missing");
        return inputs;
    }
    if (!list.expect_array()) return inputs;
    // A wrong length is reported but does not stop the loop, so the entries of an overlong list
    // are still checked one by one.
    if (list.size() == 0) list.problem("must hold at least one input");
    if (list.size() > most) list.problem("must hold at most " + std::to_string(most));
    for (size_t i = 0; i < list.size(); ++i) {
        const Json_Reader entry = list.element(i);
        // An entry that is not an object is skipped, so the result can be shorter than the list.
        if (!entry.expect_object()) continue;
        Need_Material_data need = Read_Input(entry, product);
        // Compares with earlier entries only, before this one is added, so the later of two equal
        // kinds carries the report. Null kinds are left out because several unusable entries are
        // not a real repeat.
        for (const Need_Material_data& earlier : inputs)
            if (earlier.material_Type == need.material_Type && need.material_Type != Material_type::Null)
                entry.child("material_Type").problem("is listed twice");
        inputs.push_back(need);
    }
    return inputs;
}

// The product is returned even when Check_Good objects to it, so the input checks can still use
// it.
Material_type Read_Product(const Json_Reader& row) {
    Material_type product = Material_type::Null;
    const Json_Reader field = row.child("Spawn_Material");
    if (field.read_required(product)) Check_Good(field, product);
    return product;
}

float Read_Time(const Json_Reader& row) {
    float time = 0;
    const Json_Reader field = row.child("Spawn_Time");
    // The negated form refuses NaN along with 0 and anything over 3600, while 3600 itself passes.
    // The cast to int makes the message say 3600 and not 3600.000000.
    if (field.read_required(time) && !(time > 0 && time <= Formula_Data_Table::max_spawn_time))
        field.problem("must be above 0 and at most " + std::to_string(static_cast<int>(Formula_Data_Table::max_spawn_time)));
    return time;
}

int32_t Read_Count(const Json_Reader& row) {
    int32_t count = 0;
    const Json_Reader field = row.child("Spawn_Count");
    // A batch of 1 and a batch of 99 are both allowed; 0 and 100 are not.
    if (field.read_required(count) && (count < 1 || count > Formula_Data_Table::max_products))
        field.problem("must be 1 to " + std::to_string(Formula_Data_Table::max_products));
    return count;
}

// Names a row by its product, for both lists.
std::string Product_Label(const Json_Reader& element) { return enum_label<Material_type>(element, "Spawn_Material"); }

}  // namespace

void read_table(const Json_Reader& root, Formula_Data_Table& table) {
    if (!root.expect_object()) return;
    for_each_row(root.child("Target_formula_Data_List"), "Target_formula_Data_List ", Product_Label,
                 [&](const Json_Reader& row, size_t) {
                     Formula_Data recipe;
                     // Must stay ahead of Read_Inputs, which takes the product as an argument.
                     recipe.Spawn_Material = Read_Product(row);
                     recipe.need_Material = Read_Inputs(row.child("need_Material"), recipe.Spawn_Material,
                                                        Formula_Data_Table::max_inputs);
                     recipe.Spawn_Count = Read_Count(row);
                     recipe.Spawn_Time = Read_Time(row);
                     table.Target_formula_Data_List.push_back(std::move(recipe));
                 });
    // Rows are not compared with each other here, so one product may have several recipes, in
    // either list or in both.
    for_each_row(root.child("Untarget_formula_Data_List"), "Untarget_formula_Data_List ", Product_Label,
                 [&](const Json_Reader& row, size_t) {
                     UnFormula_Data recipe;
                     recipe.Spawn_Material = Read_Product(row);
                     // Each alternative is one input; there may be as many as the chooser lists.
                     recipe.need_Material_Datas = Read_Inputs(row.child("need_Material_Datas"),
                                                              recipe.Spawn_Material, static_cast<size_t>(Material_type_count));
                     // Count and time follow the same limits as in the fixed recipes, whichever
                     // alternative is chosen later.
                     recipe.Spawn_Count = Read_Count(row);
                     recipe.Spawn_Time = Read_Time(row);
                     table.Untarget_formula_Data_List.push_back(std::move(recipe));
                 });
}
