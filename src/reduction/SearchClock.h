#pragma once

#include <atomic>
#include <cstdint>

#include "core/Progress.h"

namespace galopex {

// Processor seconds used so far by the calling thread.
double threadCpuSeconds();

// The stop request one search thread sees: a stop shared by the team of searches, the
// processor time of this thread (not the wall clock, so a loaded machine gives the search
// the same work), and, for a search on the run's own thread, the run's Progress, to which it
// then passes its reports.
class SearchClock : public Progress {
  public:
    // `cpuSeconds` of 0 or less set no time limit; `run` may be null (a helper thread). The
    // run's bar moves from `barFrom` percent, where earlier work left it, to 100.
    SearchClock(const std::atomic<bool>& teamStop, double cpuSeconds, Progress* run,
                int barFrom = 0);

    // Counts the processor time of the calling thread from now on: for a clock made on one
    // thread for a search on another, whose processor time is its own.
    void startHere() { start_ = threadCpuSeconds(); }

    bool stopRequested() override;
    void setBestCount(int32_t count) override;
    // The share of its steps a search bounded by steps has done: the bar follows whichever
    // limit is nearer.
    void setPercent(int percent) override;
    // Share of the budget spent, 0 .. 100: of the time or of the steps, whichever is further
    // on (0 without either).
    int spentPercent() const { return spentPercent_.load(std::memory_order_relaxed); }

  private:
    // Moves the share spent on to `percent` if it is further on, and the run's bar with it.
    void spend(int percent);

    const std::atomic<bool>& teamStop_;
    Progress* run_;
    double start_;
    double budget_;
    int barFrom_;
    int64_t looks_ = 0;
    std::atomic<int> spentPercent_{0};
};

}  // namespace galopex
