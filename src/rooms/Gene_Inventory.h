#pragma once
// The colony's researched genes and the egg being designed from them. Two lists
// of entries: every gene the colony owns (what the save keeps) and those still
// free to load; loading moves one copy out of the free list into the design,
// and only creating the egg takes it out of the owned list, so a design in
// progress is never lost. Entries compare whole gene records.
#include <cstdint>
#include <vector>

#include "core/Gene_Data.h"
#include "data/Gene_Data_Table.h"

struct Gene_Item {
    Gene_Data Data;
    int32_t Contain_Count = 0;
    bool On_Lock = false;

    static constexpr int32_t max_count = 999;
    // Count += value, kept within 0 to 999.
    void Update_count_text(int32_t value);
};

class Gene_Inventory {
public:
    std::vector<Gene_Item> Gene_dict;      // free to load
    std::vector<Gene_Item> All_Gene_dict;  // owned; saved as gene_Data_Counts
    std::vector<Gene_Data> Load_gene_list;
    int32_t Load_Gene_base_count = default_slots;
    int32_t Cur_load_Gene_Base_Count = default_slots;

    static constexpr int32_t default_slots = 4;

    // A Null or Bad gene is dropped; any other adds one copy.
    void Get_New_Gene(const Gene_Data& gene);
    // A new colony starts with one of each catalogue gene that research can yield.
    void Seed(const Gene_Data_Table& catalogue);
    // A saved colony gets back what it owned; entries that are not real genes are dropped.
    void Restore(const std::vector<Gene_Data_Count>& saved);
    std::vector<Gene_Data_Count> Save() const;

    // Moves one free copy into the design; false when the rules refuse it.
    bool Load_Gene(const Gene_Data& gene);
    // Back to the free list; false when the design does not hold it.
    bool Unload_Gene(const Gene_Data& gene);
    void Update_Gene_slot_count(int32_t count);
    // Every loaded gene back to the free list.
    void Unload_All();
    // The egg is made: the design's genes leave the owned list and the design empties.
    std::vector<Gene_Data> Take_Design();

    const Gene_Item* Free_Entry(const Gene_Data& gene) const;
    const Gene_Item* Owned_Entry(const Gene_Data& gene) const;
    int32_t Loaded_Count() const { return static_cast<int32_t>(Load_gene_list.size()); }

private:
    bool Holds_Skill() const;
    void Lock_Skills(bool lock);
};
