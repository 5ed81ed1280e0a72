#pragma once
// A gene is a small value record copied out of the catalogue; lists hold copies and
// two genes are the same gene only when every field matches.
#include <cstdint>

#include "core/Gene_types.h"

struct Gene_Data {
    int32_t Gene_ID = 0;
    Gene_Rare gene_rare = Gene_Rare::Null;
    Gene_Type gene_type = Gene_Type::Null;
    Gene_Name gene_name = Gene_Name::Null;
    Gene_Name Lock_Gene = Gene_Name::Null;
    float Incubate_Time = 0;
    bool is_Lock = false;
    float Value_1 = 0;
    float Value_2 = 0;
    float CD = 0;

    friend bool operator==(const Gene_Data&, const Gene_Data&) = default;
};

// One line of the research panel's gene inventory.
struct Gene_Data_Count {
    Gene_Data gene;
    int32_t Count = 0;

    friend bool operator==(const Gene_Data_Count&, const Gene_Data_Count&) = default;
};
