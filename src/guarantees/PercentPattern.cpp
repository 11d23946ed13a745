#include "guarantees/PercentPattern.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <stdexcept>

namespace galopex {

std::string percentPattern(double value, char decimalSeparator) {
    const int64_t thousandths = std::llround(value * 1000.0);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%03lld%c%03lld",
                  static_cast<long long>(thousandths / 1000), decimalSeparator,
                  static_cast<long long>(thousandths % 1000));
    return digits;
}

char systemDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}  // namespace galopex
