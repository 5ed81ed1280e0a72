#pragma once
// The window as the player left it: its size and whether it filled the screen.
// Kept in a small settings file beside the save, one "key=value" a line, apart
// from the game's archive; a missing or damaged file gives the defaults.
#include <string>
#include <vector>

namespace platform {

struct Window_Settings {
    static constexpr int min_width = 960, min_height = 540;
    static constexpr int max_width = 7680, max_height = 4320;
    int width = 1280, height = 720;
    bool fullscreen = false;

    friend bool operator==(const Window_Settings&, const Window_Settings&) = default;
};

// The settings in the text, and one line per problem naming the file and the field.
Window_Settings parse_window_settings(const std::string& text, const std::string& file_name,
                                      std::vector<std::string>& problems);
std::string format_window_settings(const Window_Settings& settings);
// No larger than the screen it opens on, which may be smaller than the minimum.
Window_Settings fit_to_screen(Window_Settings settings, int screen_width, int screen_height);

// Reads the file (problems are logged as warnings); the defaults when it is missing.
Window_Settings load_window_settings(const std::string& path);
bool save_window_settings(const std::string& path, const Window_Settings& settings);

}  // namespace platform
