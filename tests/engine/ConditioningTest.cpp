#include <gtest/gtest.h>

#include <vector>

#include "conditions/Conditioning.h"
#include "core/AppState.h"

namespace galopex {
namespace {

using Bet = std::array<uint8_t, 6>;

// Conditions the given bets and returns which of them pass.
std::vector<bool> passing(AppState& state, const std::vector<Bet>& bets, bool reduceColocado,
                          int32_t* eliminated = nullptr) {
    state.bets.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k) state.bets.setRow(k + 1, bets[k].data());
    state.totalDev = static_cast<int32_t>(bets.size());
    state.passFlags.assign(bets.size() + 1, 0);
    int32_t e = conditionBets(state, reduceColocado);
    if (eliminated) *eliminated = e;
    std::vector<bool> out;
    for (size_t k = 1; k <= bets.size(); ++k) out.push_back(state.passFlags[k] == 0);
    return out;
}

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

TEST(Twins, EmptyListEliminatesNothingAndExactPairsNeedTheColocadoReduced) {
    AppState state;
    auto& t = state.conditions.twins;
    state.conditions.filterActive[kTwinsSwitch] = 1;
    std::vector<Bet> bets = {{1, 1, 1, 1, 3, 4}, {1, 1, 1, 1, 3, 5}, {1, 1, 1, 1, 6, 4}};
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, true, true}));
    t.first[1] = 3;
    t.second[1] = 4;
    t.count = 1;
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(passing(state, bets, false), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(state.twinsDiscarded, 1);
}

TEST(Ratings, SumsMustLieInsideEveryIntervalInUse) {
    // Race 1 carries the whole sum: horse h rates h, so the bet's sum is its race 1 horse.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> intervals;
        std::vector<int> kept;  // sums that pass, from -2..17
    } cases[] = {
        {"single", {{5, 10}}, {5, 6, 7, 8, 9, 10}},
        {"overlap", {{5, 10}, {8, 15}}, {8, 9, 10}},
        {"disjoint", {{5, 6}, {9, 12}}, {}},
        {"zeroMin", {{0, 3}}, {0, 1, 2, 3}},
        {"minAboveMax", {{9, 4}}, {}},
    };
    for (const Case& c : cases) {
        AppState state;
        auto& r = state.conditions.ratings;
        state.conditions.filterActive[kRatingsSwitch] = 1;
        for (int k = 2; k <= 5; ++k) r.raceActive[4][k] = 0;
        for (int h = 1; h <= 20; ++h) r.value[1][4][h] = static_cast<int16_t>(h - 3);
        for (size_t i = 0; i < c.intervals.size(); ++i) {
            r.min[4][i + 1] = static_cast<int16_t>(c.intervals[i].first);
            r.max[4][i + 1] = static_cast<int16_t>(c.intervals[i].second);
        }
        std::vector<Bet> bets;
        for (int h = 1; h <= 20; ++h) bets.push_back({static_cast<uint8_t>(h), 1, 1, 1, 1, 2});
        std::vector<bool> got = passing(state, bets, true);
        std::vector<int> kept;
        for (int h = 1; h <= 20; ++h)
            if (got[h - 1]) kept.push_back(h - 3);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

TEST(Ratings, RaceFiveUsesTheWinnerAndWideSumsDoNotOverflow) {
    AppState state;
    auto& r = state.conditions.ratings;
    state.conditions.filterActive[kRatingsSwitch] = 1;
    for (int race = 1; race <= 5; ++race) r.value[race][1][3] = 30000;
    r.min[1][1] = 30000;
    r.max[1][1] = 32767;
    // Five ratings of 30000 sum to 150000: outside the interval, not wrapped into it.
    std::vector<Bet> bets = {{3, 3, 3, 3, 3, 1}, {3, 1, 1, 1, 1, 3}};
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{false, true}));
}

TEST(SameHorse, EliminatedOnlyWithTheColocadoReducedAndCountedInNoRule) {
    AppState state;
    std::vector<Bet> bets = {{1, 1, 1, 1, 5, 5}, {1, 1, 1, 1, 5, 6}};
    int32_t eliminated = 0;
    EXPECT_EQ(passing(state, bets, true, &eliminated), (std::vector<bool>{false, true}));
    EXPECT_EQ(eliminated, 1);
    EXPECT_EQ(state.groupsDiscarded + state.twinsDiscarded + state.ratingsDiscarded, 0);
    EXPECT_EQ(passing(state, bets, false), (std::vector<bool>{true, true}));
}

TEST(Conditioning, EachBetIsCountedByTheFirstRuleThatEliminatesIt) {
    AppState state;
    auto& c = state.conditions;
    c.filterActive[kGroupsSwitch] = c.filterActive[kTwinsSwitch] = 1;
    c.groups.allowedHits[1][0] = 1;
    c.groups.horse[1][1][2] = 1;
    c.twins.first[1] = 1;
    c.twins.second[1] = 2;
    c.twins.count = 1;
    std::vector<Bet> bets = {{2, 1, 1, 1, 3, 3}, {1, 1, 1, 1, 3, 3}, {1, 1, 1, 1, 1, 2}};
    int32_t eliminated = 0;
    passing(state, bets, true, &eliminated);
    EXPECT_EQ(state.groupsDiscarded, 1);
    EXPECT_EQ(state.twinsDiscarded, 1);
    EXPECT_EQ(eliminated, 2);
}

}  // namespace
}  // namespace galopex
