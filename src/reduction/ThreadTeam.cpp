#include "reduction/ThreadTeam.h"

#include <pthread.h>

#include <chrono>
#include <ctime>
#include <exception>

#include "core/Progress.h"

namespace galopex {

ThreadTeam::ThreadTeam(int size) : finished_(static_cast<size_t>(size)) {}

void ThreadTeam::run(const std::function<void(int)>& work, Progress& progress,
                     const std::function<void()>& watch) {
    std::vector<std::exception_ptr> failures(finished_.size());
    std::atomic<int> running{size()};
    for (int t = 0; t < size(); ++t)
        threads_.emplace_back([&, t] {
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
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (progress.stopRequested()) stop_ = true;
        watch();
    }
    watch();  // the end as the members left it, however soon they finished
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
}

double ThreadTeam::cpuSeconds(int member) {
    clockid_t id{};
    timespec t{};
    if (pthread_getcpuclockid(threads_[static_cast<size_t>(member)].native_handle(), &id) != 0 ||
        clock_gettime(id, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace galopex
