#pragma once
// The workshop's recipes, read once from assets/Data/Formula_Data_Table.json:
// recipes with fixed inputs, and recipes whose single input the player picks from
// alternatives. Inputs count units per product in Spawn_Count.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Formula_Data.h"

class Json_Reader;

struct UnFormula_Data {
    Material_type Spawn_Material = Material_type::Null;
    std::vector<Need_Material_data> need_Material_Datas;  // the alternatives
    int32_t Spawn_Count = 0;
    float Spawn_Time = 0;

    // The recipe that choosing one alternative makes.
    Formula_Data Choose(const Need_Material_data& alternative) const {
        return {{alternative}, Spawn_Material, Spawn_Count, Spawn_Time};
    }
    friend bool operator==(const UnFormula_Data&, const UnFormula_Data&) = default;
};

struct Formula_Data_Table {
    static constexpr const char* file_name = "Formula_Data_Table.json";
    // A line row shows two input displays.
    static constexpr size_t max_inputs = 2;
    // More would not fit a line's intake in any sensible time.
    static constexpr int32_t max_units_per_input = 9;
    // Products per batch and seconds per batch that a line can show and a colony use.
    static constexpr int32_t max_products = 99;
    static constexpr float max_spawn_time = 3600;

    std::vector<Formula_Data> Target_formula_Data_List;
    std::vector<UnFormula_Data> Untarget_formula_Data_List;
};

// Products and inputs are real kinds, never the battery (a delivered battery feeds
// the workshop's energy), each input 1 to 9 units, at most two inputs of different
// kinds, 1 to 99 products a batch, and a production time above 0 and at most an hour.
void read_table(const Json_Reader& root, Formula_Data_Table& table);
