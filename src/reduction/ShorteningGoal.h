#pragma once

#include <cstdint>
#include <limits>

#include "core/ReductionOptions.h"

namespace galopex {

// What a shortened list must achieve and how two lists compare. A list "meets" the goal when
// it covers at least `need` conditioned bets; lists longer than `budget` do not count at all.
// Among lists that meet it, fewer bets win (then more coverage); a list that meets it beats
// one that does not; among lists that do not, more coverage wins (then fewer bets).
struct ShorteningGoal {
    int64_t need = 0;
    int32_t budget = std::numeric_limits<int32_t>::max();

    bool meets(int64_t covered) const { return covered >= need; }
    bool better(int32_t size, int64_t covered, int32_t otherSize, int64_t otherCovered) const;

    // "Porcentaje": the fewest bets whose coverage keeps floor(covered / N × 100) at or above
    // the percentage, as the cycles judge it. "Nº Columnas": the most coverage with at most
    // C bets, even when the cycles were stopped on a longer list.
    static ShorteningGoal of(const ReductionSettings& settings, int32_t conditioned,
                             int32_t startSize);
};

}  // namespace galopex
