#pragma once
// The texts of the first game's tour, one row per step, read once from
// assets/Data/Teach_Step_Table.json. The tour's room and panel actions go up to
// step 17, so the table needs a row for each of them; the texts are plain (the
// label draws no tags).
#include <string>
#include <vector>

class Json_Reader;

struct Teach_Step_Table {
    static constexpr const char* file_name = "Teach_Step_Table.json";
    static constexpr size_t min_steps = 18;

    std::vector<std::string> Steps;
};

void read_table(const Json_Reader& root, Teach_Step_Table& table);
