#include "guarantees/GuaranteeCalculation.h"

#include "core/Progress.h"
#include "core/Session.h"
#include "guarantees/GuaranteeUniverse.h"

namespace galopex {

namespace {

// The agreement of a bet at level k: P − (6 − k) positions.
int agreementAt(int level, int positions) {
    return positions - (kTopLevel - level);
}

}  // namespace

int comparedPositions(const Session& session) {
    return session.options.reduceColocadoChecked ? kPositions : kPositions - 1;
}

GuaranteeCalculation::GuaranteeCalculation(GuaranteeUniverse& universe, const BetList& list,
                                           int32_t listCount, int positions, Progress& progress,
                                           int64_t denseLimit)
    : universe_(universe),
      positions_(positions),
      progress_(progress),
      agreement_(list, listCount, positions, agreementAt(kLowestLevel, positions), denseLimit) {}

bool GuaranteeCalculation::run(GuaranteeStats& stats) {
    stats.reset();
    progress_.setPercent(0);
    const int64_t developed = universe_.developedCount();
    int64_t walked = 0;
    Agreements agreeing{};
    LevelCounts atLevel{};
    while (universe_.nextSlice()) {
        for (int64_t k = 1; k <= universe_.sliceRows(); ++k) {
            if (!universe_.isResult(k)) continue;
            agreement_.count(universe_.row(k), agreeing);
            for (int level = kLowestLevel; level <= kTopLevel; ++level)
                atLevel[level] = static_cast<int32_t>(
                    agreeing[static_cast<size_t>(agreementAt(level, positions_))]);
            stats.record(atLevel);
        }
        walked += universe_.sliceRows();
        progress_.setPercent(static_cast<int>(walked * 100 / developed));
        if (walked < developed && progress_.stopRequested()) return false;
    }
    return true;
}

}  // namespace galopex
