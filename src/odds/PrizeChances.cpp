/*
 * Computes how likely a bet list is to win each prize category. reach walks the bets, visits every
 * cell each bet reaches at a level or better, and adds a cell's chance only the first time the bit
 * set sees it, so overlapping bets are not counted twice. run does this for the four nested levels
 * in turn and turns the "at least" chances into per-category chances by difference.
 */
#include "odds/PrizeChances.h"

#include <vector>

#include "core/Progress.h"
#include "odds/ResultChance.h"

namespace galopex {

namespace {

// reach checks the stop request and moves the bar once per this many bets.
constexpr int32_t kBetsBetweenChecks = 4096;

// One bit per result (or per set of five winners): whether its chance is already counted.
class CellSet {
  public:
    explicit CellSet(bool withColocado) {
        uint64_t cells = 1;
        // Six positions of 20 horses give 20^6 = 64,000,000 cells, 1,000,000 words of bits;
        // without the colocado there are 20^5 = 3,200,000 cells.
        for (int p = 0; p < (withColocado ? kPositions : kPositions - 1); ++p) cells *= kHorses;
        bits_.assign(static_cast<size_t>((cells + 63) / 64), 0);
    }
    // True when the cell was not in the set before.
    bool insert(uint32_t code) {
        uint64_t& word = bits_[code >> 6];
        const uint64_t bit = uint64_t{1} << (code & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    }

  private:
    std::vector<uint64_t> bits_;
};

}  // namespace

std::optional<double> PrizeChanceCalculation::reach(const BetList& list, int32_t count,
                                                    PrizeLevel level, Progress& progress,
                                                    int step) const {
    const bool withColocado = judgesColocado(level);
    CellSet counted(withColocado);
    double chance = 0;
    // A count larger than the list's rows is capped, so no row past the list is read.
    const int32_t rows = static_cast<int32_t>(std::min<int64_t>(count, list.capacity()));
    for (int32_t k = 1; k <= rows; ++k) {
        forEachPrizeCell(list.row(k), level, [&](const Horses& cell) {
            if (counted.insert(cellCode(cell, withColocado)))
                chance += resultChance(chances_, cell, withColocado);
        });
        if (k % kBetsBetweenChecks == 0) {
            // Each level takes a quarter of the bar: with step 1 and half its rows done, (100 +
            // 50) / 4 = 37.
            progress.setPercent(static_cast<int>((step * 100LL + k * 100LL / rows) / kPrizeLevels));
            if (progress.stopRequested()) return std::nullopt;
        }
    }
    return chance;
}

std::optional<PrizeChances> PrizeChanceCalculation::run(const BetList& list, int32_t count,
                                                        Progress& progress) const {
    std::array<double, kPrizeLevels> atLeast{};
    for (int level = 0; level < kPrizeLevels; ++level) {
        std::optional<double> chance =
            reach(list, count, static_cast<PrizeLevel>(level), progress, level);
        if (!chance) return std::nullopt;
        atLeast[static_cast<size_t>(level)] = *chance;
    }
    progress.setPercent(100);
    PrizeChances chances;
    // Each later category is its "at least" chance minus the previous level's: 0.30 for "4" or
    // better and 0.12 for "4+C" or better give 0.18 for "4".
    chances.category[0] = atLeast[0];
    for (size_t level = 1; level < atLeast.size(); ++level)
        // The levels are nested; rounding must not make a category negative.
        chances.category[level] = std::max(0.0, atLeast[level] - atLeast[level - 1]);
    return chances;
}

}  // namespace galopex
