#pragma once

#include <array>
#include <optional>

#include "core/Positions.h"

namespace galopex {

// Races with a winner estimate: races 1..4 and race 5 (whose second place follows from it).
constexpr int kEstimatedRaces = 5;

// The player's estimate of each horse's chance to win each race, in percent, as typed in the
// PROBABILIDADES window or read from a base. A horse without a value shares with the others
// without one what the given values leave of 100 %. No value at all leaves the figures off.
struct WinEstimates {
    // [race 1..5][horse 1..20]; index 0 unused.
    std::array<std::array<std::optional<double>, kHorses + 1>, kEstimatedRaces + 1> percent{};

    bool any() const {
        for (int r = 1; r <= kEstimatedRaces; ++r)
            for (int h = 1; h <= kHorses; ++h)
                if (percent[r][h]) return true;
        return false;
    }
    bool operator==(const WinEstimates&) const = default;
};

}  // namespace galopex
