#pragma once

#include <string>

namespace galopex {

// Saves `bytes` at `path` without ever destroying what stood there. A regular file (or none)
// is written to a temporary file beside it, flushed and renamed over it, so a failed save
// leaves the old file whole; a symbolic link is followed and its real file replaced, the link
// kept; a device, FIFO or one of the process's own descriptors (/dev/stdout) is written
// directly. On failure returns false with the system's description of the error in `error`;
// the temporary file is removed.
bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace galopex
