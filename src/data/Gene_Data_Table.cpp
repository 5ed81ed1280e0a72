/*
 * Sorts copies of the catalogue's genes into one list per rarity.
 */
#include "data/Gene_Data_Table.h"

void Gene_Data_Table::Split_By_Rarity() {
    // Cleared first, so that a repeated call does not double the lists.
    Gene_normal_Data_List.clear();
    Gene_bad_Data_List.clear();
    Gene_uncommon_Data_List.clear();
    Gene_unique_Data_List.clear();
    for (const auto& g : Gene_Data_List) {
        switch (g.gene_rare) {
            case Gene_Rare::Normal: Gene_normal_Data_List.push_back(g); break;
            case Gene_Rare::Bad: Gene_bad_Data_List.push_back(g); break;
            case Gene_Rare::Uncommon: Gene_uncommon_Data_List.push_back(g); break;
            case Gene_Rare::Unique: Gene_unique_Data_List.push_back(g); break;
            // Any other rarity stays in Gene_Data_List alone.
            default: break;
        }
    }
}
