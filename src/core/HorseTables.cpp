#include "core/HorseTables.h"

namespace galopex {

void HorseTables::countOccurrences(const BetList& list, int64_t count) {
    clearOccurrences();
    for (int64_t k = 1; k <= count; ++k) {
        const uint8_t* bet = list.row(k);
        for (int p = 1; p <= kPositions; ++p) ++occurrences[bet[p - 1]][p];
    }
}

void HorseTables::buildIndexTables() {
    for (int p = 1; p <= kPositions; ++p) {
        positionHorseCount[p] = 0;
        for (auto& row : positionHorses) row[p] = 0;
        indexOfHorse[p].fill(0);
        for (int h = 1; h <= kHorses; ++h) {
            if (occurrences[h][p] > 0) {
                int i = ++positionHorseCount[p];
                positionHorses[i][p] = static_cast<uint8_t>(h);
                indexOfHorse[p][h] = static_cast<uint8_t>(i);
            }
        }
    }
}

}  // namespace galopex
