#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli calculate": loads a base, optionally imports a bet file as the base, runs the
// calculation and writes the final bets. Returns the process exit status.
int runCalculateCommand(const std::vector<std::string>& args);

}  // namespace galopex
