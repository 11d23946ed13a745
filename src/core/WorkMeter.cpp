/*
 * Maps units done onto a percentage sent to Progress, and looks at the stop request whenever
 * advance passes the next checkpoint.
 */
#include "core/WorkMeter.h"

#include <algorithm>

#include "core/Progress.h"

namespace galopex {

WorkMeter::WorkMeter(Progress& progress, int64_t total, int64_t checkEvery)
    : progress_(progress),
      total_(std::max<int64_t>(total, 1)),
      checkEvery_(std::max<int64_t>(checkEvery, 1)),
      nextCheck_(checkEvery_) {
    // shown_ starts at -1, so 0 % is always sent.
    report();
}

bool WorkMeter::check() {
    // Counted from done_, so one large advance causes one check, not several.
    nextCheck_ = done_ + checkEvery_;
    report();
    stopped_ = stopped_ || progress_.stopRequested();
    return stopped_;
}

void WorkMeter::complete() {
    done_ = total_;
    report();
}

void WorkMeter::report() {
    // Capped at 100; total 3 with 1 done gives 33.
    const int percent = static_cast<int>(std::min(done_, total_) * 100 / total_);
    if (percent == shown_) return;
    shown_ = percent;
    progress_.setPercent(percent);
}

}  // namespace galopex
