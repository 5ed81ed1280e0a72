/*
 * Builds the colonies that the benchmarks run on and reads this process's memory use. Process-wide
 * state comes first (data folder, tables, random seed, event manager), then the engine and its
 * scene. The two Add functions work on the current Game_Manager, so they must follow the scene
 * load.
 */
#include "colony_setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "colony/Cat_Control.h"
#include "core/EventManager.h"
#include "game/Game_Manager.h"
#include "game/Scenes.h"
#include "data/Game_Tables.h"
#include "data/Cat_Color_Table.h"
#include "platform/files.h"
#include "platform/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/random.h"
#include "core/Egg_Base.h"

namespace bench {
namespace {

// A status line reads like "VmRSS: 20480 kB": stod skips the blanks and stops at the unit, so
// 20480 gives 20 MB. A missing file or field gives 0.
double Status_MB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

struct Made_Folders {
    std::vector<std::filesystem::path> paths;
    ~Made_Folders() {
        std::error_code ignored;
        for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::string Fresh_Folder(const char* prefix) {
    // Static, so the folders outlive each benchmark and are removed at normal process exit,
    // std::exit included.
    static Made_Folders made;
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    // mkdtemp replaces the six X's in place, so from here on pattern holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::exit(1);
    }
    made.paths.emplace_back(pattern);
    return pattern;
}

void Load_Tables_Or_Exit() {
    const std::vector<std::string> problems = load_game_tables();
    if (problems.empty()) return;
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    std::fprintf(stderr, "the tables did not load: the benchmarks stop\n");
    std::exit(1);
}

void Prepare_Run(const char* folder_name) {
    platform::set_log_to_stderr(false);
    platform::set_data_dir(Fresh_Folder(folder_name));
    Load_Tables_Or_Exit();
    platform::random().seed(5);
    EventManager::reset_instance();
}

std::unique_ptr<platform::Engine> Working_Colony() {
    Prepare_Run("starcats-colony-bench");
    auto engine = std::make_unique<platform::Engine>();
    register_game_scenes(*engine);
    engine->load_scene_now("Game");
    platform::headless::run_frames(*engine, platform::headless::frames_for(60, 1));
    return engine;
}

void Add_Cats(size_t total) {
    auto* game = Game_Manager::Instance();
    // The loop tests the cats present, not the cats spawned: a total already reached adds none,
    // and i only chooses places.
    for (int i = 0; game->All_Cat.size() < total; ++i) {
        Egg_Base egg;
        egg.Inite_Egg_Data({}, game->Cat_Color_Table->Get_Random_Modle(), "小_花");
        const bool upper = i % 2 == 1;
        // 499 is odd, so each lap swaps the decks: i = 0 puts a cat at x = -8.5 on the lower deck
        // and i = 499 puts one at the same x on the upper.
        const float x = -8.5f + 15.5f * static_cast<float>(i % 499) / 499.0f;
        game->Spawn_New_Cat({x, upper ? 0.85f : -4.6f, 0}, egg, upper ? 2 : 1);
    }
}

void Add_Loose_Items(int count) {
    auto* game = Game_Manager::Instance();
    const Material_Data battery = game->Get_Material_data(Material_type::电池);
    for (int i = 0; i < count; ++i) {
        // Spots are 0.031 apart and repeat after 500 items, so 5000 items stack ten to a spot.
        const float x = -8.5f + 15.5f * static_cast<float>(i % 500) / 500.0f;
        game->Spawn_abanden_Item(battery, {x, -4.6f, 0}, 1);
    }
}

double Resident_MB() { return Status_MB("VmRSS"); }
double Peak_Resident_MB() { return Status_MB("VmHWM"); }

}  // namespace bench
