#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli scrutiny": checks the bets of an ASCII file against a winning column, prints the
// prize summary and writes the prizes report. Returns the process exit status.
int runScrutinyCommand(const std::vector<std::string>& args);

}  // namespace galopex
