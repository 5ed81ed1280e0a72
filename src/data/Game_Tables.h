#pragma once
// The table assets the running game reads, loaded once before any scene starts
// and read-only afterwards. A table with problems keeps the game from starting;
// the problem lines say why.
#include <string>
#include <vector>

#include "audio/Audio_Data_Table.h"
#include "colony/Ship_Layout.h"
#include "data/Material_Data_Table.h"
#include "genetics/Cat_Color_Table.h"
#include "genetics/Cat_Name_Table.h"
#include "genetics/Gene_Data_Table.h"
#include "rooms/Room_Data.h"

struct Game_Tables {
    Material_Data_Table material;
    Audio_Data_Table audio;
    Gene_Data_Table genes;
    Cat_Color_Table looks;
    Cat_Name_Table names;
    Ship_Layout layout;
    Room_Data_Table room;
};

// Loads every table; the lines of every problem, empty when all loaded.
std::vector<std::string> load_game_tables();
// The loaded tables; loads them on first use (logging any problem) when nobody did.
const Game_Tables& game_tables();
