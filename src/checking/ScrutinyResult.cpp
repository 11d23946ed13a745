#include "checking/ScrutinyResult.h"

#include "checking/ListedBets.h"

namespace galopex {

ScrutinyResult scrutinise(const BetList& list, int32_t count, const WinningColumn& column) {
    int32_t bets = listedBets(list, count);
    ScrutinyResult result;
    // Each category written once: no fill ahead of the classification.
    result.categories.reserve(static_cast<size_t>(bets) + 1);
    result.categories.push_back(PrizeCategory::Hits0);
    for (int32_t k = 1; k <= bets; ++k) {
        const PrizeCategory category = classifyBet(list.row(k), column);
        result.categories.push_back(category);
        ++result.counts[static_cast<size_t>(category)];
    }
    return result;
}

}  // namespace galopex
