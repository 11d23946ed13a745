#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/Progress.h"
#include "core/WorkMeter.h"
#include "guarantees/AddressSort.h"

namespace galopex {
namespace {

// Addresses below `cells`, spread by a fixed generator.
std::vector<uint32_t> spread(size_t n, uint32_t cells) {
    std::vector<uint32_t> addresses(n);
    uint64_t seed = 99;
    for (uint32_t& a : addresses) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        a = static_cast<uint32_t>((seed >> 33) % cells);
    }
    return addresses;
}

TEST(AddressSort, SortsAsAComparisonSortForEveryWidthOfAddress) {
    // One digit, two digits, and the widest table: twenty horses at six positions.
    for (uint32_t cells : {1u, 5000u, 8192u, 8193u, 1u << 20, 64000000u}) {
        std::vector<uint32_t> addresses = spread(20000, cells);
        std::vector<uint32_t> expected = addresses;
        std::sort(expected.begin(), expected.end());
        std::vector<uint32_t> scratch;
        Progress progress;
        WorkMeter meter(progress, 1);
        EXPECT_GE(sortAddresses(addresses, scratch, cells, meter), 0) << cells;
        EXPECT_EQ(addresses, expected) << cells;
    }
}

// Stops at the first look at the stop request.
class StopAtOnce : public Progress {
  public:
    bool stopRequested() override { return true; }
};

TEST(AddressSort, AStopEndsTheSortWithinAFewThousandAddresses) {
    std::vector<uint32_t> addresses = spread(100000, 64000000u);
    std::vector<uint32_t> scratch;
    StopAtOnce progress;
    WorkMeter meter(progress, 1000000);
    EXPECT_EQ(sortAddresses(addresses, scratch, 64000000u, meter), -1);
    EXPECT_TRUE(meter.stopped());
}

}  // namespace
}  // namespace galopex
