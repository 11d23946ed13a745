#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/Progress.h"
#include "reduction/CoverBound.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/ExactCover.h"
#include "reduction/Neighbourhood.h"

namespace galopex {
namespace {

// A development with some cells conditioned, and the exact fewest listed conditioned bets
// that cover each number of them, found by trying every subset.
struct SmallSpace {
    SmallSpace(std::array<uint8_t, 7> n, int radius, std::mt19937& rng, double keep)
        : shape(n), near(shape, radius) {
        std::bernoulli_distribution pick(keep);
        for (uint32_t a = 0; a < shape.total(); ++a)
            if (pick(rng)) elements.push_back(a);
        if (elements.empty()) elements.push_back(0);
    }

    // fewest[k]: the fewest bets covering at least k conditioned bets.
    std::vector<int> fewest() const {
        const size_t n = elements.size();
        std::vector<uint32_t> ball(n, 0);  // bit mask of the elements each one covers
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) {
                bool near_ = false;
                near.walk(elements[i], [&](uint32_t x) { near_ = near_ || x == elements[j]; });
                if (near_) ball[i] |= 1u << j;
            }
        std::vector<int> best(n + 1, static_cast<int>(n) + 1);
        best[0] = 0;
        for (uint32_t subset = 1; subset < (1u << n); ++subset) {
            uint32_t covered = 0;
            for (size_t i = 0; i < n; ++i)
                if (subset & (1u << i)) covered |= ball[i];
            const int size = __builtin_popcount(subset);
            const int reached = __builtin_popcount(covered);
            for (int k = reached; k >= 0 && best[static_cast<size_t>(k)] > size; --k)
                best[static_cast<size_t>(k)] = size;
        }
        return best;
    }

    DevelopmentShape shape;
    Neighbourhood near;
    std::vector<uint32_t> elements;
};

// On spaces small enough to solve by trying every list, the bound never passes the optimum,
// for a full cover and for every part of one.
TEST(CoverBound, NeverPassesTheShortestListFoundByTryingThemAll) {
    std::mt19937 rng(7);
    const std::array<uint8_t, 7> shapes[] = {
        {0, 3, 3, 2, 1, 1, 1}, {0, 2, 2, 2, 2, 1, 1}, {0, 4, 3, 1, 1, 1, 1}, {0, 2, 2, 2, 2, 2, 1}};
    int tight = 0;
    for (int trial = 0; trial < 24; ++trial) {
        const int radius = 1 + trial % 2;
        SmallSpace space(shapes[trial % 4], radius, rng, trial < 12 ? 0.6 : 0.4);
        if (space.elements.size() > 16) continue;
        const std::vector<int> fewest = space.fewest();
        CoverBound bound(space.near, space.elements);
        Progress never;
        bound.improve(200, fewest.back(), never);
        for (size_t k = 0; k < fewest.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " need " << k);
            EXPECT_LE(bound.atLeast(static_cast<int64_t>(k)), fewest[k]);
        }
        EXPECT_GE(bound.atLeast(1), 1);
        tight += bound.atLeast(static_cast<int64_t>(space.elements.size())) == fewest.back();
    }
    EXPECT_GT(tight, 6);  // a bound of 1 everywhere would pass the checks above
}

// Branch and bound finds the same shortest cover as trying every list, and a cover of that
// length; with too few branchings it proves nothing.
TEST(ExactCover, FindsTheShortestCoverOfSmallSets) {
    std::mt19937 rng(11);
    const std::array<uint8_t, 7> shapes[] = {{0, 3, 3, 2, 1, 1, 1}, {0, 2, 2, 2, 2, 1, 1}};
    int proved = 0;
    for (int trial = 0; trial < 12; ++trial) {
        SmallSpace space(shapes[trial % 2], 1 + trial % 2, rng, 0.7);
        if (space.elements.size() > 16) continue;
        const int fewest = space.fewest().back();
        Progress never;
        const int32_t upper = static_cast<int32_t>(space.elements.size()) + 1;
        std::optional<ExactCover::Proof> proof =
            ExactCover(space.near, space.elements).solve(upper, 1000000, never);
        ASSERT_TRUE(proof.has_value()) << trial;
        EXPECT_EQ(proof->fewest, fewest) << trial;
        ASSERT_EQ(proof->list.size(), static_cast<size_t>(fewest)) << trial;
        std::vector<bool> covered(static_cast<size_t>(space.shape.total()), false);
        for (uint32_t a : proof->list) space.near.walk(a, [&](uint32_t x) { covered[x] = true; });
        for (uint32_t e : space.elements) EXPECT_TRUE(covered[e]) << trial;
        // Told a list of that length is known, it proves it the shortest and lists nothing.
        proof = ExactCover(space.near, space.elements).solve(fewest, 1000000, never);
        ASSERT_TRUE(proof.has_value());
        EXPECT_EQ(proof->fewest, fewest);
        EXPECT_TRUE(proof->list.empty());
        proved += fewest > 1 && !ExactCover(space.near, space.elements).solve(upper, 1, never);
    }
    EXPECT_GT(proved, 2);
}

// Whole spaces whose linear relaxation is known: q^6 at radius 1 needs at least q^6 / (6q - 5).
TEST(CoverBound, ReachesTheSphereBoundOnWholeSpaces) {
    struct Case {
        std::array<uint8_t, 7> n;
        int radius;
        int32_t bound;   // the rounded-up relaxation
        int32_t record;  // the shortest list known
    };
    const Case cases[] = {
        {{0, 2, 2, 2, 2, 2, 2}, 1, 10, 12},
        {{0, 3, 3, 3, 3, 3, 3}, 1, 57, 73},
        {{0, 4, 4, 4, 4, 4, 4}, 2, 27, 52},
    };
    for (const Case& c : cases) {
        DevelopmentShape shape(c.n);
        Neighbourhood near(shape, c.radius);
        std::vector<uint32_t> all(static_cast<size_t>(shape.total()));
        for (uint32_t a = 0; a < all.size(); ++a) all[a] = a;
        CoverBound bound(near, all);
        Progress never;
        bound.improve(30, c.record, never);
        EXPECT_EQ(bound.atLeast(shape.total()), c.bound) << shape.total();
    }
}

}  // namespace
}  // namespace galopex
