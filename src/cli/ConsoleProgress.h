#pragma once

#include <chrono>
#include <cstdint>

#include "cli/StopLimits.h"
#include "core/Progress.h"

namespace galopex {

// Stops the cycles of a run after a number of completed cycles or a number of seconds,
// whichever comes first.
class ConsoleProgress : public Progress {
  public:
    // `seconds` of kUnlimitedSeconds or more set no time limit.
    ConsoleProgress(int64_t cycleLimit, double seconds)
        : cycleLimit_(cycleLimit), deadline_(deadlineAfter(seconds)) {}

    bool stopRequested() override {
        if (Progress::stopRequested()) return true;
        if (std::chrono::steady_clock::now() >= deadline_) requestStop();
        return Progress::stopRequested();
    }
    // The limits are the cycles' own: a later phase (the list shortening) brings its time.
    void startPhase() override {
        cycleLimit_ = 0;
        deadline_ = std::chrono::steady_clock::time_point::max();
        Progress::startPhase();
    }
    void cycleCompleted(int64_t cycles) override {
        Progress::cycleCompleted(cycles);
        if (cycleLimit_ > 0 && cycles >= cycleLimit_) requestStop();
    }

  private:
    // Converted only below the limit, where the clock's count cannot overflow.
    static std::chrono::steady_clock::time_point deadlineAfter(double seconds) {
        if (!(seconds < kUnlimitedSeconds)) return std::chrono::steady_clock::time_point::max();
        return std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(seconds));
    }

    int64_t cycleLimit_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace galopex
