#include <gtest/gtest.h>

#include <array>

#include "WinningOneToSix.h"
#include "checking/ForecastCoverage.h"
#include "core/ForecastGrid.h"

namespace galopex {
namespace {

using test::kWinning;

TEST(ForecastCoverage, TellsWhichWinningHorsesTheForecastMarks) {
    ForecastGrid grid;
    grid.mark(1, 1);
    grid.mark(2, 7);  // not the winner
    grid.mark(5, 5);
    grid.mark(6, 6);
    grid.mark(6, 9);
    std::array<bool, 7> covered = forecastCoverage(grid, kWinning);
    EXPECT_EQ(covered, (std::array<bool, 7>{false, true, false, false, false, true, true}));
    EXPECT_FALSE(forecastCoverage(grid, WinningColumn{0, 0, 21, 255, 4, 5, 6})[1]);
}

}  // namespace
}  // namespace galopex
