#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "reduction/CoverLedger.h"
#include "reduction/PairExchange.h"
#include "reduction/ShorteningGoal.h"
#include "reduction/SplitMix64.h"

namespace galopex {

class Progress;

// Row-weighting local search over the list held in a ledger. While the list meets the goal it
// drops the bet whose loss is smallest; otherwise it swaps: out goes the cheapest bet (not one
// that came in during the last few steps, when asked; ties to the longest listed; on long lists
// the cheapest of a random sample), in comes the best bet around an uncovered one drawn at random
// (passing over bets that nothing has stirred since they left, ties to the one out for
// longest), and every bet still uncovered weighs one more. When the best list stands still for
// very long, the search starts again from it with a few bets swapped. On large balls and short
// lists, a standstill first hands the search to pair exchanges (PairExchange) at one bet fewer
// than the best list, with the weights forgotten. Each step is decided by the ledger and the
// seeded generator only, so a stop merely cuts the same sequence short.
class CoverSearch {
  public:
    CoverSearch(CoverLedger& ledger, const ShorteningGoal& goal, uint64_t seed);

    // How long a bet that comes in is held in the list when the list shortening searches: it
    // may not leave for this many steps less one while another may. At radius 1 this took
    // several bets off the lists of mixed forecasts; holding for two steps or for seven did
    // worse, and in the short searches for code targets it made the codes longer (52 bets to
    // 64 on 4^6 at radius 2).
    static constexpr int64_t kListHold = 5;
    void holdNewBets(int64_t steps) { hold_ = steps; }

    // Puts a list (addresses of conditioned bets, repeats ignored) into the ledger, adds bets
    // around uncovered ones until it meets the goal or fills the budget, then drops bets it
    // can spare. The result becomes the best list when it beats the one held.
    void load(const std::vector<uint32_t>& list);
    // Puts the best list back into the ledger, to search from it.
    void resumeFromBest();
    // Searches from the ledger's list for `maxSteps` steps (0: until the stop request), or
    // until the best list meets the goal with no more than `floor` bets (nothing shorter
    // exists).
    void run(Progress& progress, int64_t maxSteps, int32_t floor = 0);

    const std::vector<uint32_t>& best() const { return best_; }
    int64_t bestCovered() const { return bestCovered_; }
    int32_t bestSize() const { return static_cast<int32_t>(best_.size()); }
    int64_t steps() const { return steps_; }

  private:
    void repair();
    void prune();
    // Drops the cheapest bets of a list longer than the budget.
    void trim();
    // From the best list less one bet, a few bets swapped at random: a new place to search
    // from when the best list has stood still for long.
    void perturb();
    void swap();
    // Pair exchanges pay on short lists of large balls, once the weights have stopped helping.
    bool exchangeDue() const;
    void startExchange();
    static constexpr int32_t kExchangeMost = 400;
    static constexpr int64_t kExchangeAfter = 100000;
    // The same among a few listed bets drawn at random, on lists long enough for a full scan
    // to cost more than the rest of a step; there `joinedBy` is not looked at.
    int32_t sampledCheapestSlot(int64_t keep, int64_t joinedBy);
    static constexpr int32_t kFullScanSize = 2000;
    static constexpr int kSamples = 64;
    // The unlisted conditioned bet around `centre` that covers the most weight; `avoid` only
    // when nothing else qualifies. -1 when there is none.
    int64_t bestAround(uint32_t centre, int64_t avoid);
    // The gain of every candidate, walking the balls of the few uncovered bets when that is
    // cheaper than walking the ball of every candidate.
    void candidateGains();
    bool record(Progress* progress);

    CoverLedger& ledger_;
    ShorteningGoal goal_;
    SplitMix64 random_;
    std::vector<uint32_t> best_;
    int64_t bestCovered_ = -1;
    int64_t steps_ = 0;
    int64_t tabu_ = -1;
    int64_t hold_ = 0;
    int64_t bestStep_ = 0;  // step at which the best list was found
    std::optional<PairExchange> exchange_;
    bool exchanging_ = false;
    // Scratch of bestAround: candidates in walk order, their gains, and (address, index) pairs
    // sorted by address.
    std::vector<uint32_t> candidates_;
    std::vector<int64_t> gains_;
    std::vector<std::pair<uint32_t, uint32_t>> byAddress_;
    // By address: the step at which a bet last left the list; among equal candidates the one
    // out for longest comes back first.
    std::vector<uint32_t> left_;
};

}  // namespace galopex
