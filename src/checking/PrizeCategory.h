#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "checking/WinningColumn.h"

namespace galopex {

// The prize category of a bet against the winning column. Codes 0..5 are the hits among the
// first five positions; the two "+C" categories, which also need the colocado, follow them.
// This is the one definition every other part of the program uses.
enum class PrizeCategory : uint8_t {
    Hits0 = 0,
    Hits1 = 1,
    Hits2 = 2,
    Hits3 = 3,
    Four = 4,
    Five = 5,
    FivePlusColocado = 6,
    FourPlusColocado = 7,
};

constexpr int kPrizeCategories = 8;

// Number of bets per category, indexed by the category code (AppState::prizeCounts).
using PrizeCounts = std::array<int32_t, kPrizeCategories>;

struct RgbColour {
    uint8_t red, green, blue;
    bool operator==(const RgbColour&) const = default;
};

// `bet` holds six horse numbers in position order. Inline: a scrutiny calls it once a bet.
inline PrizeCategory classifyBet(const uint8_t* bet, const WinningColumn& column) {
    int hits = 0;
    for (int p = 1; p <= kRace5Winner; ++p) hits += bet[p - 1] == column[p] ? 1 : 0;
    // The colocado counts only on top of 4 or 5 hits.
    const bool colocado = bet[kColocado - 1] == column[kColocado];
    if (hits == 5 && colocado) return PrizeCategory::FivePlusColocado;
    if (hits == 4 && colocado) return PrizeCategory::FourPlusColocado;
    return static_cast<PrizeCategory>(hits);
}

// "5+C", "5", "4+C", "4", "3", "2", "1" or "0".
std::string_view prizeCategoryLabel(PrizeCategory category);

// Categories of 4 hits or more win a prize.
inline bool isPrize(PrizeCategory category) {
    return static_cast<int>(category) >= static_cast<int>(PrizeCategory::Four);
}

// The colour of a row of that category in the scrutiny grid.
RgbColour prizeCategoryColour(PrizeCategory category);

}  // namespace galopex
