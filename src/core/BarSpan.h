#pragma once

#include <algorithm>
#include <cstdint>

#include "core/ForwardingProgress.h"

namespace galopex {

// The last part of a run's bar: the part reports its own 0 to 100 and the run's bar moves from
// `from`, where earlier parts left it, to 100, so that it never goes back. Stops and counters
// are the run's.
class BarSpan : public ForwardingProgress {
  public:
    BarSpan(Progress& run, int from) : ForwardingProgress(run), from_(from) {
        Progress::setBestCount(run.bestCount());
    }

    // Where a bar that starts at `from` stands when `percent` of the part is done.
    static int barAt(int from, int percent) {
        return from + std::clamp(percent, 0, 100) * (100 - from) / 100;
    }

    void setPercent(int percent) override { run().setPercent(barAt(from_, percent)); }
    bool stopRequested() override { return Progress::stopRequested() || run().stopRequested(); }
    // Kept here as well: a part compares what it found with the list shown.
    void setBestCount(int32_t count) override {
        Progress::setBestCount(count);
        run().setBestCount(count);
    }

  private:
    int from_;
};

}  // namespace galopex
