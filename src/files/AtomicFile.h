#pragma once

#include <string>

namespace galopex {

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`, so a
// failed save never destroys the file that was there. On failure returns false with the
// system's description of the error in `error`; the temporary file is removed.
bool writeFileReplacing(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace galopex
