#pragma once

#include <cstdint>

namespace galopex {

class Progress;

// Turns the units of work done in one phase into the phase's percentage, reporting it only when
// the whole percentage changes, and reads the stop request once every `checkEvery` units: often
// enough for "Detener" to act at once, rarely enough to cost nothing in a loop over millions.
class WorkMeter {
  public:
    // Reports 0 % at once. A `total` below 1 counts as 1.
    WorkMeter(Progress& progress, int64_t total, int64_t checkEvery = kCheckEvery);

    // Adds `units` done; true once the stop request has been seen.
    bool advance(int64_t units = 1) {
        done_ += units;
        return done_ >= nextCheck_ ? check() : stopped_;
    }
    // Reports the whole phase done.
    void complete();
    bool stopped() const { return stopped_; }

    // Units between two looks at the stop: a few thousand simple steps take well under 1 ms.
    static constexpr int64_t kCheckEvery = 4096;

  private:
    bool check();
    void report();

    Progress& progress_;
    int64_t total_;
    int64_t checkEvery_;
    int64_t done_ = 0;
    int64_t nextCheck_;
    int shown_ = -1;
    bool stopped_ = false;
};

}  // namespace galopex
