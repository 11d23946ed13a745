#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Positions.h"
#include "files/bets/AsciiBetReader.h"

namespace galopex {

class ForecastGrid;

// How many different horses a system plays at each position 1..6 (index 0 unused).
using SystemShape = std::array<int32_t, kPositions + 1>;

// The horses that occur at each position of a loaded system.
SystemShape shapeOf(const HorseOccurrences& occurrences);
// The horses marked at each position of a grid.
SystemShape shapeOf(const ForecastGrid& grid);

// "3-2-2-1-1-2": the counts in position order.
std::string shapeText(const SystemShape& shape);
// "(3-2-2-2-1-1)": the counts from largest to smallest.
std::string sortedShapeText(const SystemShape& shape);

// Whether two shapes have the same counts, whichever position carries which.
bool sameCounts(const SystemShape& a, const SystemShape& b);

}  // namespace galopex
