#pragma once
// The one log of the program. Every line goes to stderr and to the log file, and
// to each listener (the error panel watches it).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Values follow the usual engine numbering, which the error panel reports by name.
enum class Log_Type { error = 0, assert_failed = 1, warning = 2, message = 3, exception = 4 };

const char* log_type_name(Log_Type type);

using Log_Listener = std::function<void(const std::string& message, const std::string& stack_trace, Log_Type type)>;

// Where a line was logged: the caller's place, from the compilers' builtins (Clang 14
// cannot build std::source_location from this standard library).
struct Log_Place {
    const char* file = "";
    int line = 0;
    const char* function = "";

    static constexpr Log_Place here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                    const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

void log_info(std::string_view message, Log_Place where = Log_Place::here());
void log_warning(std::string_view message, Log_Place where = Log_Place::here());
void log_error(std::string_view message, Log_Place where = Log_Place::here());
void log_write(Log_Type type, std::string_view message, Log_Place where = Log_Place::here());

// Returns an id for remove_log_listener.
int add_log_listener(Log_Listener listener);
void remove_log_listener(int id);

// An empty path closes the file; the file is appended to.
void set_log_file(const std::string& path);
// Tests keep stderr quiet; the file and the listeners still get every line.
void set_log_to_stderr(bool on);

}  // namespace platform
