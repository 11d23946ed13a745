#pragma once

#include <cstdint>

namespace galopex {

// What sets one reductor apart inside a reduction run; the run consults it at each point where
// "Vesta" and "Corvix" differ and does everything else the same way for both.
class ReductorRules {
  public:
    virtual ~ReductorRules() = default;

    // The target every cycle's first pick starts with.
    virtual int64_t firstPickTarget() const = 0;
    // Called once, with the coverage of the run's very first pick.
    virtual void firstPickCovered(int64_t coverage) = 0;
    // The acceptance threshold for the next pick, or null for the plain pick.
    virtual const int64_t* pickThreshold() = 0;
    // A cycle has just stored a new best list of `bestCount` bets in finalBets. Returns true
    // when the candidate rows were reordered, so the run must find their cells again.
    virtual bool newBestStored(int32_t bestCount) = 0;
    // After a cycle, with the coverage restored: how many scan positions the next shuffle
    // disturbs. May first restart the scan order.
    virtual int32_t disorderAfterCycle(int32_t bestCount) = 0;
};

}  // namespace galopex
