#include "checking/PrizesReport.h"

#include <cstdint>
#include <cstring>

namespace galopex {

namespace {

constexpr size_t kBetNumberWidth = 6;

std::string rightAligned(int32_t number, size_t width) {
    std::string digits = std::to_string(number);
    return digits.size() < width ? std::string(width - digits.size(), ' ') + digits : digits;
}

// Whether any of the eight categories from bet `k` wins a prize. Prizes are rare in a long
// list, so the report passes over eight bets at a time: every prize code (4 to 7) has the
// bit of 4 set, and no other code has it.
bool prizeAmongEight(const ScrutinyResult& result, int32_t k) {
    static_assert(static_cast<int>(PrizeCategory::Four) == 4 &&
                  static_cast<int>(PrizeCategory::FourPlusColocado) == 7);
    uint64_t eight = 0;
    std::memcpy(&eight, result.categories.data() + k, sizeof eight);
    return (eight & 0x0404040404040404ULL) != 0;
}

}  // namespace

std::string prizesReportText(const ScrutinyResult& result) {
    std::string text = "APUESTA PREMIO\r\n";
    const int32_t bets = result.betCount();
    for (int32_t k = 1; k <= bets; ++k) {
        while (k + 7 <= bets && !prizeAmongEight(result, k)) k += 8;
        if (k > bets) break;
        PrizeCategory category = result.category(k);
        if (!isPrize(category)) continue;
        text += rightAligned(k, kBetNumberWidth);
        text += "  ";
        text += prizeCategoryLabel(category);
        text += " \r\n";
    }
    return text;
}

}  // namespace galopex
