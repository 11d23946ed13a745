/*
 * Checks that CoverageBuilder gives, for every cell of the development, the number of conditioned
 * bets within the radius, the same counts as walking a ball around each conditioned bet. Also
 * checks that a stop requested during the counting phase ends the build early and empties the
 * table.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "LiteralReduction.h"
#include "ReductionInputs.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "reduction/BallWalk.h"
#include "reduction/CoverageBuilder.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

using test::prepareState;
using test::randomInput;

TEST(CoverageBuilder, EqualsBallWalkAroundEveryConditionedBet) {
    std::mt19937 rng(7);
    // Radii 0 to 4, with six random inputs each, where a share of 0.4 passes.
    for (int radius = 0; radius <= 4; ++radius) {
        for (int trial = 0; trial < 6; ++trial) {
            test::LiteralInput in = randomInput(rng, 4, 0.4);
            AppState state;
            prepareState(state, in);
            DevelopmentShape shape(state.horsesPerPosition);
            // built starts at -7 so that any cell the builder never writes stands out in the
            // comparison.
            std::vector<int32_t> walked(shape.total(), 0), built(shape.total(), -7);
            BallWalk ball(shape, radius);
            for (int32_t r = 1; r <= state.conditionedCount; ++r)
                ball.walk(state.conditionedBets.row(r), [&](int64_t x) { ++walked[x]; });
            Progress progress;
            ASSERT_TRUE(CoverageBuilder(shape, radius)
                            .build(state.conditionedBets, state.conditionedCount, built, progress));
            EXPECT_EQ(walked, built) << "radius " << radius;
        }
    }
}

// Counting a large conditioned list takes seconds before the table sweep begins: a stop asked
// then must end the build there, with the bar already moving.
TEST(CoverageBuilder, StopsWhileCountingALargeList) {
    // stopRequested returns true on its first call, so the build must stop at the first check.
    struct StopAtFirstLook : Progress {
        int looks = 0;
        bool stopRequested() override { return ++looks > 0; }
    };
    test::LiteralInput in;
    for (int p = 1; p <= 6; ++p) in.n[p] = 8;
    // Six positions of 8 horses give 8^6 = 2^18 bets, all passing; the flags use one extra slot
    // because they are indexed from 1.
    in.pass.assign((1 << 18) + 1, 1);
    AppState state;
    prepareState(state, in);
    DevelopmentShape shape(state.horsesPerPosition);
    std::vector<int32_t> built(shape.total(), -7);
    StopAtFirstLook progress;
    // Starting from -1 shows the build set a percentage before it stopped.
    progress.setPercent(-1);
    EXPECT_FALSE(CoverageBuilder(shape, 1).build(state.conditionedBets, state.conditionedCount,
                                                 built, progress));
    EXPECT_EQ(progress.looks, 1);
    EXPECT_GE(progress.percent(), 0);
    // A stopped build leaves no partial table behind.
    EXPECT_TRUE(built.empty());
}

}  // namespace
}  // namespace galopex
