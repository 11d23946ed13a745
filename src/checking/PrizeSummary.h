#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checking/PrizeCategory.h"

namespace galopex {

// The ten lines of the "PREMIOS" summary: the number of bets, then the bets per category.
std::vector<std::string> prizeSummaryLines(int32_t betCount, const PrizeCounts& counts);

// The summary as the window shows it: lines joined by CR LF, none after the last.
std::string prizeSummaryText(int32_t betCount, const PrizeCounts& counts);

}  // namespace galopex
