#pragma once
// The look table asset: the shapes of each part with their proportions, the coat
// patterns with their colours and marking, one accessory per accessory name in
// their order, and the whole-cat skins built from the table's own shapes.
// Pictures are painted later, from these descriptions, by the cat art.
#include "data/Cat_Color_Table.h"

class Json_Reader;

void read_table(const Json_Reader& root, Cat_Color_Table& table);
