#pragma once
// A workshop recipe and the saved state of one production line.
#include <cstdint>
#include <vector>

#include "core/Material_Data.h"

struct Formula_Data {
    std::vector<Need_Material_data> need_Material;  // per input: kind and, in Spawn_Count, units per product
    Material_type Spawn_Material = Material_type::Null;
    int32_t Spawn_Count = 0;
    float Spawn_Time = 0;

    friend bool operator==(const Formula_Data&, const Formula_Data&) = default;
};

struct Functrion_Line_Data {
    float Creat_slider = 0;  // progress as a fraction of the production time
    int32_t Creat_Count = 0;
    Material_Count slot_1;
    Material_Count slot_2;
    // This line's own shelf. Later than the rest: the room record's Storage_stacl
    // still lists every line's shelf in one, for files read by older builds.
    std::vector<Material_Data> Line_storage;

    friend bool operator==(const Functrion_Line_Data&, const Functrion_Line_Data&) = default;
};
