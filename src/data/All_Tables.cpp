#include "data/All_Tables.h"

#include "data/Game_Tables.h"

// The same loads the game makes, into tables nobody keeps.
std::vector<std::string> check_all_tables() {
    Game_Tables scratch;
    return read_game_tables(scratch);
}
