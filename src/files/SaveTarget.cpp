#include "files/SaveTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/WholeNumber.h"

namespace galopex {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows before ELOOP

// The descriptor a path names by itself: /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N.
// Writing there through a new file would lose what the process writes to it before and after.
std::optional<int> namedDescriptor(std::string_view path) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.substr(0, folder.size()) != folder) continue;
        std::string_view digits = path.substr(folder.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        std::optional<int64_t> fd = parseWholeNumber(digits);
        if (fd && *fd <= INT_MAX && ::fcntl(static_cast<int>(*fd), F_GETFD) != -1)
            return static_cast<int>(*fd);
    }
    return std::nullopt;
}

// Follows the links at the end of a path, so the file is written where the last link points and
// the links stay. The path stays as relative as it was given: a file deep in a folder whose full
// path is longer than the system allows can still be reached from the current folder.
bool followLinks(std::string path, SaveTarget& target) {
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target.kind = SaveTarget::Kind::File;
            target.path = path;
            return true;
        }
        std::string buffer(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        buffer.resize(static_cast<size_t>(n));
        std::filesystem::path next(buffer);
        path = next.is_absolute() ? buffer
                                  : (std::filesystem::path(path).parent_path() / next).string();
    }
    errno = ELOOP;
    return false;
}

}  // namespace

bool resolveSaveTarget(const std::string& path, SaveTarget& target) {
    target = SaveTarget{};
    if (std::optional<int> fd = namedDescriptor(path)) {
        target.kind = SaveTarget::Kind::Descriptor;
        target.descriptor = *fd;
        return true;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return false;
        return followLinks(path, target);
    }
    if (!S_ISREG(st.st_mode)) {
        target.kind = SaveTarget::Kind::Stream;
        target.path = path;
        return true;
    }
    return followLinks(path, target);
}

}  // namespace galopex
