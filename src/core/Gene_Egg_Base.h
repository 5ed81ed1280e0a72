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

    // A new code, the cat's name and the genes research will yield: every Uncommon
    // or Unique gene, and each other gene on a roll above 50 (above 70 when the
    // genes hold 基因劣化), in the cat's order.
    void inite_Gene_Egg(const std::vector<Gene_Data>& genes, const std::string& _Cat_name);
};
