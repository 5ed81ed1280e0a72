/*
 * Finds a table's file, reads it and turns whatever goes wrong into lines that begin with the
 * file's name. load_table_file deals with the disk and passes the text to read_table_text, which
 * parses it and runs the table's own reader, so text from memory meets the same parsing and
 * checks.
 */
#include "data/Table_Loader.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

std::string& asset_override() {
    static std::string dir;
    return dir;
}

std::string default_asset_dir() {
    const std::string bin = platform::executable_dir();
    // Worked out on the text of the path alone: /opt/game/bin gives
    // /opt/game/share/starcats/assets. With no known executable folder it starts from the working
    // directory.
    return (fs::path(bin.empty() ? "." : bin) / asset_dir_from_executable).lexically_normal().string();
}

}  // namespace

void set_asset_dir(const std::string& dir) { asset_override() = dir; }

std::string asset_dir() { return asset_override().empty() ? default_asset_dir() : asset_override(); }

std::string table_path(std::string_view file_name) { return (fs::path(asset_dir()) / "Data" / file_name).string(); }

std::vector<std::string> load_table_file(std::string_view file_name,
                                         const std::function<void(const Json_Reader&)>& read) {
    const std::string file(file_name);
    const std::string path = table_path(file_name);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {file + ": missing (looked for " + path + ")"};
    const Json_Limits limits;
    // Measured before reading, so an oversized file is refused without being loaded into memory.
    const auto size = fs::file_size(path, ec);
    if (!ec && size > limits.max_bytes)
        return {file + ": larger than " + std::to_string(limits.max_bytes >> 20) + " MiB"};
    const std::optional<std::string> text = platform::read_file(path);
    if (ec || !text) return {file + ": could not be read"};
    return read_table_text(file_name, *text, read);
}

std::vector<std::string> read_table_text(std::string_view file_name, std::string_view text,
                                         const std::function<void(const Json_Reader&)>& read) {
    const std::string file(file_name);
    Json_Document document;
    Json_Problem failure;
    // Text that does not parse gives this single line, and the table's reader is never called.
    if (!document.parse(text, Json_Limits{}, failure)) return {file + ": " + failure.text()};
    std::vector<Json_Problem> problems;
    read(document.reader(problems));
    std::vector<std::string> lines;
    lines.reserve(problems.size());
    for (const Json_Problem& problem : problems) lines.push_back(file + ": " + problem.text());
    return lines;
}
