#pragma once

#include <cstdlib>
#include <string>

namespace galopex {

// A horse number or a rating as the program writes it in files, reports and lists: at least
// two digits after any sign ("05" for 5, "12" for 12, "-05" for -5).
inline std::string twoDigits(int value) {
    std::string digits = std::to_string(std::abs(static_cast<long>(value)));
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace galopex
