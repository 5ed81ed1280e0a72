/*
 * Turns the window's size and fullscreen flag into key=value text and back, and moves that text to
 * and from disk. Parsing starts from a struct full of defaults and overwrites a field when its
 * value is valid, so a bad line costs just that field. Loading passes the collected problems to
 * the log. It does not fit the size to a screen; that is a separate call to fit_to_screen.
 */
#include "platform/window_settings.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

// The number must fill the whole text: "1280px" stops at the p and is refused, as is an empty
// value. On failure out keeps what it had, which is how the default survives.
bool read_int(const std::string& text, int low, int high, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    out = v;
    return true;
}

}  // namespace

Window_Settings parse_window_settings(const std::string& text, const std::string& file_name,
                                      std::vector<std::string>& problems) {
    Window_Settings s;
    std::istringstream in(text);
    std::string line;
    const auto bad = [&](const std::string& key, const std::string& why) {
        problems.push_back(file_name + ": " + key + " " + why + "; the default is used");
    };
    while (std::getline(in, line)) {
        // Lines ending in CRLF keep the CR after getline, and "720\r" would fail the whole-number
        // check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // Without an '=' the whole line becomes the key and the value is empty, so a bare "width"
        // is reported as a bad width.
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
        if (key == "width") {
            if (!read_int(value, Window_Settings::min_width, Window_Settings::max_width, s.width))
                bad(key, "must be a whole number from 960 to 7680");
        } else if (key == "height") {
            if (!read_int(value, Window_Settings::min_height, Window_Settings::max_height, s.height))
                bad(key, "must be a whole number from 540 to 4320");
        } else if (key == "fullscreen") {
            if (value == "1" || value == "0") s.fullscreen = value == "1";
            else bad(key, "must be 0 or 1");
        } else {
            // Quoted short: the file may be anything at all.
            problems.push_back(file_name + ": unknown line \"" + line.substr(0, 40) + (line.size() > 40 ? "..." : "") +
                               "\" is ignored");
        }
    }
    return s;
}

std::string format_window_settings(const Window_Settings& s) {
    return "width=" + std::to_string(s.width) + "\nheight=" + std::to_string(s.height) +
           "\nfullscreen=" + (s.fullscreen ? "1" : "0") + "\n";
}

// A screen size of zero or less leaves that side as it is. 1280x720 on a 1024x768 screen gives
// 1024x720: the sides are cut separately, not scaled.
Window_Settings fit_to_screen(Window_Settings s, int screen_width, int screen_height) {
    if (screen_width > 0) s.width = std::min(s.width, screen_width);
    if (screen_height > 0) s.height = std::min(s.height, screen_height);
    return s;
}

Window_Settings load_window_settings(const std::string& path) {
    const auto text = read_file(path);
    if (!text) return {};
    std::vector<std::string> problems;
    const Window_Settings s = parse_window_settings(*text, path, problems);
    for (const auto& p : problems) log_warning(p);
    return s;
}

bool save_window_settings(const std::string& path, const Window_Settings& settings) {
    return write_file_atomic(path, format_window_settings(settings));
}

}  // namespace platform
