/*
 * Test helper that loads a list of bets into an AppState, runs the conditioning on them, and
 * reports which bets pass.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "conditions/Conditioning.h"
#include "core/AppState.h"

namespace galopex::test {

using Bet = std::array<uint8_t, 6>;

// Conditions the given bets and returns which of them pass.
inline std::vector<bool> passing(AppState& state, const std::vector<Bet>& bets, bool reduceColocado,
                                 int32_t* eliminated = nullptr) {
    // Bets are stored from row 1, so bets[k] goes to row k + 1.
    state.bets.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k) state.bets.setRow(k + 1, bets[k].data());
    state.totalDev = static_cast<int32_t>(bets.size());
    // The pass flags are indexed from 1 as well, so one extra slot is allocated; all start at zero
    // before conditionBets sets them.
    state.passFlags.assign(bets.size() + 1, 0);
    int32_t e = conditionBets(state, reduceColocado);
    if (eliminated) *eliminated = e;
    std::vector<bool> out;
    // Reads the flags back for rows 1 to n, so out[k] belongs to bets[k].
    for (size_t k = 1; k <= bets.size(); ++k)
        out.push_back(state.passFlags.passes(static_cast<int64_t>(k)));
    return out;
}

}  // namespace galopex::test
