#pragma once
// The ship layout asset. Beyond the fields it runs the layout's own check
// (Check_Ship_Layout), so a wall that hides a room from the graph fails the data
// check like a bad field does.
#include "data/Ship_Layout.h"

class Json_Reader;

void read_table(const Json_Reader& root, Ship_Layout& table);
