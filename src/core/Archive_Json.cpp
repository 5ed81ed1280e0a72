/*
 * Turns an archive into JSON text and back. Decoding goes in stages: parsing within the size
 * limit, the cat count, reading the fields, bringing values into range and looking for absent
 * keys. The first three can refuse the text with an error; the last two only log warnings and
 * still return an archive.
 */
#include "core/Archive_Json.h"

#include <vector>

#include "core/Archive_Ranges.h"
#include "core/Json_Io.h"
#include "core/Record_Fields.h"
#include "platform/log.h"

namespace {

// The root's keys in the order describe() lists them.
struct Key_List {
    std::vector<std::string_view> keys;
    template <class T>
    void operator()(std::string_view key, T&) {
        keys.push_back(key);
    }
};

// Keys that saves written before they existed lack; their defaults are what those saves meant.
bool added_later(std::string_view key) {
    // A field added to AchiveData belongs here as well, or saves written before it would be
    // reported as having lost it.
    return key == "Fly_order" || key == "sleep_room_eggs" || key == "Autosave_gap";
}

std::vector<std::string> missing_keys(const Json_Reader& root) {
    Key_List list;
    // describe() needs an object to walk, so a default one is built just for its keys. Only keys
    // at the root are compared; one absent deeper down is not named here.
    AchiveData defaults;
    describe(list, defaults);
    std::vector<std::string> missing;
    for (std::string_view key : list.keys)
        if (!added_later(key) && !root.child(key).present()) missing.emplace_back(key);
    return missing;
}

}  // namespace

Json_Limits archive_limits() {
    Json_Limits limits;
    limits.max_bytes = save_range::max_save_bytes;
    return limits;
}

std::string encode_archive(const AchiveData& archive) {
    Json_Document document;
    std::vector<std::string> replaced;
    document.writer(replaced).write(archive);
    for (const std::string& where : replaced)
        platform::log_error("AchiveData: " + where + " was not a finite number and was saved as 0");
    return document.dump();
}

std::optional<AchiveData> decode_archive(std::string_view text, std::string_view source, std::string& error,
                                         std::vector<std::string>* missing) {
    const std::string prefix = std::string(source) + ": ";
    Json_Document document;
    Json_Problem failure;
    if (!document.parse(text, archive_limits(), failure)) {
        error = prefix + failure.text();
        return std::nullopt;
    }
    std::vector<Json_Problem> problems;
    const Json_Reader root = document.reader(problems);
    // Checked before the fields are read, so an oversized list is refused without building its
    // cats. 2,000 cats pass, 2,001 do not.
    if (root.child("All_Cat_Data").size() > save_range::max_cats) {
        error = prefix + "All_Cat_Data: more than " + std::to_string(save_range::max_cats) + " cats, more than the game can play";
        return std::nullopt;
    }
    AchiveData archive;
    if (root.expect_object()) root.read(archive);
    if (!problems.empty()) {
        // Only the first problem is spelled out: three problems give its text followed by "(and 2
        // more)".
        error = prefix + problems.front().text();
        if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more)";
        return std::nullopt;
    }
    std::vector<std::string> changed;
    // Runs only on an archive that read without problems, so the warnings describe a save that is
    // really used.
    clamp_archive_ranges(archive, changed);
    for (const std::string& line : changed) platform::log_warning(prefix + line);
    const std::vector<std::string> lacking = missing_keys(root);
    if (!lacking.empty()) {
        std::string names;
        for (const std::string& key : lacking) names += (names.empty() ? "" : ", ") + key;
        platform::log_warning(prefix + "missing " + names + "; read as empty");
    }
    // Set only on success; after a refusal the caller's list is as it was.
    if (missing) *missing = lacking;
    return archive;
}
