#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli summary": loads a base, optionally imports a bet file as the base, and writes
// the summary report. Returns the process exit status.
int runSummaryCommand(const std::vector<std::string>& args);

}  // namespace galopex
