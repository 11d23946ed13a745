#pragma once

#include <cstdint>
#include <vector>

#include "core/AppState.h"
#include "core/ReductionOptions.h"
#include "reduction/CorvixThreshold.h"
#include "reduction/CoverageTable.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/SplitMix64.h"

namespace galopex {

class Progress;

struct ReductionOutcome {
    int64_t cycles = 0;     // completed cycles
    int32_t bestCount = 0;  // size of finalBets; meaningful only when cycles > 0
};

// A reduction run: greedy covering cycles over the conditioned bets (horse indices), each
// starting from the freshly built coverage, with the candidate order disturbed between cycles.
// The shortest cycle list is left in finalBets. "Corvix" adds a lowering acceptance threshold,
// moves each new best list to the front of the candidates and restarts the order per sector.
class ReductionRun {
  public:
    // `disorder` is K, how many scan positions a shuffle disturbs ("Vesta").
    ReductionRun(AppState& state, const ReductionSettings& settings, int32_t disorder,
                 Progress& progress);
    ReductionOutcome run();

  private:
    enum class CycleEnd { Continue, Return };

    bool runCycle();  // false when the stop request ended the run inside the cycle
    CycleEnd endCycle();
    void storeBest();
    void resetScanOrder();
    void moveBestToFront();
    void shuffle(int32_t k);
    void computeRowAddresses();
    bool corvix() const { return settings_.reductor == Reductor::Corvix; }

    AppState& state_;
    const ReductionSettings& settings_;
    Progress& progress_;
    DevelopmentShape shape_;
    CoverageTable coverage_;
    int32_t n_;  // conditioned bets
    int32_t disorder_;
    // Coverage cell of each candidate row; a development has at most 20^6 cells.
    std::vector<int32_t> rowAddress_;
    std::vector<uint8_t> cycleList_;
    int32_t picked_ = 0;
    int32_t bestCount_ = 0;
    int64_t cycles_ = 0;
    int64_t firstPickValue_ = 1;
    bool firstPickOfRun_ = true;
    CorvixThreshold threshold_;
    int32_t sector_ = 0;
    SplitMix64 random_;
};

}  // namespace galopex
