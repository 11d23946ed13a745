/*
 * Runs one piece of work per member, each on a thread from the injected start function, while the
 * calling thread checks every 20 ms for a stop request and calls `watch`. Members share `stop_`,
 * their own `finished_` flag and their own slot in a failure vector, so none of them takes a lock.
 * `cpuSeconds` reads only threads held in `threads_`, which `run` empties on return, so it has
 * something to read only during `run`.
 */
#include "reduction/ThreadTeam.h"

#include <pthread.h>

#include <chrono>
#include <ctime>
#include <exception>

#include "core/Progress.h"

namespace galopex {

ThreadTeam::ThreadTeam(int size, StartThread start)
    : start_(start), finished_(static_cast<size_t>(size)) {}

int ThreadTeam::run(const std::function<void(int)>& work, Progress& progress,
                    const std::function<void()>& watch) {
    // One slot per member. The threads capture these locals by reference, so they must outlive
    // every thread, which the join below ensures.
    std::vector<std::exception_ptr> failures(finished_.size());
    std::atomic<int> running{0};
    // Room for every thread first: a growing vector could fail with a thread already started.
    threads_.reserve(finished_.size());
    int started = 0;
    for (; started < size(); ++started) {
        const int t = started;
        // Counted before the start so a member that ends at once cannot take the count below zero.
        // A refusal takes it back at once.
        ++running;
        std::thread member = startIfGiven(start_, [&, t] {
            const size_t at = static_cast<size_t>(t);
            try {
                work(t);
            } catch (...) {
                failures[at] = std::current_exception();
                stop_ = true;
            }
            finished_[at] = true;
            --running;
        });
        if (!member.joinable()) {
            --running;
            break;
        }
        threads_.push_back(std::move(member));
    }
    // Members that never started report finished, so a caller waiting on `finished()` is not held
    // up by them.
    for (int t = started; t < size(); ++t) finished_[static_cast<size_t>(t)] = true;
    if (started == 0) return 0;
    // Reaches zero once every started member has passed its decrement. The threads may still be
    // exiting, and the join waits for them.
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (progress.stopRequested()) stop_ = true;
        watch();
    }
    watch();  // the end as the members left it, however soon they finished
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    // Only the lowest-numbered member's failure is rethrown.
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    return started;
}

double ThreadTeam::cpuSeconds(int member) {
    // `threads_` holds started threads in member order.
    if (static_cast<size_t>(member) >= threads_.size()) return 0;  // never started
    clockid_t id{};
    timespec t{};
    if (pthread_getcpuclockid(threads_[static_cast<size_t>(member)].native_handle(), &id) != 0 ||
        clock_gettime(id, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace galopex
