#pragma once

#include <cstdint>

#include "core/AppState.h"
#include "reduction/CorvixThreshold.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/ReductorRules.h"

namespace galopex {

// "Corvix": picks take the first candidate whose coverage reaches a threshold, lowered once per
// sector of cycles; each new best list moves to the front of the candidates; the scan order
// restarts with every new best list and every sector.
class CorvixRules : public ReductorRules {
  public:
    CorvixRules(AppState& state, const DevelopmentShape& shape, int32_t sectors);

    int64_t firstPickTarget() const override { return 1; }
    void firstPickCovered(int64_t coverage) override { threshold_.setFromFirstPick(coverage); }
    const int64_t* pickThreshold() override {
        current_ = threshold_.value();
        return &current_;
    }
    bool newBestStored(int32_t bestCount) override;
    int32_t disorderAfterCycle(int32_t bestCount) override;

  private:
    void resetScanOrder();
    void moveBestToFront(int32_t bestCount);

    AppState& state_;
    const DevelopmentShape& shape_;
    int32_t n_;  // conditioned bets
    int32_t sectors_;
    int32_t sector_ = 0;
    CorvixThreshold threshold_;
    int64_t current_ = 0;  // the threshold handed to the pick under way
};

}  // namespace galopex
