#pragma once
// The enemy table asset: one row per kind, each kind once and all sixteen present.
// Gene pools name catalogue genes; the reader keeps the names and
// link_enemy_genes swaps in the catalogue's records, reporting names it lacks.
#include <string>
#include <vector>

#include "data/Enemy_Data.h"
#include "data/Gene_Data_Table.h"

class Json_Reader;

void read_table(const Json_Reader& root, Enemy_Data_Table& table);
// Problem lines name the table, the row and the pool.
void link_enemy_genes(Enemy_Data_Table& table, const Gene_Data_Table& genes, std::vector<std::string>& problems);
