#pragma once

#include <string>
#include <vector>

namespace galopex {

// "galopex-cli coupon-summary": prints the summary page of a base, as the print window's
// summary button does. Returns the process exit status.
int runCouponSummaryCommand(const std::vector<std::string>& args);

}  // namespace galopex
