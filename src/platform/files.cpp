/*
 * Reads and writes whole files, reporting failure through return values. write_output_file picks
 * the route for a named path: write_file_atomic for regular or absent files, open_for_writing for
 * the rest; both push their bytes through write_all. The atomic route resolves links, fills a
 * temporary file and renames it over the target, so the old content stays in place until the new
 * is complete.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string& override_dir() {
    static std::string dir;
    return dir;
}

std::string default_data_dir() {
    // A variable that is set but empty counts as unset; with neither one usable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/Starcats";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/Starcats";
    return "Starcats";
}

}  // namespace

std::string data_dir() {
    std::string dir = override_dir().empty() ? default_data_dir() : override_dir();
    // A failed creation is not reported here: the path is returned anyway, and the later open
    // fails.
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void set_data_dir(const std::string& dir) { override_dir() = dir; }

std::string data_path(const std::string& name) { return (fs::path(data_dir()) / name).string(); }

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized once from the file: a stream's doubling buffer and its copy held the
    // 5 MB font file almost three times over.
    std::string data;
    std::error_code ec;
    if (const auto size = fs::file_size(path, ec); !ec) data.reserve(size);
    // The last read usually comes up short and fails the stream, yet its bytes count, so the loop
    // tests gcount: 100,000 bytes arrive as 65,536, then 34,464, then 0.
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk), in.gcount() > 0) data.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end also sets the fail bit, so only bad() tells a real read error.
    if (in.bad()) return std::nullopt;
    return data;
}

namespace {

// The file a symlink chain ends at, so that writing keeps the links.
fs::path link_target(fs::path path) {
    std::error_code ec;
    // The hop limit ends a cycle of links, which would otherwise loop forever.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hops) {
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) break;
        // A relative link is resolved from the folder holding it: /a/b pointing to c gives /a/c.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Anything left under the temporary name goes first: a FIFO there would block the open
// forever. A folder stays, and the write fails.
int create_temp(const std::string& temp) {
    struct stat st{};
    if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(temp.c_str());
    // O_EXCL makes the open fail if the name is still taken, rather than write into what is there.
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

}  // namespace

bool write_file_atomic(const std::string& path, const std::string& content, int* error) {
    // errno of the step that failed, for the caller to tell the player why.
    const auto fail = [error](int code) {
        if (error) *error = code;
        return false;
    };
    const std::string target = link_target(path).string();
    struct stat st{};
    // An absent target fails stat and passes: the rename will create it.
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    // Kept in the target's folder because rename cannot cross file systems.
    const std::string temp = target + ".tmp";
    const int fd = create_temp(temp);
    if (fd < 0) return fail(errno);
    int code = write_all(fd, content) ? 0 : errno;
    // Flushed before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    // Always closed, but a close error never hides an earlier one.
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return fail(code);
    }
    if (::rename(temp.c_str(), target.c_str()) == 0) return true;
    // Saved at once, since the unlink below may overwrite errno.
    code = errno;
    ::unlink(temp.c_str());
    return fail(code);
}

int open_for_writing(const std::string& path, bool append) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool write_all(int fd, std::string_view content) {
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        // A signal interrupted the call before any byte was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // nothing written and no reason given
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool write_output_file(const std::string& path, const std::string& content) {
    struct stat st{};
    // lstat looks at the link itself, so a symlink to a regular file still takes the write-through
    // path.
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return write_file_atomic(path, content);
    // A link, a device or a pipe the user named: written through, never replaced.
    const int fd = open_for_writing(path, false);
    if (fd < 0) return false;
    const bool written = write_all(fd, content);
    // close comes first in the condition so the descriptor is released even when writing failed.
    return ::close(fd) == 0 && written;
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::string> folder_names(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool delete_file(const std::string& path) {
    std::error_code ec;
    // False both on an error and when nothing was there to remove.
    return fs::remove(path, ec);
}

bool rename_file(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool copy_file(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

std::string executable_dir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

}  // namespace platform
