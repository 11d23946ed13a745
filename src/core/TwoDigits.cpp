/*
 * Writes an int with at least two digits after any sign: 5 gives "05", -5 gives "-05".
 */
#include "core/TwoDigits.h"

#include <cstdlib>

namespace galopex {

std::string twoDigits(int value) {
    std::string digits = std::to_string(std::abs(static_cast<long>(value)));
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace galopex
