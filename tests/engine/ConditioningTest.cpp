/*
 * Checks that a bet eliminated during conditioning is counted under a single rule, the first one
 * that rejects it, using one group rule and one twins rule over three bets.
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

TEST(Conditioning, EachBetIsCountedByTheFirstRuleThatEliminatesIt) {
    AppState state;
    auto& c = state.conditions;
    c.filterActive[kGroupsSwitch] = c.filterActive[kTwinsSwitch] = 1;
    c.groups.allowedHits[1][0] = 1;
    c.groups.horse[1][1][2] = 1;
    c.twins.first[1] = 1;
    c.twins.second[1] = 2;
    c.twins.count = 1;
    // Two of these three bets are eliminated, one counted under each rule, so the per-rule counts
    // add up to the total eliminated.
    std::vector<Bet> bets = {{2, 1, 1, 1, 3, 3}, {1, 1, 1, 1, 3, 3}, {1, 1, 1, 1, 1, 2}};
    int32_t eliminated = 0;
    passing(state, bets, true, &eliminated);
    EXPECT_EQ(state.groupsDiscarded, 1);
    EXPECT_EQ(state.twinsDiscarded, 1);
    EXPECT_EQ(eliminated, 2);
}

}  // namespace
}  // namespace galopex
