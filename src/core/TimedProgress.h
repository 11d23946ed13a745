#pragma once

#include <chrono>
#include <cstdint>

#include "core/ForwardingProgress.h"

namespace galopex {

// A phase of a run with its own time budget: it stops when the budget is spent or when the
// run's own Progress asks to stop ("Detener", a cancel), and passes every report on to that
// Progress, so the window and the command line see the phase as part of the run. The progress
// bar shows the share of the budget spent.
class TimedProgress : public ForwardingProgress {
  public:
    // `seconds` beyond what the clock can hold set no time limit.
    TimedProgress(Progress& run, double seconds);

    bool stopRequested() override;

  private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_;
    Clock::duration budget_;
    int shownPercent_ = -1;
};

}  // namespace galopex
