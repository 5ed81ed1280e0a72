/*
 * Applies the rules for building a design: a free slot, at most one skill gene, and no two other
 * genes of the same name. Load_Gene makes all its checks before it changes anything, so a refusal
 * leaves the lists as they were. The On_Lock flags of the free entries follow what the design
 * holds, so each method that changes the design also updates them. Genes that add slots change the
 * limit while they are loaded, which ties unloading to the slot count.
 */
#include "rooms/Gene_Inventory.h"

#include <algorithm>

namespace {

// The result points into the vector, so it must not be used after a push_back or erase on that
// list.
Gene_Item* find(std::vector<Gene_Item>& list, const Gene_Data& gene) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Gene_Item& e) { return e.Data == gene; });
    return it == list.end() ? nullptr : &*it;
}

// The cast only selects the overload above; the search writes nothing, and the result is const
// again.
const Gene_Item* find(const std::vector<Gene_Item>& list, const Gene_Data& gene) {
    return find(const_cast<std::vector<Gene_Item>&>(list), gene);
}

bool researchable(const Gene_Data& gene) {
    return gene.gene_name != Gene_Name::Null && gene.gene_rare != Gene_Rare::Bad;
}

// Adds `count` copies; a new entry starts unlocked.
void add(std::vector<Gene_Item>& list, const Gene_Data& gene, int32_t count) {
    if (Gene_Item* entry = find(list, gene)) {
        entry->Update_count_text(count);
        return;
    }
    // Starts at 0 and then takes the count through the clamp, so 1500 copies become 999.
    Gene_Item entry{gene, 0, false};
    entry.Update_count_text(count);
    list.push_back(entry);
}

// One copy less; an entry at 0 is removed.
void take_one(std::vector<Gene_Item>& list, const Gene_Data& gene) {
    // A gene that is not listed is ignored. The erase makes earlier pointers to entries of this
    // list invalid.
    auto it = std::find_if(list.begin(), list.end(), [&](const Gene_Item& e) { return e.Data == gene; });
    if (it == list.end()) return;
    it->Update_count_text(-1);
    if (it->Contain_Count == 0) list.erase(it);
}

// For these two names Value_1 is read as a number of slots; Load_Gene adds it and Unload_Gene
// takes it off.
bool adds_slots(const Gene_Data& gene) {
    return gene.gene_name == Gene_Name::基因扩容 || gene.gene_name == Gene_Name::基因优化;
}

}  // namespace

void Gene_Item::Update_count_text(int32_t value) {
    Contain_Count = std::clamp(Contain_Count + value, 0, max_count);
}

void Gene_Inventory::Get_New_Gene(const Gene_Data& gene) {
    if (!researchable(gene)) return;
    add(All_Gene_dict, gene, 1);
    add(Gene_dict, gene, 1);
    // A new free copy of a skill gene is greyed like the others while a skill is loaded.
    if (gene.gene_type == Gene_Type::Skill && Holds_Skill()) find(Gene_dict, gene)->On_Lock = true;
}

void Gene_Inventory::Seed(const Gene_Data_Table& catalogue) {
    for (const Gene_Data& gene : catalogue.Gene_Data_List) Get_New_Gene(gene);
}

void Gene_Inventory::Restore(const std::vector<Gene_Data_Count>& saved) {
    for (const Gene_Data_Count& line : saved) {
        // Lines with no copies are skipped too, since a free entry at 0 could not be loaded
        // anyway.
        if (!researchable(line.gene) || line.Count <= 0) continue;
        // Both lists get the full count, so genes that were in a design at the save come back as
        // free. Nothing is cleared first: a second call would add the counts again.
        add(All_Gene_dict, line.gene, line.Count);
        add(Gene_dict, line.gene, line.Count);
    }
}

std::vector<Gene_Data_Count> Gene_Inventory::Save() const {
    std::vector<Gene_Data_Count> lines;
    for (const Gene_Item& entry : All_Gene_dict) lines.push_back({entry.Data, entry.Contain_Count});
    return lines;
}

