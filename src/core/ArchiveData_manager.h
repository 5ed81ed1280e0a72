#pragma once
// Owns the save archive for the whole run: created on the title screen, kept
// across the change to the colony, it makes sure a readable archive exists and
// hands every caller its own fresh copy of what is on disk.
#include <optional>
#include <string>

#include "core/AchiveData.h"
#include "core/SigleManger.h"

class ArchiveData_manager : public SigleManger_Mono<ArchiveData_manager> {
public:
    std::optional<AchiveData> Data;  // the default archive, when this run had to create one
    std::string Fill_name = "AchiveData";

    // A new game: the old file goes, a default archive takes its place.
    void Clear_Archivedata();
    // Never none: a missing or unreadable file gives a default archive.
    AchiveData Load_Data();
    AchiveData Get_AchivData();
    void Save_Data(const AchiveData& record);
    // Gathers the live colony into a new archive and writes it.
    void Save_Game_Data();

    float Get_Bgm_Volume();
    float Get_Sxf_Volume();
    void Set_Bgm_Volume(float value);
    void Set_Sxf_Volume(float value);
    bool Get_dianzhang();
    void Set_dianzhang(bool value);

protected:
    void Inite_Instance() override;

private:
    void Load_or_create();
    // Reads the file anew, changes one field and writes the whole archive back.
    template <class T>
    void Set_field(T AchiveData::*field, T value);
};

// What Load_Data hands out: a copy of every field, except that the research lab's
// body and gene egg, with their progress, come along only when their codes are set.
AchiveData Loading_copy(const AchiveData& stored);
