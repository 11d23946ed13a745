#include "checking/PositionCounts.h"

#include "checking/ListedBets.h"

namespace galopex {

PositionCounts::PositionCounts(const BetList& list, int32_t count)
    : betCount_(listedBets(list, count)) {
    // Counted by byte value with no test, the cells of real horses kept afterwards.
    std::array<std::array<int32_t, 256>, kPositions> byValue{};
    for (int32_t k = 1; k <= betCount_; ++k) {
        const uint8_t* bet = list.row(k);
        for (int p = 0; p < kPositions; ++p) ++byValue[static_cast<size_t>(p)][bet[p]];
    }
    for (int horse = 1; horse <= kHorses; ++horse)
        for (int p = 1; p <= kPositions; ++p)
            counts_[horse][p] = byValue[static_cast<size_t>(p - 1)][static_cast<size_t>(horse)];
}

}  // namespace galopex
