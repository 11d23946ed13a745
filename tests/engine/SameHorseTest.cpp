/*
 * A bet whose positions 5 and 6 hold the same horse is dropped only when passing's third argument
 * is true. The drop is counted through the eliminated out-parameter and in none of the groups,
 * twins or ratings discard counts.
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

TEST(SameHorse, EliminatedOnlyWithTheColocadoReducedAndCountedInNoRule) {
    AppState state;
    std::vector<Bet> bets = {{1, 1, 1, 1, 5, 5}, {1, 1, 1, 1, 5, 6}};
    int32_t eliminated = 0;
    EXPECT_EQ(passing(state, bets, true, &eliminated), (std::vector<bool>{false, true}));
    EXPECT_EQ(eliminated, 1);
    EXPECT_EQ(state.groupsDiscarded + state.twinsDiscarded + state.ratingsDiscarded, 0);
    // With the third argument false, both bets pass.
    EXPECT_EQ(passing(state, bets, false), (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace galopex
