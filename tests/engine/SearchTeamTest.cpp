#include <gtest/gtest.h>

#include <ctime>
#include <numeric>
#include <vector>

#include "core/PassFlags.h"
#include "core/Progress.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/Neighbourhood.h"
#include "reduction/SearchClock.h"
#include "reduction/SearchTeam.h"
#include "reduction/ShorteningGoal.h"

namespace galopex {
namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The searches of a team get their budget in processor time of their own threads, however long
// the thread that starts them had already worked (the cycles before a shortening may take
// minutes).
TEST(SearchTeam, EachSearchSpendsItsOwnBudgetWhateverTheCallingThreadSpentBefore) {
    const DevelopmentShape shape({0, 3, 3, 3, 3, 3, 3});
    const Neighbourhood near(shape, 1);
    PassFlags passFlags;
    passFlags.assign(static_cast<size_t>(shape.total()) + 1, 0);
    std::vector<uint32_t> elements(static_cast<size_t>(shape.total()));
    std::iota(elements.begin(), elements.end(), 0u);
    ReductionSettings settings;
    settings.radius = 1;
    const int32_t all = static_cast<int32_t>(elements.size());
    SearchJob job{near, passFlags, elements, ShorteningGoal::of(settings, all, all), {elements}};
    job.cpuSeconds = 0.1;

    // Work on this thread first.
    const double busyUntil = threadCpuSeconds() + 1.0;
    volatile uint64_t spin = 0;
    while (threadCpuSeconds() < busyUntil) spin = spin + 1;

    Progress never;
    const double before = processCpuSeconds();
    const SearchResult found = SearchTeam(job).run(2, never);
    const double spent = processCpuSeconds() - before;
    EXPECT_GT(found.steps, 0);
    // Two searches of 0.1 s each, and the books they keep: far from the 2.2 s they would
    // take if each counted the calling thread's 1 s as its own.
    EXPECT_LT(spent, 1.0);
}

}  // namespace
}  // namespace galopex
