#pragma once
// Owns the save archive for the whole run: created on the title screen, kept
// across the change to the colony, it reads the file once, makes sure a readable
// archive exists and hands every caller its own fresh copy of what the file holds.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AchiveData.h"
#include "core/Archidata_system.h"
#include "core/Archive_Writer.h"
#include "core/SigleManger.h"

class ArchiveData_manager : public SigleManger_Mono<ArchiveData_manager> {
public:
    std::optional<AchiveData> Data;  // the default archive, when this run had to create one
    std::string Fill_name = "AchiveData";

    // A new game: the old file goes, a default archive takes its place. A colony
    // that was saved is first kept aside (Keep_Played_Colony); returns the name it was
    // kept under, or empty.
    std::string Clear_Archivedata();
    // A played colony is written to <name>.cleared.N, the next free number; only the
    // newest max_kept_colonies stay. Returns the file's name, or empty when there was
    // nothing to keep or it could not be written (logged).
    std::string Keep_Played_Colony();
    static constexpr int max_kept_colonies = 10;
    // Never none: a missing or unreadable file gives a default archive.
    AchiveData Load_Data();
    AchiveData Get_AchivData();
    // False when the file could not be written (logged); the archive in memory is the new one all the same.
    // Returns once the file is on disk.
    bool Save_Data(const AchiveData& record);
    // The same without waiting for the disk: `done` hears the result in a later frame.
    void Save_Data_In_Background(const AchiveData& record, std::function<void(bool saved)> done = {});
    // What the file holds, read in place: the game save (src/game/Game_Save.h) keeps
    // the settings from it, and readers of one field need no copy.
    const AchiveData& Stored() const { return stored_; }
    // Blocks until every write asked for is on disk and reported.
    void Wait_For_Writes();
    // The errno of the last write reported, if it failed; 0 when it was written.
    int Last_Write_Error() const { return last_write_error_; }

    void update() override { Deliver_Finished(); }

    // Where this run's archive came from, the error lines its reading (and the
    // writing of a new archive) logged, and
    // what the title screen tells the player (empty when the save was sound).
    Archive_Source Source() const { return source_; }
    const std::vector<std::string>& Start_Problems() const { return start_problems_; }
    std::string Load_Notice() const;

    float Get_Bgm_Volume();
    float Get_Sxf_Volume();
    void Set_Bgm_Volume(float value);
    void Set_Sxf_Volume(float value);
    bool Get_dianzhang();
    void Set_dianzhang(bool value);
    // The tour is done: kept at once, not only by the next game save.
    void Set_Complite_teach(bool value);

protected:
    void Init_Instance() override;

private:
    bool Write_Now(const std::string& name, const AchiveData& record, bool keep_backup);
    int Submit(const std::string& name, const AchiveData& record, bool keep_backup,
               std::function<void(bool)> done);
    // Logs each finished write and tells whoever waits for it; the result of `ticket`, if among them.
    std::optional<bool> Deliver_Finished(int ticket = 0);
    void Load_Or_Create();
    void Start_New_Archive();
    // Changes one field and writes the whole archive back.
    template <class T>
    void Set_Field(T AchiveData::*field, T value);

    AchiveData stored_;  // what the file holds, as last read or written (or being written)
    struct Pending {
        std::string name;
        std::function<void(bool)> done;
    };
    std::map<int, Pending> pending_;
    std::unique_ptr<Archive_Writer> writer_ = std::make_unique<Archive_Writer>();
    Archive_Source source_ = Archive_Source::main;
    // The save lacked parts and a backup holds them: no save of this run replaces it.
    bool lossy_ = false;
    std::string lossy_kept_as_;
    std::vector<std::string> start_problems_;
    int last_write_error_ = 0;
};

// What Load_Data hands out: a copy of every field, except that the research lab's
// body and gene egg, with their progress, come along only when their codes are set.
AchiveData Loading_Copy(const AchiveData& stored);
