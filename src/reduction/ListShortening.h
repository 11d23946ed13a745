#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/BetList.h"
#include "core/PassFlags.h"
#include "core/ReductionOptions.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/Neighbourhood.h"
#include "reduction/OrbitTeam.h"

namespace galopex {

class Progress;

// The tables a calculation holds once its cycles are over.
struct ShorteningTables {
    const DevelopmentShape& shape;   // horses per position (position 6 has 1 when the
                                     // colocado is not reduced)
    const PassFlags& passFlags;      // by development ordinal
    const BetList& conditionedBets;  // horse indices, rows 1..conditionedCount
    int32_t conditionedCount = 0;
};

struct ShorteningLimits {
    int64_t maxSteps = 0;       // search steps of each search; 0 = no step limit
    bool constructions = true;  // also start from lists built from codes (full forecasts only)
    uint64_t seed = 0;
    double cpuSeconds = 0;  // processor seconds of each search; 0 = no time limit
    int threads = 1;        // independent searches at once, each with its own seed
};

struct ShorteningOutcome {
    int32_t count = 0;              // rows of finalBets now
    int64_t covered = 0;            // conditioned bets within the radius of the list
    int64_t steps = 0;              // search steps done
    int32_t startCount = 0;         // rows the list had before
    int32_t constructionCount = 0;  // bets of the code construction, 0 if none
    int32_t orbitCount = 0;         // bets of the best list made of orbits, 0 if none
    bool improved = false;          // finalBets was replaced
    int32_t lowerBound = 0;         // no list with the same guarantee is shorter; 0 = unknown
    // The list has as few bets as the bound: no shorter one exists.
    bool shortest() const { return lowerBound > 0 && count == lowerBound; }
};

// Shortens the list the cycles left, after them: in "Porcentaje" mode the fewest bets that
// still cover the percentage, in "Nº Columnas" mode the most coverage within C bets. It starts
// from the better of that list and a list built from covering codes (with eliminated bets
// replaced), then improves it by local search until the stop request, the step or time limit,
// or the proof that no shorter list exists. It also finds how short any list with the same
// guarantee must at least be. The result lists only conditioned bets, keeps the guarantee on
// the same cells as the cycles, never holds more than C bets in "Nº Columnas" mode, and
// replaces finalBets only when it is better; the same inputs, threads and steps give the same
// list.
class ListShortening {
  public:
    ListShortening(const ShorteningTables& tables, const ReductionSettings& settings);

    // `finalBets` rows 1..count hold horse indices, as the cycles leave them; on return they
    // hold the shortened list (rows 1..outcome.count). The caller clears the stop request
    // before and sets it to end the search; progress gets the best count as it falls and the
    // lower bound once it is known.
    ShorteningOutcome run(BetList& finalBets, int32_t count, Progress& progress,
                          const ShorteningLimits& limits = {});

  private:
    std::vector<uint32_t> conditionedAddresses() const;
    // Code constructions only pay on a whole development of equal widths.
    bool constructionsPay() const;
    // Searches at once: as asked, fewer when their books would not fit in memory together.
    int teamSize(int threads, const Neighbourhood& near) const;
    void write(const std::vector<uint32_t>& list, BetList& finalBets) const;
    // The shortest full cover made of whole orbits of a symmetry of the conditioned bets, over
    // a few symmetries in a share of the budget, on as many threads as the searches; no bets
    // when the conditioned bets have no symmetry.
    OrbitTeam::Result orbitList(const Neighbourhood& near, std::span<const uint32_t> elements,
                                const ShorteningLimits& limits, Progress& progress) const;

    const ShorteningTables& tables_;
    ReductionSettings settings_;
};

}  // namespace galopex
