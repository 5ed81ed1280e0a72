/*
 * Turns each message into one entry of valid UTF-8 for stderr and the log file, then hands the
 * bare text, its place and its type to the listeners. The short calls such as log_info end in
 * log_write, and everything works on one shared state. When the file cannot be opened or written,
 * drop_log_file gives it up and the other outputs carry on.
 */
#include "platform/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/utf8.h"

namespace platform {
namespace {

struct Log_State {
    std::vector<std::pair<int, Log_Listener>> listeners;
    int next_id = 1;
    int file = -1;
    std::string file_path;
    bool to_stderr = true;
    bool dispatching = false;
};

// Built on first use, so code that logs while other statics are still being set up finds it ready.
Log_State& state() {
    static Log_State s;
    return s;
}

std::string trace_of(const Log_Place& where) {
    return std::string(where.function) + " (" + where.file + ":" + std::to_string(where.line) + ")";
}

// A log nobody can read is no reason to stop the game, but the player is told once.
void drop_log_file(Log_State& s) {
    // Printed directly, since log_write would try the broken file again, and before close, which
    // may change errno.
    std::fprintf(stderr, "starcats: the log file %s cannot be written (%s); the game goes on without it\n",
                 valid_utf8(s.file_path).c_str(), std::strerror(errno));
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
}

}  // namespace

const char* log_type_name(Log_Type type) {
    switch (type) {
        case Log_Type::error: return "Error";
        case Log_Type::assert_failed: return "Assert";
        case Log_Type::warning: return "Warning";
        case Log_Type::message: return "Log";
        case Log_Type::exception: return "Exception";
    }
    return "Log";
}

void log_write(Log_Type type, std::string_view message, Log_Place where) {
    auto& s = state();
    // Lines quote files and names from outside; every reader of the log expects UTF-8.
    const std::string text = valid_utf8(message);
    // A plain message is written as "[info] ..." although log_type_name calls it "Log"; a warning
    // is written as "[Warning] ...".
    const char* level = (type == Log_Type::message) ? "info" : log_type_name(type);
    const std::string line = std::string("[") + level + "] " + text + "\n";
    if (s.to_stderr) std::cerr << line;
    if (s.file >= 0 && !write_all(s.file, line)) drop_log_file(s);
    // A listener that logs must not recurse into the listeners again.
    if (s.dispatching) return;
    s.dispatching = true;
    // The copy lets a listener add or remove listeners while the loop runs. One removed meanwhile
    // still gets this message; one added waits for the next.
    const auto listeners = s.listeners;
    const std::string trace = trace_of(where);
    for (const auto& [id, listener] : listeners) listener(text, trace, type);
    s.dispatching = false;
}

void log_info(std::string_view message, Log_Place where) { log_write(Log_Type::message, message, where); }
void log_warning(std::string_view message, Log_Place where) { log_write(Log_Type::warning, message, where); }
void log_error(std::string_view message, Log_Place where) { log_write(Log_Type::error, message, where); }

int add_log_listener(Log_Listener listener) {
    auto& s = state();
    s.listeners.emplace_back(s.next_id, std::move(listener));
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
    return s.next_id++;
}

void remove_log_listener(int id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void set_log_file(const std::string& path) {
    auto& s = state();
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    s.file_path = path;
    if (path.empty()) return;
    s.file = open_for_writing(path, true);
    if (s.file < 0) drop_log_file(s);
}

void set_log_to_stderr(bool on) { state().to_stderr = on; }

}  // namespace platform
