/*
 * Keeps the archive in memory and on disk in step. Init_Instance reads the file once into stored_.
 * From then on a save or a changed setting goes into stored_ first, and Submit queues the whole
 * archive as text with the writer. Results come back through Deliver_Finished, which update calls
 * in each frame and which the blocking paths, Write_Now and Wait_For_Writes, call themselves after
 * waiting. The lossy_ flag goes along with writes of the main save, so that a backup holding more
 * than the save did is not replaced.
 */
#include "core/ArchiveData_manager.h"

#include <algorithm>

#include "core/Archidata_system.h"
#include "core/Archive_Json.h"
#include "platform/files.h"
#include "platform/engine.h"
#include "platform/log.h"

void ArchiveData_manager::Init_Instance() {
    scene().engine().keep_across_scenes(object());
    Load_Or_Create();
}

void ArchiveData_manager::Load_Or_Create() {
    start_problems_.clear();
    // The listener stays until after Start_New_Archive, so errors from writing a fresh archive are
    // collected as well as those from reading. Write_Now reports its result before it returns,
    // which puts those errors inside this window.
    const int listener = platform::add_log_listener([this](const std::string& message, const std::string&,
                                                           platform::Log_Type type) {
        if (type == platform::Log_Type::error) start_problems_.push_back(message);
    });
    Archive_Read read = Archidata_system::Read(Fill_name);
    source_ = read.source;
    // Set before Start_New_Archive can run, because that write takes its keep_backup from lossy_.
    lossy_ = read.lossy;
    lossy_kept_as_ = read.kept_as;
    if (read.archive) stored_ = std::move(*read.archive);
    else Start_New_Archive();
    platform::remove_log_listener(listener);
    platform::log_info("成功读取存档");
}

void ArchiveData_manager::Start_New_Archive() {
    Data = AchiveData{};
    stored_ = *Data;
    Write_Now(Fill_name, stored_, !lossy_);
    platform::log_info("生成新存档");
}

std::string ArchiveData_manager::Load_Notice() const {
    switch (source_) {
        case Archive_Source::main:
            if (!lossy_) return "";
            return "存档缺少部分内容，已按默认值读取" +
                   (lossy_kept_as_.empty() ? std::string() : "；原文件另存为 " + lossy_kept_as_) + "；备份 " +
                   Fill_name + ".bak 保持不变";
        case Archive_Source::backup: return "存档已损坏，已读取备份 " + Fill_name + ".bak";
        case Archive_Source::lost: return "存档已损坏且没有可用的备份，已开始新的殖民地";
    }
    return "";
}

namespace {

// N of "<name>.cleared.N", or 0 for any other name.
int kept_number(const std::string& file, const std::string& prefix) {
    // At most nine digits are accepted, so n stays at or below 999,999,999 and cannot overflow an
    // int. With the prefix "AchiveData.cleared." the name "AchiveData.cleared.12" gives 12, while
    // "AchiveData.cleared.1a" gives 0 and is ignored.
    if (!file.starts_with(prefix) || file.size() == prefix.size() || file.size() - prefix.size() > 9) return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < file.size(); ++i) {
        if (file[i] < '0' || file[i] > '9') return 0;
        n = n * 10 + (file[i] - '0');
    }
    return n;
}

}  // namespace

std::string ArchiveData_manager::Keep_Played_Colony() {
    // Queued writes have to land first: Clear_Archivedata deletes the save next, and a late write
    // would put the old colony back.
    Wait_For_Writes();
    if (!stored_.Had_Shop_AchiData) return "";
    const std::string prefix = Fill_name + ".cleared.";
    std::vector<int> kept;
    for (const std::string& file : platform::folder_names(platform::data_dir()))
        if (const int n = kept_number(file, prefix)) kept.push_back(n);
    std::sort(kept.begin(), kept.end());
    // One above the highest number in use, so gaps are not filled: with 3 and 5 on disk the next
    // is 6.
    const std::string name = prefix + std::to_string(kept.empty() ? 1 : kept.back() + 1);
    // A failed write returns before the pruning below, so no older colony is deleted for one that
    // was not kept.
    if (!Write_Now(name, stored_, false)) {
        platform::log_error(Fill_name + ": the cleared colony could not be kept as " + name);
        return "";
    }
    // The oldest go once more are kept than the cap allows.
    const size_t keep = static_cast<size_t>(max_kept_colonies) - 1;
    // kept lists only the earlier files, hence the cap less one. With ten of them, keep is 9 and
    // one goes, the lowest number. The size test comes first because the unsigned subtraction
    // would wrap with fewer than nine.
    for (size_t i = 0; kept.size() > keep && i < kept.size() - keep; ++i)
        platform::delete_file(platform::data_path(prefix + std::to_string(kept[i])));
    return name;
}

