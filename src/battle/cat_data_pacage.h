#pragma once
// One cat of a test battle: a stats record, a look and genes, not a colony cat.
#include <vector>

#include "colony/Cat_Data.h"
#include "core/Cat_Darw_Package.h"
#include "core/Gene_Data.h"

struct cat_data_pacage {
    Cat_Data data;
    Cat_Darw_Package draw;
    std::vector<Gene_Data> genlist;
};
