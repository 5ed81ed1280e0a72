/*
 * Fills the room table from its JSON root and answers lookups by level and room kind. read_table
 * runs Read_Level once per list, then compares the bridge rows across levels and reads the three
 * rates. The order matters, because the comparison looks rows up in lists that must already be
 * filled. Problems are reported on the reader node they concern while reading goes on, so a faulty
 * row still lands in its list.
 */
#include <array>
#include <string>

#include "core/Archive_Ranges.h"
#include "data/Room_Data.h"
#include "data/Table_Loader.h"

// A saved room level is kept within the table's levels.
static_assert(save_range::max_room_level == Room_Data_Table::level_count - 1);

namespace {

// The auto-production room leaves its error state only with more free places than
// the three goods of one cycle.
constexpr int creat_cycle_goods = 3;
constexpr int workshop_line_workers = 1;

// Levels count from 0 while the list names count from 1: level 0 is room_data_lv_1 and level 2 is
// room_data_lv_3. Another level, such as -1 or 3, gives null, which the lookups treat as having no
// row.
const std::vector<Room_Data>* Level_List(const Room_Data_Table& table, int level) {
    switch (level) {
        case 0: return &table.room_data_lv_1;
        case 1: return &table.room_data_lv_2;
        case 2: return &table.room_data_lv_3;
        default: return nullptr;
    }
}

void Read_Level(const Json_Reader& list, int level, std::vector<Room_Data>& rows) {
    // One slot per room kind, holding the 1-based number of the first row that named it. 0 means
    // not seen yet, which is why index + 1 is stored: a first row at index 0 would otherwise look
    // unseen.
    std::array<size_t, Room_name_count> row_of{};
    const auto label = [](const Json_Reader& element) { return enum_label<Room_name>(element, "room_name"); };
    const std::string prefix = "room_data_lv_" + std::to_string(level + 1) + " ";
    for_each_row(list, prefix, label, [&](const Json_Reader& row, size_t index) {
        Room_Data data;
        const Json_Reader kind = row.child("room_name");
        // A kind that could not be read skips this bookkeeping, so the default kind in data does
        // not count as present.
        if (kind.read_required(data.room_name)) {
            size_t& first = row_of[static_cast<size_t>(data.room_name)];
            // With one kind at indexes 0 and 3, the slot holds 1 and the later row is told
            // "already has row 1". The slot keeps the first number, so a third copy is measured
            // against row 1 too.
            if (first)
                kind.problem(std::string(enum_name(data.room_name)) + " already has row " + std::to_string(first));
            else
                first = index + 1;
        }
        // A wrong Level is reported but stays in the row; lookups go by the list a row stands in,
        // not by this field.
        const Json_Reader lv = row.child("Level");
        if (lv.read_required(data.Level) && data.Level != level)
            lv.problem("must be " + std::to_string(level) + ", the index of its list");
        row.child("Need_Worker_Count").read_required(data.Need_Worker_Count);
        row.child("Max_Worker_Count").read_required(data.Max_Worker_Count);
        row.child("Temp_storage").read_required(data.Temp_storage);
        row.child("Other_value").read_required(data.Other_value);
        row.child("Max_Work_slider").read_required(data.Max_Work_slider);
        row.child("Need_Material_type").read_required(data.Need_Material_type);
        row.child("Promote_Ability").read_required(data.Promote_Ability);
        row.child("Need_work_type").read_required(data.Need_work_type);
        row.child("Iron_count").read_required(data.Iron_count);
        row.child("diadamage_count").read_required(data.diadamage_count);
        row.child("descrip").read_required(data.descrip);

        using namespace table_limit;
        // Only the first pair spells out its type; the braces after it take theirs from it.
        for (const auto& [key, value] : {std::pair<std::string_view, int>{"Need_Worker_Count", data.Need_Worker_Count},
                                         {"Max_Worker_Count", data.Max_Worker_Count},
                                         {"Temp_storage", data.Temp_storage},
                                         {"Iron_count", data.Iron_count},
                                         {"diadamage_count", data.diadamage_count}})
            check_between(row.child(key), value, 0, max_count);
        check_between(row.child("Other_value"), data.Other_value, 0.0f, max_value);
        check_between(row.child("Max_Work_slider"), data.Max_Work_slider, 0.0f, max_value);
        if (data.Need_Worker_Count > data.Max_Worker_Count)
            row.child("Need_Worker_Count").problem("must not exceed Max_Worker_Count");
        // The bound is strict: a Temp_storage of 3 is refused and 4 is the smallest that passes.
        if (data.room_name == Room_name::自动生产 && data.Temp_storage <= creat_cycle_goods)
            row.child("Temp_storage").problem("must be above 3, the goods of one cycle");
        if (data.room_name == Room_name::资源转换) {
            // A delivered unit of the room's input feeds the lines' shared energy.
            if (data.Need_Material_type != Material_type::电池)
                row.child("Need_Material_type").problem("must be 电池 (1), the workshop's energy");
            // A line calls one worker at a time; asking for more would wait forever.
            if (data.Need_Worker_Count != workshop_line_workers)
                row.child("Need_Worker_Count").problem("must be 1, the one worker a line calls");
            if (data.Temp_storage < 1) row.child("Temp_storage").problem("must hold at least the one product");
        }
        // Other_value changes meaning with the room kind: for 仓库 it is a number of eggs, for 指挥室
        // the share of fuel saved in flight. That is why one has a floor of 1 and the other must
        // stay under 1.
        if (data.room_name == Room_name::仓库 && data.Other_value < 1)
            row.child("Other_value").problem("must hold at least one egg");
        // The bridge burns 1 - Other_value per second of flight: that must stay above 0.
        if (data.room_name == Room_name::指挥室 && !(data.Other_value < 1))
            row.child("Other_value").problem("must be below 1, so flying burns fuel");
        // data is moved from here, so the checks that use it have to come before.
        rows.push_back(std::move(data));
    });
    // If the list is not an array, the loop below would only add a "no row" problem for each room
    // kind.
    if (list.kind() != Json_Reader::Kind::array) return;
    for (int k = 0; k < Room_name_count; ++k)
        if (!row_of[static_cast<size_t>(k)])
            list.problem(std::string("no row for ") + enum_name(static_cast<Room_name>(k)));
}

// Each level of the bridge saves more fuel than the one before.
void Check_Fuel_Saving(const Json_Reader& root, const Room_Data_Table& table) {
    static constexpr const char* lists[] = {"room_data_lv_1", "room_data_lv_2", "room_data_lv_3"};
    // Starts at 1 because each level is held against the one below it. Values of 0.2, 0.3 and 0.3
    // pass at level 1 and are reported at level 2, on room_data_lv_3.
    for (int level = 1; level < Room_Data_Table::level_count; ++level) {
        // A missing bridge row leaves nothing to compare, so that pair is skipped; Read_Level
        // reports missing kinds itself.
        const Room_Data* lower = table.Find_Room_Data(level - 1, Room_name::指挥室);
        const Room_Data* upper = table.Find_Room_Data(level, Room_name::指挥室);
        if (lower && upper && !(upper->Other_value > lower->Other_value))
            root.child(lists[level]).problem("指挥室 Other_value must rise with the level, so flying burns less fuel");
    }
}

void Read_Rate(const Json_Reader& root, std::string_view key, float& out) {
    const Json_Reader rate = root.child(key);
    // After a failed read the && stops early and the value goes to the range check instead.
    if (rate.read_required(out) && !(out > 0)) rate.problem("must be above 0");
    else check_between(rate, out, 0.0f, table_limit::max_value);
}

}  // namespace

