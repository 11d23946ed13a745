#include "reduction/SearchClock.h"

#include <ctime>

#include "core/BarSpan.h"

namespace galopex {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

SearchClock::SearchClock(const std::atomic<bool>& teamStop, double cpuSeconds, Progress* run,
                         int barFrom)
    : teamStop_(teamStop),
      run_(run),
      start_(threadCpuSeconds()),
      budget_(cpuSeconds),
      barFrom_(barFrom) {}

bool SearchClock::stopRequested() {
    if (Progress::stopRequested()) return true;
    if (teamStop_.load(std::memory_order_relaxed) || (run_ && run_->stopRequested())) {
        requestStop();
        return true;
    }
    // Reading the thread's clock costs a system call: once every few looks is enough.
    if (budget_ > 0 && looks_++ % 16 == 0) {
        const double spent = threadCpuSeconds() - start_;
        spend(static_cast<int>(spent * 100.0 / budget_));
        if (spent >= budget_) {
            requestStop();
            return true;
        }
    }
    return false;
}

void SearchClock::setPercent(int percent) {
    Progress::setPercent(percent);
    spend(percent);
}

void SearchClock::spend(int percent) {
    if (percent <= spentPercent()) return;
    spentPercent_.store(percent, std::memory_order_relaxed);
    if (run_) run_->setPercent(BarSpan::barAt(barFrom_, percent));
}

void SearchClock::setBestCount(int32_t count) {
    Progress::setBestCount(count);
    if (run_) run_->setBestCount(count);
}

}  // namespace galopex
