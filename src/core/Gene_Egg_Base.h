#pragma once
// A gene egg made from a cat, waiting in storage to be researched. The stock's
// item record of the egg carries HashCode as its Item_Code.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Gene_Data.h"

class Gene_Egg_Base {
public:
    int64_t HashCode = 0;
    std::string Cat_name;
    std::vector<Gene_Data> Gene_List;
};
