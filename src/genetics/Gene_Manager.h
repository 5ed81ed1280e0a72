#pragma once
// The gene pools and the two random rules that make a child's genes: inheritance
// from two parents (weighted by rarity, then topped up from the pools) and the
// random bad genes an egg may pick up. The pools are copies of the catalogue's
// rarity lists and are only read once filled; every rule works on its own copies.
#include <functional>
#include <string>
#include <vector>

#include "core/SigleManger.h"
#include "data/Gene_Data_Table.h"

class Gene_Manager : public SigleManger<Gene_Manager> {
public:
    Gene_Data_Table gene_table;
    int Base_Slot_Count = 5;
    float Normal_Inherit_weight = 10;
    float Bad_Inherit_weight = 5;
    float UnCommon_Inherit_weight = 2;
    float Normal_Fill_weight = 10;
    float Bad_Fill_weight = 10;
    float UnCommon_Fill_weight = 3;
    std::vector<Gene_Data> Normal_Gene_Pool;
    std::vector<Gene_Data> Uncommon_Gene_Pool;
    std::vector<Gene_Data> Bad_Gene_Pool;

    // Every draw of the rules: an integer from min up to, not including, max_exclusive.
    // The game's one random source by default; tests script it.
    std::function<int(int min, int max_exclusive)> draw;

    Gene_Manager();

    // The catalogue "Data/Gene_Data_Table" of the game's tables, and its pools.
    void Inite_Gene_Manager();
    // Fills the pools from a given catalogue. Refilling replaces them, so entering
    // the colony scene again does not double any pool.
    void Inite_Gene_Manager(Gene_Data_Table table);

    void Get_Inherit_Gene(const std::vector<Gene_Data>& Father_gene, const std::vector<Gene_Data>& Mather_gene,
                          std::vector<Gene_Data>& Inherit_Bad_Gene, std::vector<Gene_Data>& Inherit_Gene);
    void Get_Creat_Bad_Gene(std::vector<Gene_Data>& gen_list);

private:
    int roll() { return draw(1, 101); }
    // An index from 0 to n - 2: never the last entry of a list of two or more.
    int index_but_last(size_t n) { return n <= 1 ? 0 : draw(0, static_cast<int>(n) - 1); }
};
