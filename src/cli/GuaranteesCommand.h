#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli guarantees": loads a base, imports a bet file as the final list, computes the
// guarantees of the list over the base's total or conditioned system, prints the summary text
// and writes the tabulated report. Returns the process exit status.
int runGuaranteesCommand(const std::vector<std::string>& args);

}  // namespace galopex
