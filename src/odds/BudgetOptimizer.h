#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/BetList.h"
#include "core/ReductionOptions.h"
#include "core/WinEstimates.h"
#include "odds/PrizeLevel.h"
#include "odds/RaceChances.h"

namespace galopex {

class Progress;

// The level a reduction type aims at: "Al directo" the whole result ("5+C", or "5" when the
// colocado is not reduced), the others any prize ("4" or better).
PrizeLevel budgetTarget(int radius, bool colocadoReduced);

// The chances "Optimizar" spends the budget on: only in "Nº Columnas" mode with "Optimizar" on
// and estimates the chances accept; nothing otherwise.
std::optional<RaceChances> budgetChances(const ReductionSettings& settings,
                                         const WinEstimates& estimates);

struct BudgetOutcome {
    int32_t count = 0;       // rows of the list now
    double startChance = 0;  // chance of the target level with the list it started from
    double chance = 0;       // with the list it leaves
    int64_t swaps = 0;       // bets added or replaced
};

// Looks for the list of at most `budget` candidate bets with the highest chance that its best
// bet reaches the target level. It starts from the given list (cut to the budget first, by
// dropping the bets that add least, when the cycles left a longer one), fills the budget with
// the bets that add most chance, then replaces bets while a replacement adds more than it takes
// away; every step after the cut raises the chance, so the result is never worse than a start
// within the budget.
class BudgetOptimizer {
  public:
    BudgetOptimizer(const RaceChances& chances, PrizeLevel target)
        : chances_(chances), target_(target) {}

    // `list` rows 1..count and `candidates` rows 1..candidateCount hold horse numbers. On return
    // `list` rows 1..outcome.count hold the best list found. Stops at the stop request with the
    // best list so far.
    BudgetOutcome run(BetList& list, int32_t count, int32_t budget, const BetList& candidates,
                      int32_t candidateCount, Progress& progress);

  private:
    double cellChance(uint32_t code) const;
    // Chance the bet would add to the list as it stands.
    double gain(const uint8_t* bet) const;
    // Chance the list would lose without the bet.
    double loss(const uint8_t* bet) const;
    void add(const uint8_t* bet);
    void remove(const uint8_t* bet);
    void trim(std::vector<Horses>& bets, size_t budget);
    // Each returns false when stopped.
    bool fill(std::vector<Horses>& bets, size_t budget, const BetList& candidates,
              int32_t candidateCount, Progress& progress, int64_t& swaps);
    bool improve(std::vector<Horses>& bets, const BetList& candidates, int32_t candidateCount,
                 Progress& progress, int64_t& swaps);
    // The candidate adding most chance, by a scan of all; nothing when stopped.
    std::optional<std::pair<double, int32_t>> bestCandidate(const BetList& candidates,
                                                            int32_t candidateCount,
                                                            Progress& progress) const;

    const RaceChances& chances_;
    PrizeLevel target_;
    std::unordered_map<uint32_t, int32_t> reached_;  // cell → bets of the list reaching it
    double chance_ = 0;
};

}  // namespace galopex
