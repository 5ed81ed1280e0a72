/*
 * Converts an archive to text and back. Decoding goes in stages: parse, read into a fresh archive,
 * then clamp; a failure in either of the first two returns nothing, so the caller never gets a
 * half-read archive.
 */
#include "core/Archive_Json.h"

#include <vector>

#include "core/Archive_Ranges.h"
#include "core/Json_Io.h"
#include "core/Record_Fields.h"
#include "platform/log.h"

std::string encode_archive(const AchiveData& archive) {
    Json_Document document;
    std::vector<std::string> replaced;
    document.writer(replaced).write(archive);
    for (const std::string& where : replaced)
        platform::log_error("AchiveData: " + where + " was not a finite number and was saved as 0");
    return document.dump();
}

std::optional<AchiveData> decode_archive(std::string_view text, std::string_view source, std::string& error) {
    const std::string prefix = std::string(source) + ": ";
    Json_Document document;
    Json_Problem failure;
    if (!document.parse(text, Json_Limits{}, failure)) {
        error = prefix + failure.text();
        return std::nullopt;
    }
    std::vector<Json_Problem> problems;
    const Json_Reader root = document.reader(problems);
    AchiveData archive;
    if (root.expect_object()) root.read(archive);
    // The reader gathers its problems instead of stopping at the first. With three of them, the
    // error shows the first and ends in " (and 2 more)".
    if (!problems.empty()) {
        error = prefix + problems.front().text();
        if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more)";
        return std::nullopt;
    }
    // Clamping runs only on an archive that read without problems, and its changes are warnings,
    // so an odd value does not cost the player the save.
    std::vector<std::string> changed;
    clamp_archive_ranges(archive, changed);
    for (const std::string& line : changed) platform::log_warning(prefix + line);
    return archive;
}
