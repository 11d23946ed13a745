#pragma once

#include <array>

#include "core/Positions.h"
#include "ownsystems/SystemShape.h"

namespace galopex {

// For each position 1..6 of a loaded system, the grid position that receives it; 0 where no
// grid position is left with the same count.
using PositionMap = std::array<int, kPositions + 1>;

// Each loaded position, in order, takes the first unused grid position with its count, so
// positions with equal counts are mapped in ascending order. An empty grid position is never
// taken.
PositionMap mapPositions(const SystemShape& loaded, const SystemShape& grid);

// Whether every loaded position found a grid position.
bool isComplete(const PositionMap& map);

}  // namespace galopex
