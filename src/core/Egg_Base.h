#pragma once
// An egg is a future cat: its genes, look and name, and how long it still has to
// incubate. Its item units in storage carry HashCode as their Item_Code.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Cat_Darw_Package.h"
#include "core/Gene_Data.h"

class Egg_Base {
public:
    // Its code comes from the identity counter, above every code the save holds.
    Egg_Base();
    // Takes the genes, look and name of the future cat. A name "front_back" gives
    // Front_name and Cat_name; one without "_" is Cat_name alone.
    void Inite_Egg_Data(const std::vector<Gene_Data>& genes, const Cat_Darw_Package& look, const std::string& name);
    // Random bad genes from the pools, unless the egg carries 基因优化.
    void Get_Random_Bad_Gene();
    // One frame of incubation in a working hatchery.
    void Incubate_Action(float delta_time);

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
