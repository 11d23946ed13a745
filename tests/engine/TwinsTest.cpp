/*
 * Checks the twins filter on three bets that differ only in positions 5 and 6, with the colocado
 * reduced and not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ConditionedBets.h"
#include "conditions/Conditioning.h"
#include "core/AppState.h"

namespace galopex {
namespace {

using test::Bet;
using test::passing;

TEST(Twins, EmptyListEliminatesNothingAndExactPairsNeedTheColocadoReduced) {
    AppState state;
    auto& t = state.conditions.twins;
    state.conditions.filterActive[kTwinsSwitch] = 1;
    std::vector<Bet> bets = {{1, 1, 1, 1, 3, 4}, {1, 1, 1, 1, 3, 5}, {1, 1, 1, 1, 6, 4}};
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, true, true}));
    t.first[1] = 3;
    t.second[1] = 4;
    t.count = 1;
    // Reduced, only the exact pair 3-4 passes.
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, false, false}));
    // Not reduced, 3-5 passes on its first horse and 6-4 fails; the counter holds this run's
    // single discard.
    EXPECT_EQ(passing(state, bets, false), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(state.twinsDiscarded, 1);
}

}  // namespace
}  // namespace galopex
