#include "core/Archidata_system.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/Archive_Json.h"
#include "core/Json_Io.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

// Local time as eight digits, a dash and six digits, so names sort by time within one stem; the 16
// characters with the terminator fit the buffer.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Anything under the name, a dangling link too. A name the file system cannot look up
// (too long, say) holds nothing: the read or write that follows fails and says so.
bool present(const std::string& path) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(path, ec).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

// <name>.corrupt, or with a timestamp when an earlier one is still there.
std::string aside_path(const std::string& path) {
    std::string aside = path + ".corrupt";
    if (!present(aside)) return aside;
    aside += '-';
    aside += timestamp();
    std::string candidate = aside;
    for (int n = 2; present(candidate); ++n) candidate = aside + "-" + std::to_string(n);
    return candidate;
}

// A rename needs the same folder rights as the atomic save, so when this fails the
// next save fails too and the bad file is still not overwritten. The name it was kept as, or empty.
std::string move_aside(const std::string& path, const std::string& problem) {
    const std::string aside = aside_path(path);
    if (platform::rename_file(path, aside)) {
        const std::string kept = std::filesystem::path(aside).filename().string();
        platform::log_error(problem + " (the file was kept as " + kept + ")");
        return kept;
    }
    platform::log_error(problem + " (the file could not be moved aside and is left as it is)");
    return "";
}

}  // namespace

namespace {

// One file: the archive, or none with the file moved aside and the reason logged.
std::optional<AchiveData> read_archive(const std::string& path, const std::string& name,
                                       std::vector<std::string>* missing = nullptr) {
    const Json_Limits limits = archive_limits();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        move_aside(path, name + ": the file could not be read");
        return std::nullopt;
    }
    if (size > limits.max_bytes) {
        move_aside(path, name + ": larger than " + std::to_string(limits.max_bytes >> 20) + " MiB");
        return std::nullopt;
    }
    const std::optional<std::string> text = platform::read_file(path);
    if (!text) {
        move_aside(path, name + ": the file could not be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<AchiveData> archive = decode_archive(*text, name, error, missing);
    if (!archive) move_aside(path, error);
    return archive;
}

}  // namespace

bool Archidata_system::Save(const std::string& name, const AchiveData& record, bool keep_backup) {
    return Report(name, Write(platform::data_path(name), encode_archive(record), keep_backup));
}

Archive_Write_Result Archidata_system::Write(const std::string& path, const std::string& text, bool keep_backup) {
    Archive_Write_Result result;
    // The backup is written whole or not at all: a torn one would be no backup.
    if (keep_backup && platform::file_exists(path)) {
        const std::optional<std::string> previous = platform::read_file(path);
        result.backup_written = previous && platform::write_file_atomic(path + ".bak", *previous);
    }
    result.saved = platform::write_file_atomic(path, text, &result.error);
    return result;
}

std::string Save_Failure_Text(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: return "存档文件夹不允许写入";
        case ENOSPC:
        case EDQUOT: return "磁盘空间不足";
        case ENOENT:
        case ENOTDIR: return "存档文件夹不存在";
        case EISDIR: return "存档的位置被一个文件夹占着";
        default: return std::string("写入出错：") + std::strerror(error);
    }
}

// A failed backup is only a warning; the result tells whether the save itself was written.
bool Archidata_system::Report(const std::string& name, const Archive_Write_Result& result) {
    if (!result.backup_written) platform::log_warning(name + ": the backup could not be written");
    if (!result.saved) platform::log_error(name + ": the save could not be written");
    return result.saved;
}

Archive_Read Archidata_system::Read(const std::string& name) {
    const std::string path = platform::data_path(name);
    const std::string backup = path + ".bak";
    const std::string backup_name = name + ".bak";
    Archive_Read result;
    const bool main_present = present(path);
    if (main_present) {
        std::vector<std::string> missing;
        result.archive = read_archive(path, name, &missing);
        // Saving this colony would rotate the file into the backup, which still holds what it lost.
        if (result.archive && !missing.empty() && present(backup)) {
            result.lossy = true;
            result.kept_as = move_aside(path, name + ": parts of the colony were missing; " + backup_name +
                                                  " is kept as it is");
        }
        if (result.archive) return result;
    }
    if (!present(backup)) {
        if (main_present) result.source = Archive_Source::lost;
        else platform::log_info(name + ": no save file");
        return result;
    }
    result.archive = read_archive(backup, backup_name);
    if (!result.archive) {
        result.source = Archive_Source::lost;
        platform::log_error(name + ": neither the save nor its backup could be read; a new colony starts");
        return result;
    }
    result.source = Archive_Source::backup;
    platform::log_error(name + (main_present ? ": the save could not be read" : ": the save is missing") +
                        "; its backup " + backup_name + " was loaded");
    return result;
}

std::optional<AchiveData> Archidata_system::Load(const std::string& name) { return Read(name).archive; }

// The backup stays, so a Read after this would load it.
void Archidata_system::DeleteSaveFile(const std::string& name) { platform::delete_file(platform::data_path(name)); }

// Looks at the save alone: false does not mean that Read will find nothing, since a backup may
// remain.
bool Archidata_system::SaveFileExists(const std::string& name) { return platform::file_exists(platform::data_path(name)); }
