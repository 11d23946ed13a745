#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/SystemErrorText.h"
#include "files/SaveTarget.h"
#include "files/TempFileName.h"
#include "files/TempFileRegistry.h"

namespace galopex {

bool writeAll(int fd, const char* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

namespace {

// A descriptor the process already holds: what was printed before goes out first.
bool writeToDescriptor(int fd, const FileContent& content, std::string& error) {
    std::fflush(nullptr);
    if (content(fd)) return true;
    error = systemErrorText(errno);
    return false;
}

// A device or FIFO is written in place: replacing it would put a plain file where it stood.
bool writeToStream(const std::string& path, const FileContent& content, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    bool ok = fd >= 0 && content(fd);
    int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) error = systemErrorText(savedErrno);
    return ok;
}

// How an existing file is brought up to date.
enum class Replacement {
    ByRename,  // the new file takes its place: a failed save leaves the old one whole
    InPlace,   // its bytes are overwritten, so other links keep seeing it and it keeps its owner
};

// Whether and how the real file `path` (named `shown` by the user) may be replaced. A file the
// user could not write in place is never replaced by a rename, which would override that.
bool chooseReplacement(const std::string& shown, const std::string& path, Replacement& how,
                       std::string& error) {
    how = Replacement::ByRename;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return true;  // a new file, or the rename will tell
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        error = errno == EACCES || errno == EPERM
                    ? "El fichero " + shown + " está protegido contra escritura"
                    : systemErrorText(errno);
        return false;
    }
    if (st.st_nlink > 1 || st.st_uid != ::geteuid()) how = Replacement::InPlace;
    return true;
}

// Copies the complete temporary file `from` over the bytes of `path`. Room for a longer file is
// claimed first, so a full disk is found before the old bytes are touched.
bool copyInPlace(int from, const std::string& path) {
    const off_t size = ::lseek(from, 0, SEEK_END);
    int to = size < 0 ? -1 : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (to < 0) return false;
    struct stat st;
    bool ok = ::fstat(to, &st) == 0;
    if (ok && size > st.st_size) {
        int rc = ::posix_fallocate(to, st.st_size, size - st.st_size);
        if (rc != 0 && rc != EOPNOTSUPP && rc != EINVAL) ok = (errno = rc, false);
    }
    std::vector<char> buffer(1 << 16);
    for (off_t at = 0; ok && at < size;) {
        ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // the temporary file shrank under us
            ok = false;
            break;
        }
        ok = writeAll(to, buffer.data(), static_cast<size_t>(n));
        at += n;
    }
    ok = ok && ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
    int savedErrno = errno;
    if (::close(to) != 0 && ok) return false;
    errno = savedErrno;
    return ok;
}

// Gives the temporary file the permissions the target had; a new file gets the usual 0666 less
// umask.
bool takePermissions(int fd, const std::string& path) {
    struct stat st;
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    return ::fchmod(fd, mode) == 0;
}

bool writeBeside(const std::string& shown, const std::string& path, const FileContent& content,
                 std::string& error) {
    Replacement how;
    if (!chooseReplacement(shown, path, how, error)) return false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    removeLeftoverTempFiles(folder);
    // A short name of its own, not the target's name with more added: a target name of the
    // longest legal length still leaves room for it.
    std::string temp = tempFilePattern(folder);
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = systemErrorText(errno);
        return false;
    }
    int slot = TempFileRegistry::add(temp.c_str());
    const bool inPlace = how == Replacement::InPlace;
    bool ok = content(fd) && ::fsync(fd) == 0 &&
              (inPlace ? copyInPlace(fd, path) : takePermissions(fd, path));
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && !inPlace && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok || inPlace) ::unlink(temp.c_str());
    if (!ok) error = systemErrorText(savedErrno);
    TempFileRegistry::drop(slot);
    return ok;
}

}  // namespace

bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string& error) {
    return writeFileReplacing(
        path, [&bytes](int fd) { return writeAll(fd, bytes.data(), bytes.size()); }, error);
}

bool writeFileReplacing(const std::string& path, const FileContent& content, std::string& error) {
    SaveTarget target;
    if (!resolveSaveTarget(path, target)) {
        error = systemErrorText(errno);
        return false;
    }
    switch (target.kind) {
        case SaveTarget::Kind::Descriptor:
            return writeToDescriptor(target.descriptor, content, error);
        case SaveTarget::Kind::Stream:
            return writeToStream(target.path, content, error);
        case SaveTarget::Kind::File:
            break;
    }
    return writeBeside(path, target.path, content, error);
}

}  // namespace galopex
