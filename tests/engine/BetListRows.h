/*
 * Converts between horse-index bets held in a vector indexed from 0 and BetList rows numbered from
 * 1, copying positions 1..6 of each.
 */
#pragma once

#include <vector>

#include "LiteralCoverage.h"
#include "core/BetList.h"

namespace galopex::test {

// Horse-index bets as the engine's list of rows, and back.
inline BetList toBetList(const std::vector<IndexBet>& list) {
    BetList out;
    out.allocate(static_cast<int64_t>(list.size()));
    for (size_t k = 0; k < list.size(); ++k)
        out.setRow(static_cast<int64_t>(k) + 1, list[k].data());
    return out;
}

inline std::vector<IndexBet> fromBetList(const BetList& list, int32_t count) {
    // Reads rows 1..count; count alone sizes the result, whatever the list's capacity.
    std::vector<IndexBet> out(static_cast<size_t>(count));
    for (int32_t k = 1; k <= count; ++k)
        for (int p = 1; p <= 6; ++p) out[static_cast<size_t>(k - 1)][p - 1] = list.at(k, p);
    return out;
}

}  // namespace galopex::test
