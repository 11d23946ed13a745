/*
 * Formats prize chances as text: each fraction becomes a percentage with six decimals and the
 * chosen mark, and prizeChanceLines writes the four categories in PrizeLevel order, then their
 * sum.
 */
#include "odds/PrizeChanceText.h"

#include <array>
#include <cstdio>

namespace galopex {

std::string chancePercentText(double chance, char separator) {
    char digits[64];
    // The chance is a fraction, so 0.125 prints as "12.500000" before the mark is swapped.
    std::snprintf(digits, sizeof digits, "%.6f", chance * 100);
    std::string text = digits;
    for (char& c : text)
        if (c == '.') c = separator;
    return text + " %";
}

std::string prizeChanceLines(const PrizeChances& chances, char separator,
                             const std::string& lineEnd) {
    static constexpr std::array<const char*, kPrizeLevels> kLabels{"5+C", "5", "4+C", "4"};
    std::string text;
    for (int level = 0; level < kPrizeLevels; ++level)
        text += std::string(kLabels[size_t(level)]) + " : " +
                chancePercentText(chances.category[size_t(level)], separator) + lineEnd;
    return text + "Algún premio : " + chancePercentText(chances.anyPrize(), separator) + lineEnd;
}

}  // namespace galopex
