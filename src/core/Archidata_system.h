#pragma once
// The save file on disk, by name, in the persistent data folder. A save is never
// lost to a crash or a bad file: writes are atomic and keep the previous file as
// <name>.bak (itself written atomically), a file that cannot be read is moved aside
// as <name>.corrupt (logged as an error) instead of being overwritten, and then the
// backup is loaded in its place.
#include <optional>
#include <string>

#include "core/AchiveData.h"

enum class Archive_Source {
    main,    // the save itself, or no file at all (a first start)
    backup,  // the save was damaged or missing: <name>.bak was loaded
    lost,    // the save was damaged and no sound backup was left
};

struct Archive_Read {
    std::optional<AchiveData> archive;
    Archive_Source source = Archive_Source::main;
    // The save loaded but lacked keys every save writes, while a backup exists: the
    // file was moved aside (kept_as) and the backup must not be replaced by this run.
    bool lossy = false;
    std::string kept_as;
};

// What one write did; Report logs it. Writing logs nothing, so it may run off the game's thread.
struct Archive_Write_Result {
    bool backup_written = true;
    bool saved = false;
    int error = 0;  // errno of the failed save, 0 when saved
};

// Why a save could not be written, in the player's words.
std::string Save_Failure_Text(int error);

class Archidata_system {
public:
    // False (and an error logged) when the file could not be written; the old file is then untouched.
    static bool Save(const std::string& name, const AchiveData& record, bool keep_backup = true);
    // Save in two halves: the encoded text written to a full path by any thread, then
    // reported on the game's, naming the file.
    static Archive_Write_Result Write(const std::string& path, const std::string& text, bool keep_backup);
    static bool Report(const std::string& name, const Archive_Write_Result& result);
    // The save, else its backup. No file at all is information; a damaged or
    // unreadable one is moved aside and logged as an error, and so is the use of the backup.
    static Archive_Read Read(const std::string& name);
    static std::optional<AchiveData> Load(const std::string& name);
    static void DeleteSaveFile(const std::string& name);
    static bool SaveFileExists(const std::string& name);
};
