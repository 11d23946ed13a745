/*
 * Reads a whole base file into memory with a size cap. A regular file's size is checked up front,
 * and any other input is checked as its blocks arrive.
 */
#include "files/base/BaseFileBytes.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace galopex {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

BaseBytesRead readBaseBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return BaseBytesRead::Unreadable;
    struct stat st;
    if (::fstat(::fileno(file.get()), &st) != 0) return BaseBytesRead::Unreadable;
    if (S_ISDIR(st.st_mode)) return BaseBytesRead::Unreadable;
    // Pipes and devices report no usable size, so only regular files are refused here; other
    // inputs depend on the running check inside the loop.
    if (S_ISREG(st.st_mode) && st.st_size > kMaxBaseBytes) return BaseBytesRead::TooLarge;
    char block[65536];
    while (size_t n = std::fread(block, 1, sizeof block, file.get())) {
        if (static_cast<int64_t>(bytes.size() + n) > kMaxBaseBytes) {
            bytes.clear();
            return BaseBytesRead::TooLarge;
        }
        bytes.append(block, n);
    }
    return std::ferror(file.get()) ? BaseBytesRead::Unreadable : BaseBytesRead::Read;
}

}  // namespace galopex
