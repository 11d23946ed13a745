/*
 * Fills guarantee statistics for one list against a universe. The constructor sets up a
 * ListAgreement for the lowest level's agreement. run first builds the agreement's count tables
 * (the preparing phase), then compare walks every slice of the universe. For each result it reads,
 * for every level, how many bets agree at that level's agreement, and records those counts.
 */
#include "guarantees/GuaranteeCalculation.h"

#include "core/Progress.h"
#include "core/Session.h"
#include "core/WorkMeter.h"
#include "guarantees/GuaranteeUniverse.h"

namespace galopex {

namespace {

// The agreement of a bet at level k: P − (6 − k) positions.
int agreementAt(int level, int positions) {
    // With 6 positions, level 6 needs 6 agreeing positions and level 2 needs 2. With 5 positions,
    // level 2 needs 1.
    return positions - (kTopLevel - level);
}

}  // namespace

int comparedPositions(const Session& session) {
    // 6 positions when the colocado box is checked, else 5.
    return session.options.reduceColocadoChecked ? kPositions : kPositions - 1;
}

// The agreement is set up for the lowest level because that is the smallest agreement any level
// reads.
GuaranteeCalculation::GuaranteeCalculation(GuaranteeUniverse& universe, const BetList& list,
                                           int32_t listCount, int positions, Progress& progress,
                                           int64_t denseLimit)
    : universe_(universe),
      positions_(positions),
      progress_(progress),
      denseLimit_(denseLimit),
      agreement_(list, listCount, positions, agreementAt(kLowestLevel, positions)) {}

bool GuaranteeCalculation::run(GuaranteeStats& stats) {
    stats.reset();
    progress_.setPhase(kPreparing);
    if (!agreement_.build(progress_, denseLimit_)) return false;
    progress_.setPhase(kComparing);
    return compare(stats);
}

// Each result costs a look-up per set of positions: a thousand of them take a few milliseconds.
bool GuaranteeCalculation::compare(GuaranteeStats& stats) {
    constexpr int64_t kResultsPerCheck = 1024;
    // The meter's total is every developed row, so rows that are not results count as steps too.
    WorkMeter meter(progress_, universe_.developedCount(), kResultsPerCheck);
    Agreements agreeing{};
    LevelCounts atLevel{};
    while (universe_.nextSlice()) {
        for (int64_t k = 1; k <= universe_.sliceRows(); ++k) {
            // The meter is advanced before the isResult test, so skipped rows still move the
            // progress and are checked for a stop.
            if (meter.advance()) return false;
            if (!universe_.isResult(k)) continue;
            agreement_.count(universe_.row(k), agreeing);
            for (int level = kLowestLevel; level <= kTopLevel; ++level)
                atLevel[level] = static_cast<int32_t>(
                    agreeing[static_cast<size_t>(agreementAt(level, positions_))]);
            stats.record(atLevel);
        }
    }
    // This is reached only when every slice has been walked without a stop.
    meter.complete();
    return true;
}

}  // namespace galopex
