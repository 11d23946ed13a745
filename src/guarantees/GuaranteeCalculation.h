#pragma once

#include <cstdint>

#include "core/BetList.h"
#include "guarantees/GuaranteeStats.h"
#include "guarantees/ListAgreement.h"

namespace galopex {

class GuaranteeUniverse;
class Session;
class Progress;

// Positions compared by the guarantees: all six when the colocado is reduced (the check box as
// the window finds it), else the five races.
int comparedPositions(const Session& session);

// Compares every result of a universe with bets 1..listCount of the final list. A bet at
// distance d from a result over the compared positions sits at level 6 − d; the result counts
// at the level of its nearest bet.
class GuaranteeCalculation {
  public:
    GuaranteeCalculation(GuaranteeUniverse& universe, const BetList& list, int32_t listCount,
                         int positions, Progress& progress,
                         int64_t denseLimit = ListAgreement::kDenseCells);

    // Clears the stop request, resets and fills `stats`, reporting the share of the development
    // walked and checking the stop request after every slice but the last. Returns false when
    // stopped; `stats` then covers the results examined so far.
    bool run(GuaranteeStats& stats);

  private:
    GuaranteeUniverse& universe_;
    int positions_;
    Progress& progress_;
    ListAgreement agreement_;
};

}  // namespace galopex
