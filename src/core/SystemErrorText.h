#pragma once

#include <string>

namespace galopex {

// The description of a system error as the user reads it: in Spanish for the common cases
// (missing file, permission, full disk, read-only disk, name too long, a folder), the system's
// own text otherwise.
std::string systemErrorText(int errorNumber);

}  // namespace galopex
