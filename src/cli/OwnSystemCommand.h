#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli own-system": translates an own system onto the forecast of a base and writes
// the generated bets. Returns the process exit status.
int runOwnSystemCommand(const std::vector<std::string>& args);

}  // namespace galopex
