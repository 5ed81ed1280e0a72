/*
 * Turns the gene asset into records while holding each row to the rules the gene effects depend
 * on. Problems are recorded on the field at fault and reading goes on, so one run can report many.
 * Rows are checked one at a time first; the search for absent genes and the split by rarity come
 * last, because both need the whole list.
 */
#include "data/Gene_Data_Table_Reader.h"

#include <array>

#include "core/Record_Fields.h"
#include "data/Table_Loader.h"

namespace {

constexpr int32_t last_gene = 68;
constexpr int32_t first_harmful = static_cast<int32_t>(Gene_Name::笨猫);
constexpr int32_t last_skill = static_cast<int32_t>(Gene_Name::法师麒麟臂);

}  // namespace

void read_table(const Json_Reader& root, Gene_Data_Table& table) {
    if (!root.expect_object()) return;
    const Json_Reader rows = root.child("Gene_Data_List");
    // Indexed by gene value and holding the row number counted from 1, so that 0 can mean no row
    // yet: a gene first met at index 4 stores 5, and a repeat is reported as already having row 5.
    std::array<size_t, last_gene + 1> row_of{};
    const auto label = [](const Json_Reader& element) { return element.child("name").peek_string().value_or(""); };
    for_each_row(rows, "", label, [&](const Json_Reader& row, size_t index) {
        Gene_Data g;
        row.read(g);
        const Json_Reader name_field = row.child("gene_name");
        const auto value = static_cast<int32_t>(g.gene_name);
        if (!name_field.present()) name_field.problem("missing");
        else if (g.gene_name == Gene_Name::Null) name_field.problem("must not be Null");
        else if (row_of[static_cast<size_t>(value)]) name_field.problem("already has row " + std::to_string(row_of[static_cast<size_t>(value)]));
        else row_of[static_cast<size_t>(value)] = index + 1;

        std::string name;
        const Json_Reader name_label = row.child("name");
        if (name_label.read_required(name) && g.gene_name != Gene_Name::Null && name != enum_name(g.gene_name))
            name_label.problem(std::string("must be the gene's name ") + enum_name(g.gene_name));

        const bool harmful = value >= first_harmful;
        // Compares two yes/no answers, so a harmful gene that is not Bad and a Bad gene that is
        // not harmful are both reported.
        if (g.gene_name != Gene_Name::Null && harmful != (g.gene_rare == Gene_Rare::Bad))
            row.child("gene_rare").problem(harmful ? "a harmful gene must be Bad (2)" : "only harmful genes are Bad");
        if (harmful && g.Value_1 == 0) row.child("Value_1").problem("must not be 0 for a removable gene");
        if (value >= 1 && value <= last_skill && g.gene_type != Gene_Type::Skill)
            row.child("gene_type").problem("a battle skill gene must be Skill (1)");
        if (g.Incubate_Time < 0) row.child("Incubate_Time").problem("must not be negative");
        // A resistance: above 1 would heal, below 0 would hurt more.
        if (g.gene_name == Gene_Name::精防 && (g.Value_1 < 0 || g.Value_1 > 1))
            row.child("Value_1").problem("must be within 0..1 (a resistance)");

        Gene_Desction text{g.gene_name, {}};
        row.child("gene_dection").read_required(text.gene_dection);
        table.Gene_Data_List.push_back(g);
        table.Gene_Desction_list.push_back(std::move(text));
    });
    // Without an array the walk above has already reported the list itself; a line for each gene
    // would only bury that.
    if (rows.kind() == Json_Reader::Kind::array)
        for (int32_t v = 1; v <= last_gene; ++v)
            if (!row_of[static_cast<size_t>(v)]) rows.problem(std::string("no row for ") + enum_name(static_cast<Gene_Name>(v)));
    table.Split_By_Rarity();
}
