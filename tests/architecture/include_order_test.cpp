// The folders of src/ form one order, bottom to top (the README's folder table keeps
// it); a file includes its own folder or one below it, and the third-party libraries
// stay behind the platform. Read from the sources, so a bad include fails here first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path source_root = STARCATS_SOURCE_DIR;

// Bottom to top. A sub-folder listed here is its own layer; any other sub-folder
// belongs to its parent's.
const std::vector<std::string> layers = {
    "platform", "platform/headless", "platform/sdl", "core", "art", "audio", "data", "genetics",
    "colony",   "ui",                "rooms",        "starmap", "battle", "events", "game", "app",
};

// Includes that break the order on purpose, each with its reason. Keep it empty.
struct Allowed {
    std::string file;
    std::string include;
    std::string reason;
};
const std::vector<Allowed> allowed = {};

// The layer of a path relative to src/ (or "app/..."): the longest listed prefix.
int layer_of(const std::string& path) {
    int found = -1;
    size_t longest = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string prefix = layers[i] + "/";
        if (path.rfind(prefix, 0) == 0 && prefix.size() > longest) {
            found = static_cast<int>(i);
            longest = prefix.size();
        }
    }
    return found;
}

struct Include {
    std::string target;
    bool angled = false;
};

std::vector<Include> includes_of(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
        const auto open = line.find_first_of("\"<", start + 8);
        if (open == std::string::npos) continue;
        const auto close = line.find(line[open] == '<' ? '>' : '"', open + 1);
        if (close == std::string::npos) continue;
        found.push_back({line.substr(open + 1, close - open - 1), line[open] == '<'});
    }
    return found;
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool is_sdl_or_imgui(const std::string& target) {
    return starts_with(target, "SDL") || starts_with(target, "imgui") || target.find("/imgui") != std::string::npos ||
           target.find("imgui_impl") != std::string::npos;
}

bool is_allowed(const std::string& file, const std::string& include) {
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const Allowed& a) { return a.file == file && a.include == include; });
}

// Every source file as "colony/Cat_Control.cpp" or "app/main.cpp".
std::vector<std::string> game_sources() {
    std::vector<std::string> files;
    for (const char* top : {"src", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source_root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const auto relative = fs::relative(entry.path(), source_root / "src").generic_string();
            files.push_back(starts_with(relative, "../") ? relative.substr(3) : relative);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

fs::path on_disk(const std::string& file) {
    return starts_with(file, "app/") ? source_root / file : source_root / "src" / file;
}

// The problems of one file, one line each.
std::vector<std::string> problems_of(const std::string& file) {
    std::vector<std::string> problems;
    const int own = layer_of(file);
    if (own < 0) return {file + ": its folder has no place in the order"};
    for (const Include& inc : includes_of(on_disk(file))) {
        const std::string& target = inc.target;
        if (is_sdl_or_imgui(target) && !starts_with(file, "platform/sdl/"))
            problems.push_back(file + ": includes " + target + " outside platform/sdl/");
        if (starts_with(target, "box2d/") && !starts_with(file, "platform/"))
            problems.push_back(file + ": includes " + target + " outside platform/");
        if (inc.angled || target.find('/') == std::string::npos) continue;
        const int theirs = layer_of(target);
        if (theirs < 0 && !fs::exists(on_disk(file).parent_path() / target))
            problems.push_back(file + ": includes " + target + ", whose folder has no place in the order");
        else if (theirs > own && !is_allowed(file, target))
            problems.push_back(file + ": includes " + target + " from " + layers[theirs] + "/, above " +
                               layers[own] + "/");
    }
    return problems;
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& line : lines) out << "  " << line << "\n";
    return out.str();
}

TEST(Include_order, every_include_points_down_and_libraries_stay_in_the_platform) {
    std::vector<std::string> problems;
    for (const std::string& file : game_sources()) {
        const auto found = problems_of(file);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " include(s) out of order:\n" << joined(problems);
}

TEST(Include_order, every_exception_is_still_needed) {
    for (const Allowed& a : allowed) {
        const auto found = includes_of(on_disk(a.file));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Include& i) { return i.target == a.include; }))
            << a.file << " no longer includes " << a.include << "; drop its exception";
    }
}

// The folder table of the README and the tree agree: every folder of src/ is listed.
TEST(Include_order, the_readme_lists_every_folder) {
    std::ifstream readme(source_root / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string table = text.str();
    for (const auto& entry : fs::recursive_directory_iterator(source_root / "src")) {
        if (!entry.is_directory()) continue;
        const bool has_sources = std::any_of(fs::directory_iterator(entry.path()), fs::directory_iterator{},
                                             [](const fs::directory_entry& e) { return e.is_regular_file(); });
        if (!has_sources) continue;
        const std::string folder = "src/" + fs::relative(entry.path(), source_root / "src").generic_string() + "/";
        if (table.find("`" + folder + "`") == std::string::npos) ADD_FAILURE() << folder << " is missing from the README";
    }
}

// ...and the other way: every folder the README's table names exists.
TEST(Include_order, every_folder_the_readme_lists_exists) {
    std::ifstream readme(source_root / "README.md");
    std::string line;
    while (std::getline(readme, line)) {
        if (line.rfind("| `src/", 0) != 0) continue;
        const auto end = line.find('`', 3);
        const std::string folder = line.substr(3, end - 3);
        EXPECT_TRUE(fs::is_directory(source_root / folder)) << folder << " is in the README but not in the tree";
    }
}

}  // namespace
