#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli analysis": counts the horses of the bets of an ASCII file by position, prints the
// race-5 pair list and writes the analysis report. Returns the process exit status.
int runAnalysisCommand(const std::vector<std::string>& args);

}  // namespace galopex
