#pragma once

#include <cstdint>

#include "reduction/ReductorRules.h"

namespace galopex {

// "Vesta": plain picks; from the second cycle on, the first pick aims at the coverage the run's
// first pick had; every shuffle disturbs the same number of scan positions, and the shuffles
// accumulate over the whole run.
class VestaRules : public ReductorRules {
  public:
    explicit VestaRules(int32_t disorder) : disorder_(disorder) {}

    int64_t firstPickTarget() const override { return firstPickTarget_; }
    void firstPickCovered(int64_t coverage) override { firstPickTarget_ = coverage; }
    const int64_t* pickThreshold() override { return nullptr; }
    bool newBestStored(int32_t) override { return false; }
    int32_t disorderAfterCycle(int32_t) override { return disorder_; }

  private:
    int32_t disorder_;
    int64_t firstPickTarget_ = 1;
};

}  // namespace galopex
