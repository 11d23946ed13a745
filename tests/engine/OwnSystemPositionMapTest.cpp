#include <gtest/gtest.h>

#include "ownsystems/PositionMap.h"

namespace galopex {
namespace {

TEST(OwnSystemPositionMap, EqualCountsAreMappedInAscendingOrder) {
    const SystemShape loaded{0, 3, 2, 2, 1, 1, 2};
    const SystemShape grid{0, 2, 3, 1, 2, 2, 1};
    EXPECT_EQ(mapPositions(loaded, grid), (PositionMap{0, 2, 1, 4, 3, 6, 5}));
    // A count the grid lacks leaves its position unmapped.
    PositionMap partial = mapPositions(SystemShape{0, 3, 2, 2, 1, 1, 1}, grid);
    EXPECT_FALSE(isComplete(partial));
}

}  // namespace
}  // namespace galopex
