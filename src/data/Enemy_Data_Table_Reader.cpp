/*
 * Turns the enemy asset into rows and checks them, reporting each problem at its field and
 * carrying on, so one run can show many mistakes. Reading and linking are two steps: read_table
 * leaves pool genes that carry nothing but a name, and link_enemy_genes later replaces them with
 * full records. Linking therefore needs a gene table that is already loaded, and the pools are not
 * ready for draws before it.
 */
#include "data/Enemy_Data_Table_Reader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/Record_Fields.h"
#include "data/Table_Loader.h"

namespace {

// The search starts at 1, so the name of value 0 is refused like any unknown text.
std::optional<Gene_Name> gene_named(const std::string& text) {
    for (int32_t v = 1; v < Gene_Name_count; ++v)
        if (text == enum_name(static_cast<Gene_Name>(v))) return static_cast<Gene_Name>(v);
    return std::nullopt;
}

// An unknown name is reported at its own element and left out; the names around it still enter the
// pool.
void read_pool(const Json_Reader& row, const char* key, std::vector<Gene_Data>& pool) {
    std::vector<std::string> names;
    const Json_Reader field = row.child(key);
    if (!field.read_required(names)) return;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto name = gene_named(names[i]);
        if (!name) {
            field.element(i).problem("\"" + names[i] + "\" is not a gene");
            continue;
        }
        // Only the name is set; the other fields keep their defaults until link_enemy_genes
        // overwrites the record.
        Gene_Data g;
        g.gene_name = *name;
        pool.push_back(g);
    }
}

void read_count(const Json_Reader& field, Count_Range& out) {
    if (!field.present()) {
        field.problem("missing");
        return;
    }
    if (!field.expect_object()) return;
    field.child("x").read_required(out.x);
    field.child("y").read_required(out.y);
    // Equal bounds pass, and so does 0 to 0. With x = 3 and y = 2 the problem is put on y; a
    // negative x is reported alone, without judging y.
    if (out.x < 0) field.child("x").problem("must not be negative");
    else if (out.y < out.x) field.child("y").problem("must not be below x");
}

// The Null test runs only after a successful read, so a field that could not be read is not also
// blamed for being Null.
void read_material(const Json_Reader& field, Material_type& out, bool may_be_null) {
    if (field.read_required(out) && !may_be_null && out == Material_type::Null) field.problem("must not be Null");
}

}  // namespace

void read_table(const Json_Reader& root, Enemy_Data_Table& table) {
    if (!root.expect_object()) return;
    const Json_Reader rows = root.child("enemy_modle_list");
    // Holds the row number counted from 1, so that 0 can mean "not seen yet". If the rows at index
    // 0 and index 4 share a kind, the later one is told that the kind already has row 1.
    std::array<size_t, Enemy_Type_count> row_of{};
    const auto label = [](const Json_Reader& element) { return enum_label<Enemy_Type>(element, "type"); };
    for_each_row(rows, "", label, [&](const Json_Reader& row, size_t index) {
        Enemy_Data e;
        const Json_Reader type = row.child("type");
        // A row without a type still holds the default 人形; the presence test keeps that default
        // from claiming the kind's row number.
        if (type.read_required(e.type) && type.present()) {
            size_t& first = row_of[static_cast<size_t>(e.type)];
            if (first) type.problem("already has row " + std::to_string(first));
            else first = index + 1;
        }
        std::string name;
        const Json_Reader name_field = row.child("name");
        // The name is only compared with the kind's own name and then dropped; Enemy_Data has no
        // field for it.
        if (name_field.read_required(name) && name != enum_name(e.type))
            name_field.problem(std::string("must be the kind's name ") + enum_name(e.type));
        row.child("modle").read_required(e.modle.Mode_Id);
        row("zhihui_Value", e.zhihui_Value);
        row("linqiao_value", e.linqiao_value);
        row("Attack_Value", e.Attack_Value);
        row("Power_Value", e.Power_Value);
        row("Skill_Valuel", e.Skill_Valuel);
        read_pool(row, "unique_gene_pool", e.unique_gene_pool);
        read_pool(row, "Uncommon_Data_pool", e.Uncommon_Data_pool);
        read_pool(row, "normal_Data_pool", e.normal_Data_pool);
        read_material(row.child("reserch_material"), e.reserch_material, false);
        // Dead_Material may be Null, whereas the research material above may not.
        read_material(row.child("Dead_Material"), e.Dead_Material, true);
        const Json_Reader dead_count = row.child("Dead_Count");
        if (dead_count.read_required(e.Dead_Count) && e.Dead_Count < 0) dead_count.problem("must not be negative");
        read_count(row.child("exter_count"), e.exter_count);
        const Json_Reader exp = row.child("Exp_value");
        if (exp.read_required(e.Exp_value) && e.Exp_value < 0) exp.problem("must not be negative");
        table.enemy_modle_list.push_back(std::move(e));
    });
    // Without an array there were no rows to count, and a "no row" line for each kind would only
    // bury the real problem.
    if (rows.kind() == Json_Reader::Kind::array)
        for (int32_t v = 0; v < Enemy_Type_count; ++v)
            if (!row_of[static_cast<size_t>(v)]) rows.problem(std::string("no row for ") + enum_name(static_cast<Enemy_Type>(v)));
}

// Replaces each name-only gene with the catalogue's whole record. A gene the catalogue lacks stays
// in its pool as a bare name and adds a problem line.
void link_enemy_genes(Enemy_Data_Table& table, const Gene_Data_Table& genes, std::vector<std::string>& problems) {
    const auto link = [&](const Enemy_Data& row, const char* pool_name, std::vector<Gene_Data>& pool) {
        for (Gene_Data& g : pool) {
            if (const Gene_Data* found = genes.Find(g.gene_name)) {
                g = *found;
                continue;
            }
            problems.push_back(std::string(Enemy_Data_Table::file_name) + ": " + enum_name(row.type) + ": " + pool_name +
                               ": " + enum_name(g.gene_name) + " is not in " + Gene_Data_Table::file_name);
        }
    };
    for (Enemy_Data& row : table.enemy_modle_list) {
        link(row, "unique_gene_pool", row.unique_gene_pool);
        link(row, "Uncommon_Data_pool", row.Uncommon_Data_pool);
        link(row, "normal_Data_pool", row.normal_Data_pool);
        // A gene in two pools of one kind would be drawn twice as often as its rarity says.
        std::vector<Gene_Name> seen;
        // The list of seen genes starts empty for each row, so two kinds may share a gene. A gene
        // in all three pools of one row gives two lines, one for each repeat.
        for (const auto* pool : {&row.unique_gene_pool, &row.Uncommon_Data_pool, &row.normal_Data_pool})
            for (const Gene_Data& g : *pool) {
                if (std::find(seen.begin(), seen.end(), g.gene_name) != seen.end())
                    problems.push_back(std::string(Enemy_Data_Table::file_name) + ": " + enum_name(row.type) + ": " +
                                       enum_name(g.gene_name) + " is in two of its pools");
                seen.push_back(g.gene_name);
            }
    }
}
