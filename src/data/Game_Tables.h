#pragma once
// The table assets the running game reads, loaded once before any scene starts
// and read-only afterwards. A table with problems keeps the game from starting;
// the problem lines say why.
#include <string>
#include <vector>

#include "audio/Audio_Data_Table.h"
#include "data/Material_Data_Table.h"

struct Game_Tables {
    Material_Data_Table material;
    Audio_Data_Table audio;
};

// Loads every table; the lines of every problem, empty when all loaded.
std::vector<std::string> load_game_tables();
// The loaded tables; loads them on first use (logging any problem) when nobody did.
const Game_Tables& game_tables();
