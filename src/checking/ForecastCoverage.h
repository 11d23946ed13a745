#pragma once

#include <array>

#include "checking/WinningColumn.h"
#include "core/ForecastGrid.h"

namespace galopex {

// For each position 1..6 (entry 0 unused): whether the forecast marks the winning horse there.
std::array<bool, kPositions + 1> forecastCoverage(const ForecastGrid& grid,
                                                  const WinningColumn& column);

}  // namespace galopex
