#include "checking/ScrutinyResult.h"

#include "checking/ListedBets.h"

namespace galopex {

ScrutinyResult scrutinise(const BetList& list, int32_t count, const WinningColumn& column) {
    int32_t bets = listedBets(list, count);
    ScrutinyResult result;
    result.categories.assign(static_cast<size_t>(bets) + 1, PrizeCategory::Hits0);
    for (int32_t k = 1; k <= bets; ++k) {
        PrizeCategory category = classifyBet(list.row(k), column);
        result.categories[static_cast<size_t>(k)] = category;
        ++result.counts[static_cast<size_t>(category)];
    }
    return result;
}

}  // namespace galopex
