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

    // The two phases of a run, as the command line names them.
    static constexpr const char* kPreparing = "Preparando las garantías";
    static constexpr const char* kComparing = "Calculando garantías";

    // Resets and fills `stats`: first the list's count tables are made, then the development is
    // walked; each phase reports its share done and checks the stop request every few thousand
    // steps. Returns false when stopped; `stats` then covers the results examined so far.
    bool run(GuaranteeStats& stats);

  private:
    bool compare(GuaranteeStats& stats);

    GuaranteeUniverse& universe_;
    int positions_;
    Progress& progress_;
    int64_t denseLimit_;
    ListAgreement agreement_;
};

}  // namespace galopex
