/*
 * Gives a test its own place on disk and a record of what was logged, both tied to an object's
 * lifetime: the constructor sets up, the destructor undoes it. The two free functions write and
 * read whole files byte for byte.
 */
#pragma once
// A fresh folder per test (tests may run in parallel processes), the log lines a
// test produced, and whole-file helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

// Can only be made while a test runs, since the name comes from the current test. Two in one test
// would share a path, and the second would empty the first.
struct Temp_Folder {
    std::filesystem::path path;

    Temp_Folder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have slashes in their names, which would nest folders:
        // "Sizes/RoomTest.Fits/0" becomes "Sizes_RoomTest.Fits_0".
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / ("starcats-" + name + "-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Temp_Folder() {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(path, ec);
    }
    std::string file(std::string_view name) const { return (path / name).string(); }
};

// The listener holds this object's address, so it must stay where it was built until the
// destructor removes the listener.
struct Log_Capture {
    struct Line {
        std::string message;
        platform::Log_Type type;
    };
    std::vector<Line> lines;
    int id;

    Log_Capture() {
        platform::set_log_to_stderr(false);
        id = platform::add_log_listener(
            [this](const std::string& message, const std::string&, platform::Log_Type type) {
                lines.push_back({message, type});
            });
    }
    ~Log_Capture() {
        platform::remove_log_listener(id);
        platform::set_log_to_stderr(true);
    }
    std::vector<std::string> of(platform::Log_Type type) const {
        std::vector<std::string> out;
        for (const Line& line : lines)
            if (line.type == type) out.push_back(line.message);
        return out;
    }
    std::vector<std::string> errors() const { return of(platform::Log_Type::error); }
    std::vector<std::string> infos() const { return of(platform::Log_Type::message); }
};

// Replaces the old content. The parent folder must exist, and a failed open is not reported.
inline void write_text(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
