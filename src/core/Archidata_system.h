#pragma once
// The save file on disk, by name, in the persistent data folder. A save is never
// lost to a crash or a bad file: writes are atomic and keep the previous file as
// <name>.bak, and a file that cannot be read is moved aside as <name>.corrupt
// (logged as an error) instead of being overwritten by a new colony.
#include <optional>
#include <string>

#include "core/AchiveData.h"

class Archidata_system {
public:
    // False (and an error logged) when the file could not be written; the old file is then untouched.
    static bool Save(const std::string& name, const AchiveData& record);
    // None when there is no file (logged as information) or it is unreadable (moved aside, logged as an error).
    static std::optional<AchiveData> Load(const std::string& name);
    static void DeleteSaveFile(const std::string& name);
    static bool SaveFileExists(const std::string& name);
};
