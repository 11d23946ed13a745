#pragma once

#include <ctime>

namespace galopex {

// Processor seconds of a clock: CLOCK_PROCESS_CPUTIME_ID for every thread of the program (work
// on a worker thread counts), CLOCK_THREAD_CPUTIME_ID for the calling thread only. On a machine
// shared with other work, wall time says little.
inline double cpuSecondsOf(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace galopex
