#pragma once

#include <string>

namespace galopex {

// A number ≥ 0 in the pattern "000.000": at least three integer digits with leading zeros and
// exactly three decimals behind `decimalSeparator`, halves rounded away from zero.
std::string percentPattern(double value, char decimalSeparator);

}  // namespace galopex
