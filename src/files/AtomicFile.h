#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace galopex {

// Saves `bytes` at `path` without ever destroying what stood there. A regular file (or none)
// is written to a temporary file beside it, flushed and renamed over it, so a failed save
// leaves the old file whole; a symbolic link is followed and its real file replaced, the link
// kept; a device, FIFO or one of the process's own descriptors (/dev/stdout) is written
// directly. On failure returns false with the system's description of the error in `error`;
// the temporary file is removed.
bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string& error);

// Writes all `size` bytes to `fd`, going on after a partial write or an interruption. Returns
// false with errno set when the descriptor refuses them.
bool writeAll(int fd, const char* bytes, size_t size);

// Writes the bytes of a save into an open descriptor, block by block, so that a large file
// never has to stand whole in memory. Returns false with errno set when it cannot go on.
using FileContent = std::function<bool(int fd)>;

// The same save, its bytes written by `content`. When `content` fails the old file stays as it
// was (a device or FIFO may have received part of the bytes).
bool writeFileReplacing(const std::string& path, const FileContent& content, std::string& error);

}  // namespace galopex
