#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/BetList.h"
#include "core/Positions.h"

namespace galopex {

// The horses to develop at each position, in ascending horse number.
using HorseSelection = std::array<std::vector<uint8_t>, kPositions + 1>;

class ForecastGrid;
class Progress;

// The horses a forecast develops at each position: the marked ones, or at position 6 horse 1
// alone when the colocado is not reduced (a placeholder until the colocado is handed out).
HorseSelection forecastSelection(const ForecastGrid& grid, bool reduceColocado);

// Number of bets a selection develops into (0 when a position is empty).
int64_t developmentSize(const HorseSelection& selection);

// Writes every bet of the selection into rows 1.. of `bets` (allocated here), in development
// order: position 1 slowest, position 6 fastest, so row k is the bet of ordinal k.
void developForecast(const HorseSelection& selection, BetList& bets);
// The same, reporting the share of the bets written to `progress` and ending early when it asks
// to stop. Returns false after such a stop: the list is then incomplete and no result.
bool developForecast(const HorseSelection& selection, BetList& bets, Progress& progress);

}  // namespace galopex
