#pragma once

#include <array>
#include <cstdint>

#include "core/BetList.h"
#include "core/Positions.h"

namespace galopex {

// How often each horse occurs at each position of a list of bets, and from that the horse index
// table: at each position the occurring horses numbered 1..n in ascending horse number.
class HorseTables {
  public:
    // [horse 1..20][position 1..6]
    using Occurrences = std::array<std::array<int32_t, kPositions + 1>, kHorses + 1>;

    void clearOccurrences() {
        for (auto& h : occurrences) h.fill(0);
    }
    void countOccurrences(const BetList& list, int64_t count);
    // Rebuilds positionHorses / positionHorseCount from the occurrences.
    void buildIndexTables();

    int count(int p) const { return positionHorseCount[p]; }
    // Horse number of index i (1-based) at position p.
    uint8_t horseOf(int i, int p) const { return positionHorses[i][p]; }
    // Horse index of horse h at position p, or 0 when the horse does not occur there.
    uint8_t indexOf(int h, int p) const { return indexOfHorse[p][h]; }

    Occurrences occurrences{};

  private:
    std::array<int32_t, kPositions + 1> positionHorseCount{};
    std::array<std::array<uint8_t, kPositions + 1>, kHorses + 1> positionHorses{};
    std::array<std::array<uint8_t, kHorses + 1>, kPositions + 1> indexOfHorse{};
};

}  // namespace galopex