// Not read back: with the file gone, reading would fall back to the backup.
std::string ArchiveData_manager::Clear_Archivedata() {
    // Comes first because Start_New_Archive overwrites stored_, which is what gets kept.
    const std::string kept = Keep_Played_Colony();
    Archidata_system::DeleteSaveFile(Fill_name);
    source_ = Archive_Source::main;
    lossy_ = false;
    lossy_kept_as_.clear();
    start_problems_.clear();
    Start_New_Archive();
    platform::log_info("成功读取存档");
    return kept;
}

AchiveData Loading_Copy(const AchiveData& stored) {
    AchiveData copy = stored;
    // A code of 0 marks an empty slot. Its progress is reset too, so leftover progress is not
    // handed out without a body. Only the copy changes; stored_ keeps its values.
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
    return Write_Now(Fill_name, stored_, !lossy_);
}

void ArchiveData_manager::Save_Data_In_Background(const AchiveData& record, std::function<void(bool)> done) {
    stored_ = record;
    Submit(Fill_name, stored_, !lossy_, std::move(done));
}

// Every write goes through the one writer, so they land in the order asked.
bool ArchiveData_manager::Write_Now(const std::string& name, const AchiveData& record, bool keep_backup) {
    const int ticket = Submit(name, record, keep_backup, {});
    writer_->Wait();
    // Delivers every finished write, not just this one, so callbacks of earlier background saves
    // can run inside this call. A ticket without a result counts as a failed save.
    return Deliver_Finished(ticket).value_or(false);
}

int ArchiveData_manager::Submit(const std::string& name, const AchiveData& record, bool keep_backup,
                                std::function<void(bool)> done) {
    // Encoding happens here, on the caller's thread, so the writer gets finished text and later
    // changes to the record cannot reach it.
    const int ticket = writer_->Submit(platform::data_path(name), encode_archive(record), keep_backup);
    pending_[ticket] = {name, std::move(done)};
    return ticket;
}

void ArchiveData_manager::Wait_For_Writes() {
    writer_->Wait();
    Deliver_Finished();
}

std::optional<bool> ArchiveData_manager::Deliver_Finished(int ticket) {
    std::optional<bool> asked;
    for (const Archive_Writer::Finished& finished : writer_->Take_Finished()) {
        auto found = pending_.find(finished.ticket);
        if (found == pending_.end()) continue;
        // The entry leaves pending_ before done runs, so a callback may save again and alter the
        // map. The default ticket of 0 matches no write, as tickets start at 1.
        Pending pending = std::move(found->second);
        pending_.erase(found);
        const bool saved = Archidata_system::Report(pending.name, finished.result);
        last_write_error_ = saved ? 0 : finished.result.error;
        if (finished.ticket == ticket) asked = saved;
        if (pending.done) pending.done(saved);
    }
    return asked;
}

float ArchiveData_manager::Get_Bgm_Volume() { return stored_.Bgm_Volume; }
float ArchiveData_manager::Get_Sxf_Volume() { return stored_.Sxf_Volume; }
bool ArchiveData_manager::Get_dianzhang() { return stored_.is_dianzhang; }

// A slider dragged writes at every step: off the game's thread, only the newest lands.
template <class T>
void ArchiveData_manager::Set_Field(T AchiveData::*field, T value) {
    stored_.*field = value;
    Submit(Fill_name, stored_, !lossy_, {});
}

void ArchiveData_manager::Set_Bgm_Volume(float value) { Set_Field(&AchiveData::Bgm_Volume, value); }
void ArchiveData_manager::Set_Sxf_Volume(float value) { Set_Field(&AchiveData::Sxf_Volume, value); }
void ArchiveData_manager::Set_dianzhang(bool value) { Set_Field(&AchiveData::is_dianzhang, value); }
void ArchiveData_manager::Set_Complite_teach(bool value) { Set_Field(&AchiveData::Complite_teach, value); }