// The pointer leads into the table's own vector, so it holds only while the table lives and that
// list is unchanged. If a kind stands in the list twice, the first row wins.
const Room_Data* Room_Data_Table::Find_Room_Data(int level, Room_name name) const {
    const std::vector<Room_Data>* rows = Level_List(*this, level);
    if (!rows) return nullptr;
    for (const Room_Data& row : *rows)
        if (row.room_name == name) return &row;
    return nullptr;
}

// Hands out a copy, so a caller may change it without touching the table. The default record still
// carries the kind 资源转换 and Level 0; where a missing row must be told apart, use Find_Room_Data.
Room_Data Room_Data_Table::Get_Room_Data(int level, Room_name name) const {
    const Room_Data* row = Find_Room_Data(level, name);
    return row ? *row : Room_Data{};
}

void read_table(const Json_Reader& root, Room_Data_Table& table) {
    Read_Level(root.child("room_data_lv_1"), 0, table.room_data_lv_1);
    Read_Level(root.child("room_data_lv_2"), 1, table.room_data_lv_2);
    Read_Level(root.child("room_data_lv_3"), 2, table.room_data_lv_3);
    Check_Fuel_Saving(root, table);
    Read_Rate(root, "veragee_effect", table.veragee_effect);
    Read_Rate(root, "Battary_effect", table.Battary_effect);
    Read_Rate(root, "Oil_effect", table.Oil_effect);
}
