/*
 * Wraps a run's Progress with a time budget measured on a steady clock from construction, stopping
 * the phase when the budget runs out or the run itself stops.
 */
#include "core/TimedProgress.h"

#include <algorithm>

namespace galopex {

namespace {

// A budget of more than a century is no budget; below that the clock's count cannot overflow.
constexpr double kLongestBudgetSeconds = 3.2e9;

}  // namespace

TimedProgress::TimedProgress(Progress& run, double seconds)
    : ForwardingProgress(run),
      start_(Clock::now()),
      budget_(seconds < kLongestBudgetSeconds
                  ? std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(std::max(seconds, 0.0)))
                  : Clock::duration::max() / 2) {}

bool TimedProgress::stopRequested() {
    if (Progress::stopRequested()) return true;
    const Clock::duration spent = Clock::now() - start_;
    // A zero budget, from zero or negative seconds, stops here at the first check, so the division
    // below never divides by zero.
    if (spent >= budget_ || run().stopRequested()) {
        requestStop();
        return true;
    }
    // A 60-second budget with 15 seconds spent gives 25; only a changed value is passed on.
    const int percent = static_cast<int>(std::chrono::duration<double>(spent).count() * 100.0 /
                                         std::chrono::duration<double>(budget_).count());
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        run().setPercent(percent);
    }
    return false;
}

}  // namespace galopex
