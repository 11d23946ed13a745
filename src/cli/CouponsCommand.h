#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli coupons": prints the bets of a file on coupons, as the print window does.
// Returns the process exit status.
int runCouponsCommand(const std::vector<std::string>& args);

}  // namespace galopex
