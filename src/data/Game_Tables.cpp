/*
 * Loads the game's tables in one fixed order, gathers their problem lines and keeps one shared set
 * for the program. Tables that refer to others are linked or checked only after both sides have
 * loaded.
 */
#include "data/Game_Tables.h"

#include <optional>

#include "data/Cat_Color_Table_Reader.h"
#include "data/Cat_Name_Table_Reader.h"
#include "data/Enemy_Data_Table_Reader.h"
#include "data/Gene_Data_Table_Reader.h"
#include "data/Ship_Layout_Reader.h"
#include "data/Table_Loader.h"
#include "platform/log.h"

namespace {

// An empty optional means that nothing has been loaded yet.
std::optional<Game_Tables>& loaded() {
    static std::optional<Game_Tables> tables;
    return tables;
}

// True when the table loaded whole: only then are checks across tables worth their lines.
template <class T>
bool load_into(T& target, std::vector<std::string>& problems) {
    auto result = load_table<T>();
    if (result.table) target = std::move(*result.table);
    // Moving the value out leaves the optional engaged, so this still tells whether the load
    // succeeded.
    const bool sound = result.table.has_value();
    for (auto& line : result.problems) problems.push_back(std::move(line));
    return sound;
}

}  // namespace

std::vector<std::string> read_game_tables(Game_Tables& tables) {
    std::vector<std::string> problems;
    load_into(tables.material, problems);
    load_into(tables.audio, problems);
    const bool genes = load_into(tables.genes, problems);
    load_into(tables.looks, problems);
    load_into(tables.names, problems);
    load_into(tables.layout, problems);
    load_into(tables.room, problems);
    const bool enemies = load_into(tables.enemies, problems);
    // With the gene table absent, each pool gene would be reported as unknown.
    if (enemies && genes) link_enemy_genes(tables.enemies, tables.genes, problems);
    const bool ships = load_into(tables.ships, problems);
    if (ships && enemies) check_ship_enemies(tables.ships, tables.enemies, problems);
    load_into(tables.formula, problems);
    load_into(tables.events, problems);
    load_into(tables.teach_steps, problems);
    return problems;
}

// Replaces the whole set at once; pointers into the old tables' lists do not survive a reload.
std::vector<std::string> load_game_tables() {
    Game_Tables tables;
    std::vector<std::string> problems = read_game_tables(tables);
    loaded() = std::move(tables);
    return problems;
}

// The first call loads if nobody has. Problems are logged, and the set counts as loaded even so,
// so later calls do not retry.
const Game_Tables& game_tables() {
    if (!loaded())
        for (const auto& line : load_game_tables()) platform::log_error(line);
    return *loaded();
}
