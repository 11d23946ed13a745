#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace galopex {

// count × 100 / total rounded to two decimals (a half goes to the even neighbour), without
// trailing zeros, with `decimalSeparator`, then " %": "37,5 %", "100 %". Empty when total is
// not above 0 or count is below 0.
std::string percentText(int32_t count, int32_t total, std::string_view decimalSeparator);

}  // namespace galopex
