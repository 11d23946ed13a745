#include "checking/PositionCounts.h"

#include "checking/ListedBets.h"

namespace galopex {

PositionCounts::PositionCounts(const BetList& list, int32_t count)
    : betCount_(listedBets(list, count)) {
    for (int32_t k = 1; k <= betCount_; ++k) {
        const uint8_t* bet = list.row(k);
        for (int p = 1; p <= kPositions; ++p) {
            int horse = bet[p - 1];
            if (horse >= 1 && horse <= kHorses) ++counts_[horse][p];
        }
    }
}

}  // namespace galopex
