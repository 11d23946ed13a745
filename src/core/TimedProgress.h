#pragma once

#include <chrono>
#include <cstdint>

#include "core/Progress.h"

namespace galopex {

// A phase of a run with its own time budget: it stops when the budget is spent or when the
// run's own Progress asks to stop ("Detener", a cancel), and passes every report on to that
// Progress, so the window and the command line see the phase as part of the run. The progress
// bar shows the share of the budget spent.
class TimedProgress : public Progress {
  public:
    // `seconds` beyond what the clock can hold set no time limit.
    TimedProgress(Progress& run, double seconds);

    bool stopRequested() override;
    void setPercent(int percent) override { run_.setPercent(percent); }
    void setPhase(const char* name) override { run_.setPhase(name); }
    void setAnalysing(bool on) override { run_.setAnalysing(on); }
    void cycleCompleted(int64_t cycles) override { run_.cycleCompleted(cycles); }
    void setBestCount(int32_t count) override { run_.setBestCount(count); }
    void setLowerBound(int32_t count) override { run_.setLowerBound(count); }
    void setConditioned(int32_t count) override { run_.setConditioned(count); }
    void setImported(int32_t count) override { run_.setImported(count); }

  private:
    using Clock = std::chrono::steady_clock;

    Progress& run_;
    Clock::time_point start_;
    Clock::duration budget_;
    int shownPercent_ = -1;
};

}  // namespace galopex
