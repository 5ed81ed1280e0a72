#pragma once
// Whole-file access in the persistent data folder. Writes are atomic so that a
// crash in the middle of a save never leaves a torn file behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The per-user data folder (on Linux $XDG_DATA_HOME/Starcats or ~/.local/share/Starcats),
// unless set_data_dir overrode it. Created on first use.
std::string data_dir();
void set_data_dir(const std::string& dir);
std::string data_path(const std::string& name);

std::optional<std::string> read_file(const std::string& path);
// Writes to a temporary file beside the target, flushes it to disk and renames it over the
// target. A symlink is followed and kept; a target that is no regular file is refused.
// On failure `error`, when given, receives the errno of the step that failed.
bool write_file_atomic(const std::string& path, const std::string& content, int* error = nullptr);
// For a file the user named: a symlink, device or pipe is written through in place,
// anything else atomically.
bool write_output_file(const std::string& path, const std::string& content);
// Opens for writing without ever blocking: a FIFO nobody reads fails (ENXIO) instead
// of waiting for a reader. The descriptor blocks again once open; -1 and errno on failure.
int open_for_writing(const std::string& path, bool append);
// Every byte of `content`, retrying short writes.
bool write_all(int fd, std::string_view content);
bool file_exists(const std::string& path);
// The names in a folder, sorted; empty when it cannot be read.
std::vector<std::string> folder_names(const std::string& dir);
bool delete_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);
bool copy_file(const std::string& from, const std::string& to);

// The folder of the running executable, so an installed copy finds what lies beside it;
// empty when the system cannot tell.
std::string executable_dir();

}  // namespace platform
