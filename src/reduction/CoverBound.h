#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "reduction/Neighbourhood.h"

namespace galopex {

class Progress;

// How few bets any list can have and still cover a number of the conditioned bets, each
// within the radius of a listed conditioned bet. It keeps weights on the conditioned bets such
// that no ball around a conditioned bet weighs more than 1 (a solution of the dual of the
// covering problem's linear relaxation): a listed bet covers at most weight 1, so any cover
// needs at least the total weight of what it covers. The weights start from a greedy filling
// and are improved by subgradient steps on the Lagrangian relaxation, whose value also bounds
// a full cover.
class CoverBound {
  public:
    // `elements` are the addresses of the conditioned bets, each once, inside `near`'s cells.
    CoverBound(const Neighbourhood& near, std::span<const uint32_t> elements);

    // Subgradient rounds, each walking every ball twice; `upper` is the length of a known
    // cover (it sizes the steps). Ends early at the stop request or when the bound reaches
    // `upper`, since nothing better can then be proved. Reports the share of rounds done as its
    // percentage.
    void improve(int rounds, int32_t upper, Progress& progress);

    // The fewest bets that can cover `need` of the conditioned bets (0 when need ≤ 0).
    int32_t atLeast(int64_t need) const;
    // The best value of the relaxation proved so far, before rounding up.
    double relaxation() const {
        return lagrangian_ > feasibleTotal_ ? lagrangian_ : feasibleTotal_;
    }
    // Rounds that fit in a work budget of ball visits, at least a few.
    int roundsFor(double visits) const;

  private:
    // Sum of the weights in the ball around every conditioned bet, by element.
    void ballSums(const std::vector<double>& weights, std::vector<double>& sums) const;
    void fillGreedily();
    // Keeps the weights scaled into the feasible region when they prove more.
    void keepFeasible(const std::vector<double>& weights, const std::vector<double>& sums);
    static int32_t roundUp(double value);

    const Neighbourhood& near_;
    std::span<const uint32_t> elements_;
    std::vector<int32_t> slot_;     // element index by cell, -1 for other cells
    std::vector<double> feasible_;  // every ball weighs at most 1
    double feasibleTotal_ = 0;
    double lagrangian_ = 0;            // best value of the relaxation found
    std::vector<int64_t> ballCounts_;  // conditioned bets around each element, largest first
};

}  // namespace galopex
