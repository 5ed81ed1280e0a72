#pragma once
// An egg is a future cat: its genes, look and name, and how long it still has to
// incubate. Its item units in storage carry HashCode as their Item_Code.
#include <cstdint>
#include <string>
#include <vector>

#include "genetics/Cat_Darw_Package.h"
#include "genetics/Gene_Data.h"

class Egg_Base {
public:
    float Max_Incubate_Value = 15;
    float Cur_Incubate_Value = 0;
    bool Complite_Incubate = false;
    int64_t HashCode = 0;
    bool Creat_Complite = false;
    std::string Front_name;
    std::string Cat_name;
    std::vector<Gene_Data> Gene_List;
    Cat_Darw_Package cat_pacage;
};