bool Gene_Inventory::Holds_Skill() const {
    return std::any_of(Load_gene_list.begin(), Load_gene_list.end(),
                       [](const Gene_Data& g) { return g.gene_type == Gene_Type::Skill; });
}

void Gene_Inventory::Lock_Skills(bool lock) {
    for (Gene_Item& entry : Gene_dict)
        if (entry.Data.gene_type == Gene_Type::Skill) entry.On_Lock = lock;
}

bool Gene_Inventory::Load_Gene(const Gene_Data& gene) {
    Gene_Item* entry = find(Gene_dict, gene);
    if (!entry || entry->On_Lock || entry->Contain_Count <= 0) return false;
    // Tested before any bonus is added, so with 4 of 4 slots used a gene that adds slots is
    // refused as well.
    if (Loaded_Count() >= Cur_load_Gene_Base_Count) return false;
    if (gene.gene_type == Gene_Type::Skill) {
        if (Holds_Skill()) return false;
        Lock_Skills(true);
    } else {
        const bool same_name = std::any_of(Load_gene_list.begin(), Load_gene_list.end(),
                                           [&](const Gene_Data& g) { return g.gene_name == gene.gene_name; });
        if (same_name) return false;
        // The gene takes a slot itself: with Value_1 at 2 the limit goes from 4 to 6, and five
        // slots remain for others in an otherwise empty design.
        if (adds_slots(gene)) Cur_load_Gene_Base_Count += static_cast<int32_t>(gene.Value_1);
        entry->On_Lock = true;
    }
    Load_gene_list.push_back(gene);
    // Comes last because it may erase the entry that the pointer above refers to.
    take_one(Gene_dict, gene);
    return true;
}

bool Gene_Inventory::Unload_Gene(const Gene_Data& gene) {
    auto it = std::find(Load_gene_list.begin(), Load_gene_list.end(), gene);
    if (it == Load_gene_list.end()) return false;
    Load_gene_list.erase(it);
    if (!Holds_Skill()) Lock_Skills(false);
    if (Gene_Item* entry = find(Gene_dict, gene)) {
        entry->Update_count_text(1);
        if (gene.gene_type != Gene_Type::Skill) entry->On_Lock = false;
    } else {
        // The last free copy had been loaded and its entry removed, so a new unlocked one is made.
        Gene_dict.push_back({gene, 1, false});
    }
    // Fewer slots may leave genes without one: the surplus goes back from the end.
    if (adds_slots(gene)) Update_Gene_slot_count(-static_cast<int32_t>(gene.Value_1));
    return true;
}

void Gene_Inventory::Update_Gene_slot_count(int32_t count) {
    // The sum may fall below 0; the loop compares with at least 0, so it ends once the design is
    // empty.
    Cur_load_Gene_Base_Count += count;
    while (Loaded_Count() > std::max(Cur_load_Gene_Base_Count, 0)) Unload_Gene(Load_gene_list.back());
}

void Gene_Inventory::Unload_All() {
    while (!Load_gene_list.empty()) Unload_Gene(Load_gene_list.back());
    Cur_load_Gene_Base_Count = Load_Gene_base_count;
}

std::vector<Gene_Data> Gene_Inventory::Take_Design() {
    std::vector<Gene_Data> design = std::move(Load_gene_list);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    Load_gene_list.clear();
    // The free copy already left in Load_Gene, so only the owned count drops here. With 3 owned
    // and one loaded, 2 are free; afterwards 2 are owned and 2 free.
    for (const Gene_Data& gene : design) {
        if (gene.gene_type == Gene_Type::Skill) Lock_Skills(false);
        else if (Gene_Item* entry = find(Gene_dict, gene)) entry->On_Lock = false;
        take_one(All_Gene_dict, gene);
    }
    Cur_load_Gene_Base_Count = Load_Gene_base_count;
    return design;
}

// Null when every copy is in the design, while Owned_Entry still finds the gene.
const Gene_Item* Gene_Inventory::Free_Entry(const Gene_Data& gene) const { return find(Gene_dict, gene); }
const Gene_Item* Gene_Inventory::Owned_Entry(const Gene_Data& gene) const { return find(All_Gene_dict, gene); }
