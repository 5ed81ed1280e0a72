/*
 * Loads the name table from a JSON file and hands it out only when nothing at all was wrong with
 * it. The helper texts reads one list and adds a line for each problem, and
 * Load_Cat_Name_Table_File then judges by whether lines were added.
 */
#include "data/Cat_Name_Table_Asset.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace {

using nlohmann::json;

std::vector<std::string> texts(const json& doc, const std::string& file, const char* key, bool required,
                               std::vector<std::string>& problems) {
    std::vector<std::string> out;
    // A missing optional list is simply empty; only a required one is reported.
    if (!doc.contains(key)) {
        if (required) problems.push_back(file + ": " + key + ": missing");
        return out;
    }
    if (!doc[key].is_array()) {
        problems.push_back(file + ": " + key + ": not a list");
        return out;
    }
    for (size_t i = 0; i < doc[key].size(); ++i) {
        const std::string where = file + ": " + key + "[" + std::to_string(i) + "]";
        const json& entry = doc[key][i];
        if (!entry.is_string()) {
            problems.push_back(where + ": not a text");
            continue;
        }
        auto text = entry.get<std::string>();
        if (text.empty()) problems.push_back(where + ": empty");
        if (text.find('_') != std::string::npos) problems.push_back(where + ": contains \"_\"");
        // A faulty text is kept after its report, so a list holding nothing else is not also
        // reported as having no entry. The whole table is refused in the end anyway.
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace

std::optional<Cat_Name_Table> Load_Cat_Name_Table_File(const std::string& path, std::vector<std::string>& problems) {
    // The caller's list may already hold problems from elsewhere, so only growth counts: two lines
    // before and three after mean failure.
    const size_t before = problems.size();
    const auto content = platform::read_file(path);
    if (!content) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    // The false turns exceptions off; malformed text comes back as a discarded value, which is
    // tested next.
    const json doc = json::parse(*content, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(path + ": not a JSON object");
        return std::nullopt;
    }
    Cat_Name_Table table;
    table.Front_Name = texts(doc, path, "Front_Name", true, problems);
    table.Back_Name = texts(doc, path, "Back_Name", true, problems);
    table.Spcion_Name = texts(doc, path, "Spcion_Name", false, problems);
    // Weights are optional, and an entry that is not a number is dropped without a problem.
    if (doc.contains("Spcion_Weight") && doc["Spcion_Weight"].is_array())
        for (const auto& w : doc["Spcion_Weight"])
            if (w.is_number()) table.Spcion_Weight.push_back(w.get<float>());
    if (table.Front_Name.empty()) problems.push_back(path + ": Front_Name: no entry");
    if (table.Back_Name.empty()) problems.push_back(path + ": Back_Name: no entry");
    if (problems.size() != before) return std::nullopt;
    return table;
}

std::optional<Cat_Name_Table> Load_Cat_Name_Table(std::vector<std::string>& problems) {
    return Load_Cat_Name_Table_File(std::string(STARCATS_ASSET_DIR) + "/" + Cat_Name_Table_resource + ".json", problems);
}
