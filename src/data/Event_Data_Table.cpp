/*
 * Reads the event asset into its table and checks it: the rows first, then the gap between events,
 * the meteor count and the plague's timing. Problems go to the field they concern and reading
 * continues with the next one. Find serves both later lookups and the reader's own checks for
 * repeated and absent kinds.
 */
#include "data/Event_Data_Table.h"

#include <string>

#include "data/Table_Loader.h"

namespace {

// The kinds the asset must have a row for, with Null left out. A new kind has to be added here
// before its absence is reported.
constexpr Event_type every_event[] = {Event_type::陨石穿洞, Event_type::外星瘟疫,     Event_type::星际急送,
                                      Event_type::菜物大丰收, Event_type::电磁干扰, Event_type::万物复苏的时节,
                                      Event_type::干劲来了};

event_Data Read_Row(const Json_Reader& row) {
    event_Data data;
    const Json_Reader type = row.child("type");
    if (type.read_required(data.type) && data.type == Event_type::Null) type.problem("must name an event");
    const Json_Reader time = row.child("Event_time");
    if (time.read_required(data.Event_time)) {
        // Written as a negated comparison so that NaN fails too; the upper limit is left to
        // check_between.
        if (!(data.Event_time > 0)) time.problem("must be above 0");
        else check_between(time, data.Event_time, 0.0f, table_limit::max_value);
    }
    row.child("description").read_required(data.description);
    return data;
}

void Read_Rows(const Json_Reader& list, Event_Data_Table& table) {
    const auto label = [](const Json_Reader& element) { return enum_label<Event_type>(element, "type"); };
    for_each_row(list, "event_Datas ", label, [&](const Json_Reader& row, size_t) {
        event_Data data = Read_Row(row);
        // The search must come before the push, or each row would find itself. Null is skipped
        // because Read_Row has already reported it.
        if (data.type != Event_type::Null && table.Find(data.type)) row.child("type").problem("already has a row");
        table.event_Datas.push_back(std::move(data));
    });
    // If the field is not an array, a line for each absent kind would add nothing.
    if (list.kind() != Json_Reader::Kind::array) return;
    for (Event_type type : every_event)
        if (!table.Find(type)) list.problem(std::string("no row for ") + enum_name(type));
}

void Read_Gap_Range(const Json_Reader& field, platform::Vec2& range) {
    if (!field.read_required(range)) return;
    // (300, 300) passes, (0, 50) fails the first test and (400, 300) the second. Once min <= max
    // holds, only max needs comparing with the upper limit.
    if (!(range.x > 0)) field.problem("min must be above 0");
    else if (!(range.x <= range.y)) field.problem("must be (min, max) with min <= max");
    else check_between(field, range.y, range.x, table_limit::max_value);
}

void Read_Virus(const Json_Reader& virus, Event_Data_Table& table) {
    if (!virus.present()) {
        virus.problem("missing");
        return;
    }
    if (!virus.expect_object()) return;
    const Json_Reader gap = virus.child("Gap");
    if (gap.read_required(table.Virus_Gap)) {
        if (!(table.Virus_Gap > 0)) gap.problem("must be above 0");
        else check_between(gap, table.Virus_Gap, 0.0f, table_limit::max_value);
    }
    // Unlike the gap, the wait before the first infection has no separate "above 0" test.
    const Json_Reader first = virus.child("Cur_time");
    if (first.read_required(table.Virus_Cur_time))
        check_between(first, table.Virus_Cur_time, 0.0f, table_limit::max_value);
}

}  // namespace

// The pointer leads into event_Datas, so adding rows can invalidate it.
const event_Data* Event_Data_Table::Find(Event_type type) const {
    for (const event_Data& row : event_Datas)
        if (row.type == type) return &row;
    return nullptr;
}

void read_table(const Json_Reader& root, Event_Data_Table& table) {
    if (!root.expect_object()) return;
    Read_Rows(root.child("event_Datas"), table);
    Read_Gap_Range(root.child("Event_Gap_Range"), table.Event_Gap_Range);
    const Json_Reader stones = root.child("Max_stone_gap_count");
    if (stones.read_required(table.Max_stone_gap_count))
        check_between(stones, table.Max_stone_gap_count, 0, table_limit::max_count);
    Read_Virus(root.child("Virus_Event"), table);
}
