#pragma once
// The name table asset: two non-empty lists of name parts. A part may not contain
// "_", since the egg splits a drawn name at it.
#include "data/Cat_Name_Table.h"

class Json_Reader;

void read_table(const Json_Reader& root, Cat_Name_Table& table);
