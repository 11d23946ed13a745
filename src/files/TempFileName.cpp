/*
 * Builds mkstemp name patterns that carry this process's id, and sweeps a folder for files whose
 * names follow that pattern and whose process has exited. ownerProcess parses a directory entry's
 * name back to a pid, and processGone asks the kernel whether that pid still exists.
 * removeLeftoverTempFiles deletes only regular files owned by the effective user whose process is
 * gone, and it never touches this process's own files.
 */
#include "files/TempFileName.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/WholeNumber.h"

namespace galopex {

namespace {

constexpr std::string_view kPrefix = ".galopex-";
constexpr size_t kRandomPart = 6;  // mkstemp's XXXXXX

// The process id a temporary name carries, or nothing when the name is not one of ours.
std::optional<pid_t> ownerProcess(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const size_t dash = name.find('-');
    // For example, ".galopex-123-aB3xYz" leaves "123-aB3xYz", so dash is 3 and 10 - 3 - 1 = 6 and
    // the name passes; a leading dash or a tail that is not exactly six characters is rejected.
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != kRandomPart)
        return std::nullopt;
    std::string_view digits = name.substr(0, dash);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::optional<int64_t> pid = parseWholeNumber(digits);
    if (!pid || *pid <= 0 || *pid > INT32_MAX) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

bool processGone(pid_t pid) {
    // Signal 0 sends nothing. Only ESRCH counts as gone, so EPERM (a live process of another user)
    // is treated as still running.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string tempFilePattern(const std::string& folder) {
    return (folder.empty() ? std::string(".") : folder) + "/" + std::string(kPrefix) +
           std::to_string(::getpid()) + "-XXXXXX";
}

void removeLeftoverTempFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        std::optional<pid_t> pid = ownerProcess(entry->d_name);
        if (!pid || *pid == ::getpid() || !processGone(*pid)) continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace galopex
