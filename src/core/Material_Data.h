#pragma once
// The item records. Every unit the colony owns is a Material_Data; records are
// values and compare field by field, so two eggs with different codes are two
// different records.
#include <cstdint>

#include "core/Material_type.h"
#include "platform/math.h"

struct Material_Data {
    Material_type material_Type = Material_type::Null;
    float Weight = 0;
    int64_t Item_Code = 0;
    int32_t enemy_type = 0;  // Enemy_Type value; picks a body's picture

    friend bool operator==(const Material_Data&, const Material_Data&) = default;
};

struct Material_Count {
    int32_t Count = 0;
    Material_Data Material;

    friend bool operator==(const Material_Count&, const Material_Count&) = default;
};

// A loose item on the floor, as the save keeps it.
struct Abanden_point {
    platform::Vec3 point;
    int32_t level = 0;  // deck
    Material_Data Material;

    friend bool operator==(const Abanden_point&, const Abanden_point&) = default;
};

// A kind and a number of units: starting stock uses Spawn_Count, recipes need_count.
struct Need_Material_data {
    Material_type material_Type = Material_type::Null;
    int32_t Spawn_Count = 0;
    int32_t need_count = 0;

    friend bool operator==(const Need_Material_data&, const Need_Material_data&) = default;
};
