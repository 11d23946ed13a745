#include "checking/ScrutinyResult.h"

#include "checking/ListedBets.h"

namespace galopex {

ScrutinyResult scrutinise(const BetList& list, int32_t count, const WinningColumn& column) {
    int32_t bets = listedBets(list, count);
    ScrutinyResult result;
    // A fresh block comes zeroed, entry 0 included: each category is written once.
    result.categories.resize(static_cast<size_t>(bets) + 1);
    PrizeCategory* categories = result.categories.data();
    for (int32_t k = 1; k <= bets; ++k) {
        const PrizeCategory category = classifyBet(list.row(k), column);
        categories[k] = category;
        ++result.counts[static_cast<size_t>(category)];
    }
    return result;
}

}  // namespace galopex
