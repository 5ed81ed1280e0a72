#include "core/ArchiveData_manager.h"

#include "core/Archidata_system.h"
#include "platform/engine.h"
#include "platform/log.h"

void ArchiveData_manager::Inite_Instance() {
    scene().engine().keep_across_scenes(object());
    Load_or_create();
}

void ArchiveData_manager::Load_or_create() {
    if (!Archidata_system::Load(Fill_name)) {
        Data = AchiveData{};
        Archidata_system::Save(Fill_name, *Data);
        platform::log_info("生成新存档");
    }
    platform::log_info("成功读取存档");
}

void ArchiveData_manager::Clear_Archivedata() {
    Archidata_system::DeleteSaveFile(Fill_name);
    Load_or_create();
}

AchiveData Loading_copy(const AchiveData& stored) {
    AchiveData copy = stored;
    if (stored.Reserch_room.DeadBody.hasCode == 0) {
        copy.Reserch_room.DeadBody = DeadBody_Base{};
        copy.Reserch_room.deadbody_slider = 0;
    }
    if (stored.Reserch_room.Gene_Egg.HashCode == 0) {
        copy.Reserch_room.Gene_Egg = Gene_Egg_Base{};
        copy.Reserch_room.Gene_Egg_slider = 0;
    }
    return copy;
}

AchiveData ArchiveData_manager::Load_Data() {
    const std::optional<AchiveData> stored = Archidata_system::Load(Fill_name);
    return stored ? Loading_copy(*stored) : AchiveData{};
}

AchiveData ArchiveData_manager::Get_AchivData() { return Load_Data(); }

void ArchiveData_manager::Save_Data(const AchiveData& record) { Archidata_system::Save(Fill_name, record); }

float ArchiveData_manager::Get_Bgm_Volume() { return Load_Data().Bgm_Volume; }
float ArchiveData_manager::Get_Sxf_Volume() { return Load_Data().Sxf_Volume; }
bool ArchiveData_manager::Get_dianzhang() { return Load_Data().is_dianzhang; }

template <class T>
void ArchiveData_manager::Set_field(T AchiveData::*field, T value) {
    AchiveData archive = Load_Data();
    archive.*field = value;
    Save_Data(archive);
}

void ArchiveData_manager::Set_Bgm_Volume(float value) { Set_field(&AchiveData::Bgm_Volume, value); }
void ArchiveData_manager::Set_Sxf_Volume(float value) { Set_field(&AchiveData::Sxf_Volume, value); }
void ArchiveData_manager::Set_dianzhang(bool value) { Set_field(&AchiveData::is_dianzhang, value); }
