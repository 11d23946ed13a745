#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "reduction/PickStep.h"

namespace galopex {
namespace {

// Five candidates whose coverage cells are given directly (row b uses cell b).
struct Candidates {
    explicit Candidates(std::vector<int32_t> values) : cover(std::move(values)) {
        cover.insert(cover.begin(), 0);
        for (int32_t b = 0; b < static_cast<int32_t>(cover.size()); ++b) {
            order.push_back(b);
            address.push_back(b);
        }
    }
    Pick pick(ScanMode mode, ScanPosition& at, const int64_t* threshold = nullptr) const {
        PickStep step(order, address, cover, static_cast<int32_t>(cover.size()) - 1, mode);
        return step.pick(at, threshold);
    }
    std::vector<int32_t> cover, order;
    std::vector<int32_t> address;
};

const int64_t kThirty = 30;

TEST(PickStep, TakesTheTargetAtOnceOrTheFirstLargestAfterARescan) {
    Candidates c({2, 5, 3, 5, 1});
    struct Case {
        const char* name;
        ScanMode mode;
        int32_t p;
        int64_t target;
        int32_t row, nextP;
        int64_t value, nextTarget;
    } cases[] = {
        // Row 1 raises the maximum and equals the target 2.
        {"upward, target met at once", ScanMode::Low, 1, 2, 1, 2, 2, 2},
        // The scan from 1 ends on the first largest, P stays.
        {"upward, target never met", ScanMode::Low, 1, 9, 2, 1, 5, 5},
        {"upward from P, target met at row 4", ScanMode::Low, 3, 5, 4, 5, 5, 5},
        // From P = 5 nothing reaches 4: rescan from 1 with target 3. Row 2 raises the maximum
        // to 5, which is not the target, and row 3 (3) raises nothing; the rescan ends on row 2.
        {"upward rescan ends on the first largest", ScanMode::Low, 5, 4, 2, 1, 5, 5},
        // From 5 the first raise equal to the target 1 is row 5.
        {"downward, target met at once", ScanMode::High, 5, 1, 5, 4, 1, 1},
        // Row 2 is taken, P moves to 1.
        {"downward from P, target met at row 2", ScanMode::High, 2, 5, 2, 1, 5, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScanPosition at{k.p, k.target};
        Pick got = c.pick(k.mode, at);
        EXPECT_EQ(got.row, k.row) << k.p << "/" << k.target;
        EXPECT_EQ(got.value, k.value) << k.p << "/" << k.target;
        EXPECT_EQ(at.p, k.nextP) << k.p << "/" << k.target;
        EXPECT_EQ(at.target, k.nextTarget) << k.p << "/" << k.target;
    }
}

TEST(PickStep, ThresholdTakesTheFirstRowThatRaisesTheMaximumAndReachesIt) {
    Candidates c({2, 4, 3, 6, 1});
    ScanPosition at{1, 1000};
    int64_t threshold = 3;
    Pick got = c.pick(ScanMode::Low, at, &threshold);
    EXPECT_EQ(got.row, 2);  // row 1 (2) is below 3; row 2 (4) raises and reaches it
    EXPECT_EQ(at.p, 3);
    EXPECT_EQ(at.target, 4);
}

TEST(PickStep, AnEmptyTailLowersTheMaximumBelowZero) {
    // All rows after P are 0: the rescan starts with a maximum of −1, so a covered row at the
    // front equal to the lowered target 0 is taken with coverage 0.
    Candidates c({0, 3, 0, 0, 0});
    ScanPosition at{3, 1};
    Pick got = c.pick(ScanMode::Low, at);
    EXPECT_EQ(got.row, 1);
    EXPECT_EQ(got.value, 0);
    EXPECT_EQ(at.p, 2);
}

// A step lives through a whole cycle while coverage falls under it: each of its picks is the
// pick of a step made afresh on the same coverage, with or without a threshold, either way.
TEST(PickStep, KeptThroughFallingCoveragePicksAsAFreshStep) {
    std::mt19937 rng(7);
    for (ScanMode mode : {ScanMode::Low, ScanMode::High}) {
        for (const int64_t* threshold : {static_cast<const int64_t*>(nullptr), &kThirty}) {
            std::vector<int32_t> values(300);
            for (int32_t& v : values) v = std::uniform_int_distribution<int32_t>(0, 55)(rng);
            Candidates c(values);
            // Rows in a shuffled scan order, each with a cell of its own.
            std::shuffle(c.order.begin() + 1, c.order.end(), rng);
            const int32_t count = static_cast<int32_t>(values.size());
            PickStep kept(c.order, c.address, c.cover, count, mode);
            ScanPosition at{mode == ScanMode::Low ? 1 : count, 55};
            for (int pick = 0; pick < 200; ++pick) {
                ScanPosition freshAt = at;
                PickStep fresh(c.order, c.address, c.cover, count, mode);
                const Pick expected = fresh.pick(freshAt, threshold);
                const Pick got = kept.pick(at, threshold);
                ASSERT_EQ(got.row, expected.row) << pick;
                ASSERT_EQ(got.value, expected.value) << pick;
                ASSERT_EQ(at.p, freshAt.p) << pick;
                ASSERT_EQ(at.target, freshAt.target) << pick;
                // The pick and some rows near it in the cell order lose coverage.
                c.cover[static_cast<size_t>(got.row)] = 0;
                for (int k = 0; k < 12; ++k) {
                    int32_t& v = c.cover[static_cast<size_t>(
                        std::uniform_int_distribution<int32_t>(1, count)(rng))];
                    v = std::max(0, v - std::uniform_int_distribution<int32_t>(1, 9)(rng));
                }
            }
        }
    }
}

}  // namespace
}  // namespace galopex
