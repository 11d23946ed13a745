#pragma once

#include <string>

#include "odds/PrizeChances.h"

namespace galopex {

// The chance of each category and of any prize, one line per figure ("5+C : 1.234567 %" …
// "Algún premio : 9.876543 %"), percentages with six decimals and `separator`; lines end with
// `lineEnd`, the last one too.
std::string prizeChanceLines(const PrizeChances& chances, char separator,
                             const std::string& lineEnd = "\n");

// One percentage as those lines write it ("12.500000 %").
std::string chancePercentText(double chance, char separator);

}  // namespace galopex
