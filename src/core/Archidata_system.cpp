#include "core/Archidata_system.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/Archive_Json.h"
#include "core/Json_Io.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// <name>.corrupt, or with a timestamp when an earlier one is still there.
std::string aside_path(const std::string& path) {
    std::string aside = path + ".corrupt";
    if (!std::filesystem::exists(aside)) return aside;
    aside += '-';
    aside += timestamp();
    std::string candidate = aside;
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = aside + "-" + std::to_string(n);
    return candidate;
}

// A rename needs the same folder rights as the atomic save, so when this fails the
// next save fails too and the bad file is still not overwritten.
void move_aside(const std::string& path, const std::string& problem) {
    const std::string aside = aside_path(path);
    if (platform::rename_file(path, aside))
        platform::log_error(problem + " (the file was kept as " + std::filesystem::path(aside).filename().string() +
                            ")");
    else
        platform::log_error(problem + " (the file could not be moved aside and is left as it is)");
}

}  // namespace

bool Archidata_system::Save(const std::string& name, const AchiveData& record) {
    const std::string path = platform::data_path(name);
    const std::string text = encode_archive(record);
    if (platform::file_exists(path)) platform::copy_file(path, path + ".bak");
    if (platform::write_file_atomic(path, text)) return true;
    platform::log_error(name + ": the save could not be written");
    return false;
}

std::optional<AchiveData> Archidata_system::Load(const std::string& name) {
    const std::string path = platform::data_path(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        platform::log_info(name + ": no save file");
        return std::nullopt;
    }
    const Json_Limits limits;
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
    std::optional<AchiveData> archive = decode_archive(*text, name, error);
    if (!archive) move_aside(path, error);
    return archive;
}

void Archidata_system::DeleteSaveFile(const std::string& name) { platform::delete_file(platform::data_path(name)); }

bool Archidata_system::SaveFileExists(const std::string& name) { return platform::file_exists(platform::data_path(name)); }
