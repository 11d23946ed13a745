#pragma once

#include <string>

namespace galopex {

// "05" for 5, "12" for 12, "-05" for -5: at least two digits after any sign.
std::string twoDigits(int value);

}  // namespace galopex
