#pragma once
// What the command line asks of one run of the program. Parsing is separate from
// main so that tests can check every bad option leads to the usage message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Event_type.h"
#include "core/Test_Battle_Spec.h"

enum class Launch_Mode { play, headless, screenshot, check_data, help };

struct Launch_Options {
    Launch_Mode mode = Launch_Mode::play;
    double minutes = 0;
    std::optional<uint64_t> seed;
    std::string data_dir;
    std::string asset_dir;  // a folder holding Data/, for modded tables
    float speed = 1;
    std::string report_file;
    bool save = false;
    bool autoplay = false;  // a stand-in player makes the player's choices
    bool chaos = false;     // a random player presses everything, from --seed
    bool dev = false;       // the window's developer keys
    std::string screenshot_file;
    std::string scene = "Main";
    int frames = 3;
    std::optional<int32_t> battle;  // a ship's id: the troop fights it on the first frame
    Event_type event = Event_type::Null;  // --event: played alone from the start
    std::optional<Test_Battle_Spec> test_battle;  // --test-battle: the bench fights it on the first frame
};

struct Launch_Parse {
    std::optional<Launch_Options> options;
    std::string error;  // set when options is empty
};

// Exit statuses besides 0: 1 a table, the window or an output file failed, 2 bad options,
// 4 the checking build found the colony's bookkeeping broken.
inline constexpr int exit_save_failed = 3;  // a headless run's --save could not be written

Launch_Parse parse_launch_options(const std::vector<std::string>& args);
const char* launch_usage();
