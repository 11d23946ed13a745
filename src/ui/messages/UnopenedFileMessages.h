#pragma once

#include <string>

namespace galopex {

// What the user is told when a file is fine but no viewer on this system opened it: where the
// file is, so it can be opened by hand. Warnings, not errors: nothing was lost.
std::string reportNotShownMessage(const std::string& path);
std::string manualNotShownMessage(const std::string& path);

}  // namespace galopex
