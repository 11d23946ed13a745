#include <gtest/gtest.h>

#include <vector>

#include "ConditionedBets.h"
#include "conditions/Conditioning.h"
#include "core/AppState.h"

namespace galopex {
namespace {

using test::Bet;
using test::passing;

TEST(Groups, OnlyAllowedZeroEliminatesEveryBetTouchingTheGroup) {
    AppState state;
    auto& c = state.conditions;
    c.filterActive[kGroupsSwitch] = 1;
    c.groups.allowedHits[3][0] = 1;
    c.groups.horse[3][2][7] = 1;  // race 2, horse 7
    c.groups.twinFirst[3][1] = 4;
    c.groups.twinSecond[3][1] = 9;
    std::vector<Bet> bets = {
        {1, 1, 1, 1, 1, 2}, {1, 7, 1, 1, 1, 2}, {1, 1, 1, 1, 4, 9}, {1, 1, 1, 1, 4, 8}};
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(state.groupsDiscarded, 2);
    // With the colocado not reduced the winner alone matches the pair.
    EXPECT_EQ(passing(state, bets, false), (std::vector<bool>{true, false, false, false}));
}

TEST(Groups, FiveHitsNeedAMatchingTwinAndTheListEndsAtItsFirstEmptySlot) {
    AppState state;
    auto& g = state.conditions.groups;
    state.conditions.filterActive[kGroupsSwitch] = 1;
    g.allowedHits[1][5] = 1;
    for (int r = 1; r <= 4; ++r) g.horse[1][r][2] = 1;
    g.twinFirst[1][1] = 3;
    g.twinSecond[1][1] = 4;
    g.twinFirst[1][3] = 5;  // after the empty slot 2: not part of the list
    g.twinSecond[1][3] = 6;
    EXPECT_EQ(g.twinCount(1), 1);
    std::vector<Bet> bets = {{2, 2, 2, 2, 3, 4}, {2, 2, 2, 2, 5, 6}, {2, 2, 2, 2, 3, 5}};
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace galopex
