#pragma once
// Colonies the benchmarks share: the default colony booted headless from a new save,
// crowded on demand with cats and loose items spread along both decks' floors.
#include <memory>
#include <string>

#include "platform/engine.h"

namespace bench {

// A new empty folder under the temporary folder, its name starting with `prefix`,
// removed when the process ends: benchmarks run at once never share one.
std::string Fresh_Folder(const char* prefix);
// Loads the tables, or ends the process with their problems: a benchmark of an
// empty ship measures nothing.
void Load_Tables_Or_Exit();
// Tables loaded, a fresh data folder, the seed fixed; no engine yet.
void Prepare_Run(const char* folder_name);
// The colony scene from a new save, run for a game minute so that rooms, haulers and
// sleepers are all under way.
std::unique_ptr<platform::Engine> Working_Colony();
void Add_Cats(size_t total);
void Add_Loose_Items(int count);
// Resident and peak memory of this process, in MB, from the kernel's status file.
double Resident_MB();
double Peak_Resident_MB();

}  // namespace bench
