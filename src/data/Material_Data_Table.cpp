/*
 * Reads the item table and the starting stock from JSON and answers look-ups by kind. read_table
 * fills the lists first and then calls Index_Kinds, which notes the row of each kind so that
 * Get_Material_data needs no search. The index stores positions in material_Datas, so it must be
 * rebuilt whenever that list changes.
 */
#include "data/Material_Data_Table.h"

#include <array>

#include "data/Table_Loader.h"

namespace {

// An exclusive limit; the problem text in read_items spells the number out, so the two must be
// changed together.
constexpr float max_weight = 42;

// Bodies, eggs and gene eggs stand for objects of their own; the table cannot make those.
bool is_unique_kind(Material_type kind) {
    return kind == Material_type::尸体 || kind == Material_type::卵 || kind == Material_type::基因卵;
}

// Gives the name and the number together, since the asset's problem lines are easier to match to a
// row that way.
std::string kind_text(Material_type kind) {
    return std::string(enum_name(kind)) + " (" + std::to_string(static_cast<int>(kind)) + ")";
}

void read_items(const Json_Reader& items, Material_Data_Table& table) {
    std::array<size_t, Material_type_count> row_of{};  // 1-based row of each kind, 0 for none
    const auto label = [](const Json_Reader& element) { return element.child("name").peek_string().value_or(""); };
    for_each_row(items, "", label, [&](const Json_Reader& row, size_t index) {
        Material_Data item;
        materal_text text;
        const Json_Reader kind = row.child("material_Type");
        bool kind_ok = kind.read_required(item.material_Type);
        if (kind_ok && item.material_Type == Material_type::Null) {
            kind.problem("must not be Null");
            // A Null kind must neither claim a row nor be compared with the row's name, so it
            // counts as unread from here on.
            kind_ok = false;
        }
        if (kind_ok) {
            // The first row keeps the claim: a kind at index 4 stores 5, and a later row of that
            // kind is told that it already has row 5.
            size_t& first = row_of[static_cast<size_t>(item.material_Type)];
            if (first)
                kind.problem(kind_text(item.material_Type) + " already has row " + std::to_string(first));
            else
                first = index + 1;
        }

        const Json_Reader name = row.child("name");
        std::string name_text;
        if (name.read_required(name_text)) {
            if (name_text.empty())
                name.problem("must not be empty");
            else if (kind_ok && name_text != enum_name(item.material_Type))
                name.problem("must be the kind's name " + kind_text(item.material_Type));
        }

        const Json_Reader weight = row.child("Weight");
        if (weight.read_required(item.Weight)) {
            // Both weight tests are negated comparisons, so NaN fails the first one instead of
            // passing both.
            if (!(item.Weight > 0))
                weight.problem("must be above 0");
            else if (!(item.Weight < max_weight))
                weight.problem("must be below 42");
        }

        row("Item_Code", item.Item_Code);
        row("enemy_type", item.enemy_type);
        row("Material_desctip", text.Material_desctip);
        row("Materal_woker_txt", text.Materal_woker_txt);
        text.type = item.material_Type;
        // Both lists grow by one for each row read, so the same position in each belongs to the
        // same asset row.
        table.material_Datas.push_back(item);
        table.Material_text_list.push_back(std::move(text));
    });
    // Without an array the loop below would report every kind as absent.
    if (items.kind() != Json_Reader::Kind::array) return;
    for (int k = 1; k < Material_type_count; ++k)
        if (!row_of[static_cast<size_t>(k)]) items.problem("no row for " + kind_text(static_cast<Material_type>(k)));
}

// Reads the stock of a new game. Null and the kinds that need an object of their own are reported,
// yet the row is still added, so the problem lines have to be heeded before the list is used.
void read_starting_stock(const Json_Reader& list, Material_Data_Table& table) {
    const auto label = [](const Json_Reader& element) { return enum_label<Material_type>(element, "material_Type"); };
    for_each_row(list, "New_Game_Material ", label, [&](const Json_Reader& row, size_t) {
        Need_Material_data need;
        const Json_Reader kind = row.child("material_Type");
        if (kind.read_required(need.material_Type)) {
            if (need.material_Type == Material_type::Null)
                kind.problem("must not be Null");
            else if (is_unique_kind(need.material_Type))
                kind.problem(kind_text(need.material_Type) + " needs an object of its own and cannot be starting stock");
        }
        const Json_Reader count = row.child("Spawn_Count");
        if (count.read_required(need.Spawn_Count)) check_between(count, need.Spawn_Count, 0, table_limit::max_start_stock);
        row("need_count", need.need_count);
        table.New_Game_Material.push_back(need);
    });
}

}  // namespace

// Fills with no_row because 0 is a valid position; a zeroed array would point each kind at the
// first record.
std::array<int, Material_type_count> Material_Data_Table::Unindexed() {
    std::array<int, Material_type_count> rows{};
    rows.fill(no_row);
    return rows;
}

void Material_Data_Table::Index_Kinds() {
    row_of_kind = Unindexed();
    // Runs from the last row to the first so that the earliest row of a kind is written last and
    // wins: with one kind at 2 and 5, the index ends at 2. The condition also copes with an empty
    // list, as i is tested before it is lowered.
    for (size_t i = material_Datas.size(); i-- > 0;) {
        const auto kind = static_cast<size_t>(material_Datas[i].material_Type);
        // A kind outside the enum's range gets no entry; a negative one becomes a huge size_t and
        // is caught by the same test.
        if (kind < row_of_kind.size()) row_of_kind[kind] = static_cast<int>(i);
    }
}

// Returns a copy in constant time. A kind out of range or without a row gives a default record, so
// callers need no null check but cannot tell an absent kind from the weight alone.
Material_Data Material_Data_Table::Get_Material_data(Material_type type) const {
    const auto kind = static_cast<size_t>(type);
    if (kind >= row_of_kind.size() || row_of_kind[kind] == no_row) return Material_Data{};
    return material_Datas[static_cast<size_t>(row_of_kind[kind])];
}

void read_table(const Json_Reader& root, Material_Data_Table& table) {
    if (!root.expect_object()) return;
    read_items(root.child("material_Datas"), table);
    read_starting_stock(root.child("New_Game_Material"), table);
    // Needed even after problems, since the rows that were read are in the list and would
    // otherwise not be found.
    table.Index_Kinds();
}
