#pragma once
// An enemy body brought home from battle, waiting in storage to be researched.
// The stock's item record of the body carries hasCode as its Item_Code.
#include <cstdint>
#include <vector>

#include "core/Material_Data.h"
#include "core/Gene_Data.h"

class DeadBody_Base {
public:
    int32_t enemy_name = 0;  // the enemy kind (Enemy_Type value)
    Material_Data material;
    int32_t mater_Count = 0;
    std::vector<Gene_Data> gene_Datas;
    int64_t hasCode = 0;
};
