#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "core/ThreadStart.h"

namespace galopex {

class Progress;

// Work shared out to threads of their own while the calling thread looks after the run: it
// passes the run's stop request on to the team's stop and lets the caller report progress
// every 20 ms. A failure on one thread stops the others; once all have ended, it is rethrown.
// When the system refuses a thread (out of threads or memory), the team goes on with the
// members it has started: a refusal must not end the program and lose what the user has open.
class ThreadTeam {
  public:
    explicit ThreadTeam(int size, StartThread start = &startThread);

    // Runs `work(member)` for the members whose threads start; `watch()` is called on the
    // calling thread after each look at `progress`'s stop request while any member is at work,
    // and once more when all have ended. Members are started in order until one is refused;
    // those after it never run and count as finished. Returns how many were started (0: none,
    // and neither `watch` nor any work was called).
    int run(const std::function<void(int)>& work, Progress& progress,
            const std::function<void()>& watch);

    // What every member's work looks at: set on a stop request or a failure.
    const std::atomic<bool>& stop() const { return stop_; }
    int size() const { return static_cast<int>(finished_.size()); }
    // Processor seconds a member's thread has used so far (for `watch`).
    double cpuSeconds(int member);
    bool finished(int member) const { return finished_[static_cast<size_t>(member)]; }

  private:
    StartThread start_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
    std::vector<std::atomic<bool>> finished_;
};

}  // namespace galopex
