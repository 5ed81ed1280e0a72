// The egg is a record the save holds, so it lives with the records below genetics;
// drawing its bad genes needs the gene pools, so that one operation is defined here.
#include <algorithm>

#include "core/Egg_Base.h"
#include "genetics/Gene_Manager.h"

void Egg_Base::Get_Random_Bad_Gene() {
    const bool optimised = std::any_of(Gene_List.begin(), Gene_List.end(),
                                       [](const Gene_Data& g) { return g.gene_name == Gene_Name::基因优化; });
    if (!optimised) Gene_Manager::instatnce().Get_Creat_Bad_Gene(Gene_List);
}
