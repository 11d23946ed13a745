#pragma once

#include <cstdint>
#include <vector>

#include "reduction/CoverLedger.h"
#include "reduction/ShorteningGoal.h"
#include "reduction/SplitMix64.h"

namespace galopex {

class Progress;

// Row-weighting local search over the list held in a ledger. While the list meets the goal it
// drops the bet whose loss is smallest; otherwise it swaps: out goes the cheapest bet (not the
// one that just came in, ties to the longest listed), in comes the best bet around an uncovered
// one drawn at random, and every bet still uncovered weighs one more. Each step is decided by
// the ledger and the seeded generator only, so a stop merely cuts the same sequence short.
class CoverSearch {
  public:
    CoverSearch(CoverLedger& ledger, const ShorteningGoal& goal, uint64_t seed);

    // Puts a list (addresses of conditioned bets, repeats ignored) into the ledger, adds bets
    // around uncovered ones until it meets the goal or fills the budget, then drops bets it
    // can spare. The result becomes the best list when it beats the one held.
    void load(const std::vector<uint32_t>& list);
    // Puts the best list back into the ledger, to search from it.
    void resumeFromBest();
    // Searches from the ledger's list for `maxSteps` steps (0: until the stop request).
    void run(Progress& progress, int64_t maxSteps);

    const std::vector<uint32_t>& best() const { return best_; }
    int64_t bestCovered() const { return bestCovered_; }
    int32_t bestSize() const { return static_cast<int32_t>(best_.size()); }
    int64_t steps() const { return steps_; }

  private:
    void repair();
    void prune();
    void swap();
    // The listed bet to drop: smallest loss, ties to the longest listed, never `keep`.
    int32_t cheapestSlot(int64_t keep) const;
    // The unlisted conditioned bet around `centre` that covers the most weight; `avoid` only
    // when nothing else qualifies. -1 when there is none.
    int64_t bestAround(uint32_t centre, int64_t avoid);
    bool record(Progress* progress);

    CoverLedger& ledger_;
    ShorteningGoal goal_;
    SplitMix64 random_;
    std::vector<uint32_t> best_;
    int64_t bestCovered_ = -1;
    int64_t steps_ = 0;
    int64_t tabu_ = -1;
};

}  // namespace galopex
