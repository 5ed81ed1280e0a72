#include "core/ArchiveData_manager.h"

#include "core/Archidata_system.h"
#include "platform/engine.h"
#include "platform/log.h"

void ArchiveData_manager::Inite_Instance() {
    scene().engine().keep_across_scenes(object());
    Load_or_create();
}

void ArchiveData_manager::Load_or_create() {
    Start_Problems_.clear();
    const int listener = platform::add_log_listener([this](const std::string& message, const std::string&,
                                                           platform::Log_Type type) {
        if (type == platform::Log_Type::error) Start_Problems_.push_back(message);
    });
    Archive_Read read = Archidata_system::Read(Fill_name);
    Source_ = read.source;
    if (read.archive) Stored_ = std::move(*read.archive);
    else Start_new_archive();
    platform::remove_log_listener(listener);
    platform::log_info("成功读取存档");
}

void ArchiveData_manager::Start_new_archive() {
    Data = AchiveData{};
    Stored_ = *Data;
    Archidata_system::Save(Fill_name, Stored_);
    platform::log_info("生成新存档");
}

std::string ArchiveData_manager::Load_Notice() const {
    switch (Source_) {
        case Archive_Source::main: return "";
        case Archive_Source::backup: return "存档已损坏，已读取备份 " + Fill_name + ".bak";
        case Archive_Source::lost: return "存档已损坏且没有可用的备份，已开始新的殖民地";
    }
    return "";
}

// Not read back: with the file gone, reading would fall back to the backup. A
// colony that was played is kept aside first, where no later save replaces it.
void ArchiveData_manager::Clear_Archivedata() {
    if (Stored_.Had_Shop_AchiData && !Archidata_system::Save(Cleared_name(), Stored_, false))
        platform::log_error(Fill_name + ": the cleared colony could not be kept as " + Cleared_name());
    Archidata_system::DeleteSaveFile(Fill_name);
    Source_ = Archive_Source::main;
    Start_Problems_.clear();
    Start_new_archive();
    platform::log_info("成功读取存档");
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

AchiveData ArchiveData_manager::Load_Data() { return Loading_copy(Stored_); }

AchiveData ArchiveData_manager::Get_AchivData() { return Load_Data(); }

bool ArchiveData_manager::Save_Data(const AchiveData& record) {
    Stored_ = record;
    return Archidata_system::Save(Fill_name, Stored_);
}

float ArchiveData_manager::Get_Bgm_Volume() { return Stored_.Bgm_Volume; }
float ArchiveData_manager::Get_Sxf_Volume() { return Stored_.Sxf_Volume; }
bool ArchiveData_manager::Get_dianzhang() { return Stored_.is_dianzhang; }

template <class T>
void ArchiveData_manager::Set_field(T AchiveData::*field, T value) {
    Stored_.*field = value;
    Archidata_system::Save(Fill_name, Stored_);
}

void ArchiveData_manager::Set_Bgm_Volume(float value) { Set_field(&AchiveData::Bgm_Volume, value); }
void ArchiveData_manager::Set_Sxf_Volume(float value) { Set_field(&AchiveData::Sxf_Volume, value); }
void ArchiveData_manager::Set_dianzhang(bool value) { Set_field(&AchiveData::is_dianzhang, value); }
