#include "core/ArchiveData_manager.h"

#include "core/Archidata_system.h"
#include "platform/engine.h"
#include "platform/log.h"

void ArchiveData_manager::Init_Instance() {
    scene().engine().keep_across_scenes(object());
    Load_Or_Create();
}

void ArchiveData_manager::Load_Or_Create() {
    start_problems_.clear();
    const int listener = platform::add_log_listener([this](const std::string& message, const std::string&,
                                                           platform::Log_Type type) {
        if (type == platform::Log_Type::error) start_problems_.push_back(message);
    });
    Archive_Read read = Archidata_system::Read(Fill_name);
    source_ = read.source;
    if (read.archive) stored_ = std::move(*read.archive);
    else Start_New_Archive();
    platform::remove_log_listener(listener);
    platform::log_info("成功读取存档");
}

void ArchiveData_manager::Start_New_Archive() {
    Data = AchiveData{};
    stored_ = *Data;
    Archidata_system::Save(Fill_name, stored_);
    platform::log_info("生成新存档");
}

std::string ArchiveData_manager::Load_Notice() const {
    switch (source_) {
        case Archive_Source::main: return "";
        case Archive_Source::backup: return "存档已损坏，已读取备份 " + Fill_name + ".bak";
        case Archive_Source::lost: return "存档已损坏且没有可用的备份，已开始新的殖民地";
    }
    return "";
}

// Not read back: with the file gone, reading would fall back to the backup.
void ArchiveData_manager::Clear_Archivedata() {
    Archidata_system::DeleteSaveFile(Fill_name);
    source_ = Archive_Source::main;
    start_problems_.clear();
    Start_New_Archive();
    platform::log_info("成功读取存档");
}

AchiveData Loading_Copy(const AchiveData& stored) {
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

AchiveData ArchiveData_manager::Load_Data() { return Loading_Copy(stored_); }

AchiveData ArchiveData_manager::Get_AchivData() { return Load_Data(); }

bool ArchiveData_manager::Save_Data(const AchiveData& record) {
    stored_ = record;
    return Archidata_system::Save(Fill_name, stored_);
}

float ArchiveData_manager::Get_Bgm_Volume() { return stored_.Bgm_Volume; }
float ArchiveData_manager::Get_Sxf_Volume() { return stored_.Sxf_Volume; }
bool ArchiveData_manager::Get_dianzhang() { return stored_.is_dianzhang; }

template <class T>
void ArchiveData_manager::Set_Field(T AchiveData::*field, T value) {
    stored_.*field = value;
    Archidata_system::Save(Fill_name, stored_);
}

void ArchiveData_manager::Set_Bgm_Volume(float value) { Set_Field(&AchiveData::Bgm_Volume, value); }
void ArchiveData_manager::Set_Sxf_Volume(float value) { Set_Field(&AchiveData::Sxf_Volume, value); }
void ArchiveData_manager::Set_dianzhang(bool value) { Set_Field(&AchiveData::is_dianzhang, value); }
