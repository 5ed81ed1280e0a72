#pragma once
// The table assets the running game reads, loaded once before any scene starts
// and read-only afterwards. A table with problems keeps the game from starting;
// the problem lines say why.
#include <string>
#include <vector>

#include "audio/Audio_Data_Table.h"
#include "data/Enemy_Data.h"
#include "data/Event_Data_Table.h"
#include "data/Ship_Layout.h"
#include "data/Material_Data_Table.h"
#include "data/Cat_Color_Table.h"
#include "data/Cat_Name_Table.h"
#include "data/Formula_Data_Table.h"
#include "data/Gene_Data_Table.h"
#include "data/Room_Data.h"
#include "data/Ship_Troop_Table.h"
#include "data/Teach_Step_Table.h"

struct Game_Tables {
    Material_Data_Table material;
    Audio_Data_Table audio;
    Gene_Data_Table genes;
    Cat_Color_Table looks;
    Cat_Name_Table names;
    Ship_Layout layout;
    Room_Data_Table room;
    Ship_Troop_Table ships;
    Enemy_Data_Table enemies;
    Formula_Data_Table formula;
    Event_Data_Table events;
    Teach_Step_Table teach_steps;
};

// Reads every table into `tables`; the lines of every problem, empty when all loaded.
// Adding a table is a field above and one line in this function.
std::vector<std::string> read_game_tables(Game_Tables& tables);
// Reads every table into the game's tables; the problem lines, as above.
std::vector<std::string> load_game_tables();
// The loaded tables; loads them on first use (logging any problem) when nobody did.
const Game_Tables& game_tables();
