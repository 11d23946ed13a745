/*
 * Checks that BallWalk, built from a DevelopmentShape and a radius of 2, hands its visitor the
 * address of each bet within that radius of a centre exactly once, in a fixed order.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "reduction/BallWalk.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

TEST(BallWalk, VisitsEachBetWithinTheRadiusOnceInTheFixedOrder) {
    // n[1..6] gives 3, 1, 2, 1, 1, 2 choices, so only places 1, 3 and 6 can change. That gives 1
    // centre, 2 + 1 + 1 single changes and 2 + 2 + 1 changes of two places: 10 addresses in all.
    std::array<uint8_t, 7> n{0, 3, 1, 2, 1, 1, 2};
    DevelopmentShape shape(n);
    BallWalk ball(shape, 2);
    const uint8_t centre[6] = {2, 1, 1, 1, 1, 2};
    std::vector<int64_t> seen;
    ball.walk(centre, [&](int64_t a) { seen.push_back(a); });
    // Centre, then position 1 (indices 1, 3), position 3, position 6, then the pairs (1,3),
    // (1,6), (3,6), first position outermost.
    auto addr = [&](std::array<uint8_t, 6> b) { return shape.address(b.data()); };
    std::vector<int64_t> expected = {addr({2, 1, 1, 1, 1, 2}), addr({1, 1, 1, 1, 1, 2}),
                                     addr({3, 1, 1, 1, 1, 2}), addr({2, 1, 2, 1, 1, 2}),
                                     addr({2, 1, 1, 1, 1, 1}), addr({1, 1, 2, 1, 1, 2}),
                                     addr({3, 1, 2, 1, 1, 2}), addr({1, 1, 1, 1, 1, 1}),
                                     addr({3, 1, 1, 1, 1, 1}), addr({2, 1, 2, 1, 1, 1})};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace galopex
