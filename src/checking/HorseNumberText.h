#pragma once

#include <string>

namespace galopex {

// A horse number as the program writes it in tables and lists: two digits ("03", "14").
inline std::string twoDigitHorse(int horse) {
    return (horse >= 0 && horse < 10 ? "0" : "") + std::to_string(horse);
}

}  // namespace galopex
