#pragma once

#include <string>

namespace galopex {

// Whether both paths lead to one existing file (the same device and inode), whatever links or
// folder names lead there.
bool isSameFile(const std::string& a, const std::string& b);

}  // namespace galopex
