/*
 * Fills the tour's text table from the "Steps" array and reports empty texts and a short array
 * through the reader.
 */
#include "data/Teach_Step_Table.h"

#include "data/Table_Loader.h"

void read_table(const Json_Reader& root, Teach_Step_Table& table) {
    if (!root.expect_object()) return;
    const Json_Reader steps = root.child("Steps");
    for_each_row(steps, "Steps ", [](const Json_Reader&) { return std::string(); },
                 [&table](const Json_Reader& row, size_t) {
                     std::string text;
                     const Json_Reader field = row.child("Text");
                     // A row that fails here is left out of the table, so the texts after it move
                     // up one index.
                     if (!field.read_required(text)) return;
                     if (text.empty()) field.problem("must not be empty");
                     else table.Steps.push_back(std::move(text));
                 });
    // Counts the rows in the JSON, not the texts accepted: 17 rows are reported, 18 are not.
    if (steps.kind() == Json_Reader::Kind::array && steps.size() < Teach_Step_Table::min_steps)
        steps.problem("has " + std::to_string(steps.size()) + " rows, needs at least " +
                      std::to_string(Teach_Step_Table::min_steps));
}
