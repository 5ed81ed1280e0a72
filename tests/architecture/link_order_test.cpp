// The include test's twin, read from the built libraries: an object of one folder
// needs only symbols that its own folder or one below it defines. A header can keep
// the includes in order while a call still climbs (a member declared low and
// defined high); nm over the objects finds it.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One folder's library as nm reads it: what each object defines and needs.
struct Layer {
    std::string name;
    std::map<std::string, std::set<std::string>> defines;  // object -> global symbols it defines
    std::map<std::string, std::set<std::string>> needs;    // object -> symbols it leaves undefined
};

// Symbol kinds that define a name for other objects to link against.
bool defines_global(char kind) {
    return kind == 'T' || kind == 'D' || kind == 'B' || kind == 'R' || kind == 'W' || kind == 'V' ||
           kind == 'u' || kind == 'C' || kind == 'G' || kind == 'S' || kind == 'i';
}

std::string demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? text.get() : symbol;
}

// nm's portable format over an archive: "lib.a[object.o]: symbol kind value size".
Layer read_layer(const std::string& name, const std::string& archive, std::string& error) {
    Layer layer{name, {}, {}};
    const std::string command = "nm -A -P '" + archive + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "could not run " + command;
        return layer;
    }
    char buffer[4096];
    std::string all;
    while (fgets(buffer, sizeof buffer, pipe)) all += buffer;
    if (pclose(pipe) != 0) error = command + " failed:\n" + all;
    std::istringstream lines(all);
    std::string line;
    while (std::getline(lines, line)) {
        const auto open = line.find('[');
        const auto close = line.find("]: ", open);
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string object = line.substr(open + 1, close - open - 1);
        std::istringstream fields(line.substr(close + 3));
        std::string symbol, kind;
        if (!(fields >> symbol >> kind) || kind.size() != 1) continue;
        if (kind[0] == 'U') layer.needs[object].insert(symbol);
        else if (defines_global(kind[0])) layer.defines[object].insert(symbol);
    }
    return layer;
}

// Every needed symbol that no object of its own folder or one below defines, but a
// higher folder does: one line each, naming the object, the symbol and its definer.
std::vector<std::string> upward_needs(const std::vector<Layer>& layers) {
    std::vector<std::set<std::string>> defined(layers.size());
    for (size_t i = 0; i < layers.size(); ++i)
        for (const auto& [object, symbols] : layers[i].defines) defined[i].insert(symbols.begin(), symbols.end());
    std::vector<std::string> problems;
    for (size_t i = 0; i < layers.size(); ++i) {
        for (const auto& [object, symbols] : layers[i].needs) {
            for (const std::string& symbol : symbols) {
                bool below = false;
                for (size_t j = 0; j <= i && !below; ++j) below = defined[j].count(symbol) > 0;
                if (below) continue;
                for (size_t j = i + 1; j < layers.size(); ++j) {
                    if (!defined[j].count(symbol)) continue;
                    std::string definer;
                    for (const auto& [other, theirs] : layers[j].defines)
                        if (theirs.count(symbol)) definer = other;
                    problems.push_back(layers[i].name + "/" + object + " needs " + demangled(symbol) +
                                       ", which only " + layers[j].name + "/" + definer + " defines");
                    break;
                }
            }
        }
    }
    return problems;
}

// "core=/path/libstarcats_core.a,art=..." as the build passes it, bottom to top.
std::vector<std::pair<std::string, std::string>> built_libraries() {
    std::vector<std::pair<std::string, std::string>> found;
    std::istringstream list(STARCATS_LAYER_LIBRARIES);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        const auto equals = entry.find('=');
        if (equals != std::string::npos) found.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& line : lines) out << "  " << line << "\n";
    return out.str();
}

TEST(Link_order, no_object_needs_a_symbol_that_only_a_higher_folder_defines) {
    std::vector<Layer> layers;
    for (const auto& [name, archive] : built_libraries()) {
        std::string error;
        layers.push_back(read_layer(name, archive, error));
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_FALSE(layers.back().defines.empty()) << archive << ": nm listed no definitions";
    }
    ASSERT_GE(layers.size(), 10u) << "the build passed too few libraries: " << STARCATS_LAYER_LIBRARIES;
    const auto problems = upward_needs(layers);
    EXPECT_TRUE(problems.empty()) << problems.size() << " symbol(s) needed from above:\n" << joined(problems);
}

// The check itself, on a hand-made pair of folders: a call up is named, a call down
// and a symbol from outside the game (the standard library) are not.
TEST(Link_order, an_upward_need_is_named_with_its_object_and_symbol) {
    Layer low{"colony", {{"Stock.cpp.o", {"_Z4Stockv"}}}, {{"Stock.cpp.o", {"_Z4Roomv", "_Z6strlenv"}}}};
    Layer high{"rooms", {{"Room.cpp.o", {"_Z4Roomv"}}}, {{"Room.cpp.o", {"_Z4Stockv"}}}};
    EXPECT_EQ(upward_needs({low, high}),
              (std::vector<std::string>{"colony/Stock.cpp.o needs Room(), which only rooms/Room.cpp.o defines"}));
}

}  // namespace
