#pragma once

#include <array>
#include <cstdint>

#include "core/BetList.h"
#include "core/HorseTables.h"
#include "core/Positions.h"

namespace galopex {

// How many bets hold each horse 1..20 at each position 1..6.
class PositionCounts {
  public:
    // Counts bets 1..count of `list`; a horse number outside 1..20 is not counted.
    PositionCounts(const BetList& list, int32_t count);
    // The counts a reader of `betCount` bets already made, each bet holding real horses only.
    PositionCounts(const HorseTables::Occurrences& occurrences, int32_t betCount)
        : counts_(occurrences), betCount_(betCount) {}

    int32_t betCount() const { return betCount_; }
    int32_t count(int horse, int p) const { return counts_[horse][p]; }

  private:
    std::array<std::array<int32_t, kPositions + 1>, kHorses + 1> counts_{};
    int32_t betCount_ = 0;
};

}  // namespace galopex
