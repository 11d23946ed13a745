#include "checking/PrizeCategory.h"

namespace galopex {

PrizeCategory classifyBet(const uint8_t* bet, const WinningColumn& column) {
    int hits = 0;
    for (int p = 1; p <= kRace5Winner; ++p) hits += bet[p - 1] == column[p] ? 1 : 0;
    // The colocado counts only on top of 4 or 5 hits.
    bool colocado = bet[kColocado - 1] == column[kColocado];
    if (hits == 5 && colocado) return PrizeCategory::FivePlusColocado;
    if (hits == 4 && colocado) return PrizeCategory::FourPlusColocado;
    return static_cast<PrizeCategory>(hits);
}

std::string_view prizeCategoryLabel(PrizeCategory category) {
    static constexpr std::array<std::string_view, kPrizeCategories> kLabels{"0", "1", "2",   "3",
                                                                            "4", "5", "5+C", "4+C"};
    return kLabels[static_cast<int>(category)];
}

bool isPrize(PrizeCategory category) {
    return static_cast<int>(category) >= static_cast<int>(PrizeCategory::Four);
}

RgbColour prizeCategoryColour(PrizeCategory category) {
    switch (category) {
        case PrizeCategory::FivePlusColocado:
        case PrizeCategory::Five:
            return {255, 192, 128};
        case PrizeCategory::FourPlusColocado:
        case PrizeCategory::Four:
            return {255, 255, 192};
        default:
            return {224, 224, 224};
    }
}

}  // namespace galopex
