#pragma once
// The gene catalogue asset: one row per gene, the gene record as the save writes
// it, under the gene's own name, with its description. Besides the fields it holds
// the catalogue to the rules the gene effects rely on: every gene name once, the
// harmful names (笨猫 onwards) and only they of rarity Bad, each with a non-zero
// Value_1 (removing one reverses it, and three divide by it), the battle skill
// names of kind Skill, incubation times not below 0.
#include "data/Gene_Data_Table.h"

class Json_Reader;

void read_table(const Json_Reader& root, Gene_Data_Table& table);
