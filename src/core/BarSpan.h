#pragma once

#include <algorithm>
#include <cstdint>

#include "core/ForwardingProgress.h"

namespace galopex {

// One part of a run's bar: the part reports its own 0 to 100 and the run's bar moves from
// `from` to `to`, so that parts done one after another fill one bar without going back. Stops
// and counters are the run's.
class BarSpan : public ForwardingProgress {
  public:
    BarSpan(Progress& run, int from, int to) : ForwardingProgress(run), from_(from), to_(to) {
        Progress::setBestCount(run.bestCount());
    }

    void setPercent(int percent) override {
        run().setPercent(from_ + std::clamp(percent, 0, 100) * (to_ - from_) / 100);
    }
    bool stopRequested() override { return Progress::stopRequested() || run().stopRequested(); }
    // Kept here as well: a part compares what it found with the list shown.
    void setBestCount(int32_t count) override {
        Progress::setBestCount(count);
        run().setBestCount(count);
    }

  private:
    int from_;
    int to_;
};

}  // namespace galopex
