#include "checking/ForecastCoverage.h"

namespace galopex {

std::array<bool, kPositions + 1> forecastCoverage(const ForecastGrid& grid,
                                                  const WinningColumn& column) {
    std::array<bool, kPositions + 1> covered{};
    for (int p = 1; p <= kPositions; ++p) {
        int horse = column[p];
        // A winning horse outside 1..20 counts as not covered and is never passed to isMarked.
        covered[p] = horse >= 1 && horse <= kHorses && grid.isMarked(p, horse);
    }
    return covered;
}

}  // namespace galopex
