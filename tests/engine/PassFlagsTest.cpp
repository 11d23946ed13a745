#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/PassFlags.h"

namespace galopex {
namespace {

// Sizes on both sides of a word's end, where the bits past the last ordinal must not count.
TEST(PassFlags, CountsPassingBetsFromOrdinalOne) {
    for (size_t size : {size_t{1}, size_t{2}, size_t{63}, size_t{64}, size_t{65}, size_t{130}}) {
        SCOPED_TRACE(size);
        PassFlags flags;
        flags.assign(size, 0);
        EXPECT_EQ(flags.passingBets(), static_cast<int64_t>(size) - 1);
        flags.assign(size, 1);
        EXPECT_EQ(flags.passingBets(), 0);
        flags.pass(0);
        EXPECT_EQ(flags.passingBets(), 0);
        const auto last = static_cast<int64_t>(size) - 1;
        if (last < 1) continue;
        flags.pass(last);
        flags.pass(1);
        EXPECT_TRUE(flags.passes(last));
        EXPECT_EQ(flags.passingBets(), last == 1 ? 1 : 2);
        flags.discard(last);
        EXPECT_FALSE(flags.passes(last));
        EXPECT_EQ(flags.passingBets(), last == 1 ? 0 : 1);
    }
}

TEST(PassFlags, KeepsEachBetApart) {
    PassFlags flags;
    flags.assign(200, 0);
    const std::vector<int64_t> discarded = {1, 63, 64, 65, 127, 128, 199};
    for (int64_t k : discarded) flags.discard(k);
    for (int64_t k = 1; k < 200; ++k) {
        const bool expected = std::find(discarded.begin(), discarded.end(), k) == discarded.end();
        EXPECT_EQ(flags.passes(k), expected) << k;
    }
    EXPECT_EQ(flags.passingBets(), 199 - static_cast<int64_t>(discarded.size()));
    flags.release();
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(flags.passingBets(), 0);
}

}  // namespace
}  // namespace galopex
