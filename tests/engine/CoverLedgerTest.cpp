/*
 * Checks that a CoverLedger built from precomputed conditioned balls keeps the same books as one
 * that walks the development's neighbourhoods. Both ledgers receive the same 600 random adds,
 * removes and weight raises, and after each step their coverage, size and losses must agree. At
 * the end, each element's gain and count are also checked against sums recounted from a fresh
 * walk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/PassFlags.h"
#include "reduction/ConditionedBalls.h"
#include "reduction/CoverLedger.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SplitMix64.h"

namespace galopex {
namespace {

// One development shape, the neighbourhood radius, and the Bernoulli share of cells that are
// conditioned.
struct Case {
    std::array<uint8_t, 7> n;
    int radius;
    double keep;  // share of the cells conditioned
};

// The books kept from the conditioned balls (gains kept up to date where the balls are large)
// match books that walk the development, through any sequence of changes; and both match
// sums counted afresh.
TEST(CoverLedger, BooksFromTheConditionedBallsMatchTheWalkedOnes) {
    const Case cases[] = {
        {{0, 4, 5, 5, 3, 5, 4}, 1, 0.8},
        {{0, 4, 5, 5, 3, 5, 4}, 2, 0.7},
        {{0, 6, 3, 7, 2, 4, 5}, 2, 0.4},
        {{0, 3, 3, 3, 3, 3, 1}, 2, 1.0},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " keep " << c.keep);
        const DevelopmentShape shape(c.n);
        const Neighbourhood near(shape, c.radius);
        PassFlags passFlags;
        // Flags are indexed from 1, so address a is flag a + 1.
        passFlags.assign(static_cast<size_t>(shape.total()) + 1, 1);
        std::vector<uint32_t> elements;
        std::bernoulli_distribution pick(c.keep);
        for (uint32_t a = 0; a < shape.total(); ++a)
            if (pick(rng)) {
                passFlags.pass(a + 1);
                elements.push_back(a);
            }
        const ConditionedBalls balls(near, passFlags, elements);
        ASSERT_TRUE(balls.built());
        // Passing 10 as a fourth argument makes the balls report that they were not built.
        EXPECT_FALSE(ConditionedBalls(near, passFlags, elements, 10).built());
        CoverLedger kept(near, passFlags, elements, &balls);
        CoverLedger walked(near, passFlags, elements);
        // Only the ledger given the balls tracks gains, and only when the average ball size
        // reaches kTrackedBall.
        EXPECT_EQ(kept.tracksGains(), balls.averageSize() >= CoverLedger::kTrackedBall);
        EXPECT_FALSE(walked.tracksGains());
        SplitMix64 random;
        random.seed(c.radius);
        // Seeding with the radius makes the sequence of changes repeatable for each case.
        for (int step = 0; step < 600; ++step) {
            const uint32_t a = elements[random.next() % elements.size()];
            if (kept.listed(a)) {
                kept.remove(a);
                walked.remove(a);
                // A remove leaves the ledger with balls not stirred, while the walking ledger is.
                EXPECT_FALSE(kept.stirred(a));
                EXPECT_TRUE(walked.stirred(a));
            } else {
                kept.add(a, step);
                walked.add(a, step);
            }
            // Uncovered weights are raised every third step, in both ledgers at once.
            if (step % 3 == 0) {
                kept.raiseUncoveredWeights();
                walked.raiseUncoveredWeights();
            }
            ASSERT_EQ(kept.covered(), walked.covered());
            ASSERT_EQ(kept.size(), walked.size());
            for (int32_t s = 0; s < kept.size(); ++s) ASSERT_EQ(kept.loss(s), walked.loss(s));
        }
        int64_t covered = 0;
        for (uint32_t a : elements) {
            ASSERT_EQ(kept.gain(a), walked.gain(a)) << "address " << a;
            // Recounted from scratch: listedNear is the number of listed addresses in a's ball,
            // and open is the number of conditioned addresses there that nothing covers yet.
            int64_t listedNear = 0;
            int64_t open = 0;
            near.walk(a, [&](uint32_t x) {
                listedNear += walked.listed(x) ? 1 : 0;
                open += walked.conditioned(x) && walked.count(x) == 0 ? 1 : 0;
            });
            EXPECT_EQ(walked.count(a), static_cast<uint32_t>(listedNear));
            // With no uncovered conditioned neighbour, adding a cannot gain anything.
            if (open == 0) {
                EXPECT_EQ(walked.gain(a), 0);
            }
            // A conditioned bet counts as covered when at least one listed bet lies in its ball.
            covered += listedNear > 0 ? 1 : 0;
        }
        EXPECT_EQ(walked.covered(), covered);
    }
}

}  // namespace
}  // namespace galopex
