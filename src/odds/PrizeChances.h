#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/BetList.h"
#include "odds/PrizeLevel.h"
#include "odds/RaceChances.h"

namespace galopex {

class Progress;

// The chance that the best bet of a list reaches each prize category in the real result, by
// PrizeLevel; the rest of the results win nothing.
struct PrizeChances {
    std::array<double, kPrizeLevels> category{};

    double of(PrizeLevel level) const { return category[static_cast<size_t>(level)]; }
    // "Algún premio": any of the four.
    double anyPrize() const { return category[0] + category[1] + category[2] + category[3]; }
};

// Computes the chances exactly over every result, marked horses or not: the results at a level
// or better are the union of the cells every bet reaches (forEachPrizeCell), each counted once.
class PrizeChanceCalculation {
  public:
    explicit PrizeChanceCalculation(const RaceChances& chances) : chances_(chances) {}

    // Bets 1..count of `list`, horse numbers. Nothing when stopped; the stop request is checked
    // every few thousand bets and the progress goes from 0 to 100.
    std::optional<PrizeChances> run(const BetList& list, int32_t count, Progress& progress) const;

    // The chance of `level` or better; nothing when stopped.
    std::optional<double> reach(const BetList& list, int32_t count, PrizeLevel level,
                                Progress& progress, int step = 0) const;

  private:
    const RaceChances& chances_;
};

}  // namespace galopex
