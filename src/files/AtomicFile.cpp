#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/SystemErrorText.h"
#include "files/SaveTarget.h"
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

bool writeBeside(const std::string& path, const FileContent& content, std::string& error) {
    // A short name of its own, not the target's name with more added: a target name of the
    // longest legal length still leaves room for it.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string pattern =
        (folder.empty() ? std::string(".") : folder.string()) + "/.galopex-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = systemErrorText(errno);
        return false;
    }
    int slot = TempFileRegistry::add(pattern.c_str());
    bool ok = content(fd) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // Keep the permissions an existing file had; a new file gets the usual 0644 less umask.
    struct stat st;
    mode_t mode = 0666;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (ok && ::fchmod(fd, mode) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        error = systemErrorText(savedErrno);
    }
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
    return writeBeside(target.path, content, error);
}

}  // namespace galopex
