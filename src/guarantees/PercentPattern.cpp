/*
 * Formats a percentage with leading zeros and three decimals.
 */
#include "guarantees/PercentPattern.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace galopex {

std::string percentPattern(double value, char decimalSeparator) {
    // Rounding to whole thousandths keeps the decimals within 000..999; 12.3456 becomes 12346,
    // printed as 012,346 with a comma.
    const int64_t thousandths = std::llround(value * 1000.0);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%03lld%c%03lld",
                  static_cast<long long>(thousandths / 1000), decimalSeparator,
                  static_cast<long long>(thousandths % 1000));
    return digits;
}

}  // namespace galopex
