#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli probabilities": loads a base for its win estimates, imports a bet file as the
// final list and prints the chance of each prize category and of any prize; with --report it
// also writes them to a file. Returns the process exit status.
int runProbabilitiesCommand(const std::vector<std::string>& args);

}  // namespace galopex
