/*
 * Runs the conditioning over short bet lists with only the ratings filter switched on. It checks
 * how each bet's rating sum is compared with the intervals of a block. It also checks that sums
 * far beyond 16 bits are not wrapped.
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
        SCOPED_TRACE(c.name);
        AppState state;
        auto& r = state.conditions.ratings;
        state.conditions.filterActive[kRatingsSwitch] = 1;
        // Races 2 to 5 are switched off in block 4, so only race 1's rating adds to the sum.
        for (int k = 2; k <= 5; ++k) r.raceActive[4][k] = 0;
        for (int h = 1; h <= 20; ++h) r.value[1][4][h] = static_cast<int16_t>(h - 3);
        for (size_t i = 0; i < c.intervals.size(); ++i) {
            r.min[4][i + 1] = static_cast<int16_t>(c.intervals[i].first);
            r.max[4][i + 1] = static_cast<int16_t>(c.intervals[i].second);
        }
        std::vector<Bet> bets;
        // Positions 5 and 6 hold different horses, so the same-horse check in passing removes none
        // of the 20 bets.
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
    // The first bet sums 30000 from each of races 1 to 5, giving 150000, which is refused. The
    // second bet has 30000 in race 1 and rating 0 elsewhere, because race 5 reads position 5 and
    // position 6 is not summed. Its 30000 lies in [30000, 32767], so it passes.
    EXPECT_EQ(passing(state, bets, true), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace galopex
