/*
 * Checks that the position and pair counts pass over cells outside 1..20 and take no more bets
 * than the list holds.
 */
#include <gtest/gtest.h>

#include "checking/PairCounts.h"
#include "checking/PositionCounts.h"
#include "core/BetList.h"

namespace galopex {
namespace {

TEST(AnalysisCounts, IgnoreCellsThatHoldNoHorse) {
    BetList list;
    list.allocate(2);
    const uint8_t bets[2][6] = {{0, 21, 255, 4, 0, 6}, {1, 2, 3, 4, 25, 6}};
    list.setRow(1, bets[0]);
    list.setRow(2, bets[1]);
    PositionCounts counts(list, 2);
    EXPECT_EQ(counts.count(4, 4), 2);
    EXPECT_EQ(counts.count(6, 6), 2);
    EXPECT_EQ(counts.count(1, 1), 1);
    // Both rows have an out-of-range horse in place 5 or 6, so no race 5 pair is listed.
    EXPECT_TRUE(PairCounts(list, 2).lines().empty());
    EXPECT_EQ(PositionCounts(list, 99).betCount(), 2);
}

}  // namespace
}  // namespace galopex
