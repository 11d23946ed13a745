#pragma once

#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "reduction/BallWalk.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {

class Progress;

// The coverage table of a run and its upkeep: each cell holds how many conditioned bets within
// the radius are not yet covered in the current cycle.
class CoverageTable {
  public:
    CoverageTable(AppState& state, const DevelopmentShape& shape, int radius);

    // Fills the table from the conditioned bets; false when stopped.
    bool build(Progress& progress);
    void save() { state_.savedCoverTable = state_.coverTable; }
    void restore() { state_.coverTable = state_.savedCoverTable; }
    // Forgets which bets the previous cycle covered.
    void startCycle();
    // Marks every conditioned bet around a picked bet that no earlier pick of the cycle covered.
    void coverAround(const uint8_t* picked);

    const std::vector<int32_t>& cells() const { return state_.coverTable; }

  private:
    bool conditioned(int64_t address) const {
        return state_.passFlags[static_cast<size_t>(address + 1)] == 0;
    }
    // Takes one from the count of every cell within the radius of `bet` (horse indices).
    void markCovered(const uint8_t* bet);

    AppState& state_;
    const DevelopmentShape& shape_;
    int radius_;
    BallWalk ball_;
    // One flag per development address: covered in this cycle. Exactly the bets that some
    // pick of the cycle lies within the radius of.
    std::vector<uint8_t> covered_;
};

}  // namespace galopex
