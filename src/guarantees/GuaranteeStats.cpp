/*
 * Accumulates, result by result, the level of the list's nearest bet and, per level, the range of
 * bet counts seen. reset must come before a new calculation. residue derives the unplaced results
 * from the totals.
 */
#include "guarantees/GuaranteeStats.h"

#include <algorithm>

namespace galopex {

void GuaranteeStats::reset() {
    results = 0;
    count.fill(0);
    for (LevelCounts& row : cellMin) row.fill(kNoMinimumYet);
    for (LevelCounts& row : cellMax) row.fill(0);
}

void GuaranteeStats::record(const LevelCounts& betsAtLevel) {
    ++results;
    int level = kTopLevel;
    while (level >= kLowestLevel && betsAtLevel[level] == 0) --level;
    // With no bet at level 2 or above, the result only raises results, so residue counts it.
    if (level < kLowestLevel) return;
    ++count[level];
    for (int j = kLowestLevel; j <= level; ++j) {
        cellMin[level][j] = std::min(cellMin[level][j], betsAtLevel[j]);
        cellMax[level][j] = std::max(cellMax[level][j], betsAtLevel[j]);
    }
}

int32_t GuaranteeStats::residue() const {
    int32_t placed = 0;
    for (int k = kLowestLevel; k <= kTopLevel; ++k) placed += count[k];
    return results - placed;
}

}  // namespace galopex
