#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Log_State {
    std::vector<std::pair<int, Log_Listener>> listeners;
    int next_id = 1;
    std::ofstream file;
    bool to_stderr = true;
    bool dispatching = false;
};

Log_State& state() {
    static Log_State s;
    return s;
}

std::string trace_of(const Log_Place& where) {
    return std::string(where.function) + " (" + where.file + ":" + std::to_string(where.line) + ")";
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
    const std::string text(message);
    const char* level = (type == Log_Type::message) ? "info" : log_type_name(type);
    if (s.to_stderr) std::cerr << "[" << level << "] " << text << "\n";
    if (s.file.is_open()) s.file << "[" << level << "] " << text << "\n" << std::flush;
    // A listener that logs must not recurse into the listeners again.
    if (s.dispatching) return;
    s.dispatching = true;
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
    return s.next_id++;
}

void remove_log_listener(int id) {
    auto& l = state().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void set_log_file(const std::string& path) {
    auto& f = state().file;
    if (f.is_open()) f.close();
    if (!path.empty()) f.open(path, std::ios::app);
}

void set_log_to_stderr(bool on) { state().to_stderr = on; }

}  // namespace platform
