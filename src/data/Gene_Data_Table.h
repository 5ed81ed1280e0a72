#pragma once
// The gene catalogue: every gene of the game, the same rows split by rarity for
// the pools, and the description texts of the research panel.
#include <string>
#include <vector>

#include "core/Gene_Data.h"

// A gene's description on the research panel.
struct Gene_Desction {
    Gene_Name name = Gene_Name::Null;
    std::string gene_dection;
};

struct Gene_Data_Table {
    static constexpr const char* file_name = "Gene_Data_Table.json";

    std::vector<Gene_Data> Gene_Data_List;
    std::vector<Gene_Data> Gene_normal_Data_List;
    std::vector<Gene_Data> Gene_bad_Data_List;
    std::vector<Gene_Data> Gene_uncommon_Data_List;
    std::vector<Gene_Data> Gene_unique_Data_List;
    std::vector<Gene_Desction> Gene_Desction_list;

    // The first row of that name, or none.
    const Gene_Data* Find(Gene_Name name) const {
        for (const auto& g : Gene_Data_List)
            if (g.gene_name == name) return &g;
        return nullptr;
    }
    // Fills the four rarity lists from Gene_Data_List, in its order.
    void Split_By_Rarity();
};
