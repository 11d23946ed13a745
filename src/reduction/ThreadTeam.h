#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace galopex {

class Progress;

// Work shared out to threads of their own while the calling thread looks after the run: it
// passes the run's stop request on to the team's stop and lets the caller report progress
// every 20 ms. A failure on one thread stops the others; once all have ended, it is rethrown.
class ThreadTeam {
  public:
    explicit ThreadTeam(int size);

    // Runs `work(member)` for every member; `watch()` is called on the calling thread after
    // each look at `progress`'s stop request while any member is at work, and once more when
    // all have ended.
    void run(const std::function<void(int)>& work, Progress& progress,
             const std::function<void()>& watch);

    // What every member's work looks at: set on a stop request or a failure.
    const std::atomic<bool>& stop() const { return stop_; }
    int size() const { return static_cast<int>(finished_.size()); }
    // Processor seconds a member's thread has used so far (for `watch`).
    double cpuSeconds(int member);
    bool finished(int member) const { return finished_[static_cast<size_t>(member)]; }

  private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
    std::vector<std::atomic<bool>> finished_;
};

}  // namespace galopex
