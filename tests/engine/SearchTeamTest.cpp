#include <gtest/gtest.h>

#include <ctime>
#include <numeric>
#include <vector>

#include "RationedThreads.h"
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
// Every bet of 3^6 at radius 1, to be covered starting from all of them.
struct FullCube {
    const DevelopmentShape shape{{0, 3, 3, 3, 3, 3, 3}};
    const Neighbourhood near{shape, 1};
    PassFlags passFlags;
    std::vector<uint32_t> elements;
    FullCube() : elements(static_cast<size_t>(shape.total())) {
        passFlags.assign(static_cast<size_t>(shape.total()) + 1, 0);
        std::iota(elements.begin(), elements.end(), 0u);
    }
    SearchJob job() const {
        ReductionSettings settings;
        settings.radius = 1;
        const int32_t all = static_cast<int32_t>(elements.size());
        return {near, passFlags, elements, ShorteningGoal::of(settings, all, all), {elements}};
    }
};

TEST(SearchTeam, EachSearchSpendsItsOwnBudgetWhateverTheCallingThreadSpentBefore) {
    const FullCube cube;
    SearchJob job = cube.job();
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

// With fewer threads than asked for, the team searches with those it has; with none, on the
// calling thread: the same steps and seed give the list a team of that size gives.
TEST(SearchTeam, SearchesWithTheThreadsTheSystemGives) {
    const FullCube cube;
    SearchJob job = cube.job();
    job.maxSteps = 20000;
    Progress never;
    const SearchResult alone = SearchTeam(job).run(1, never);
    const SearchResult pair = SearchTeam(job).run(2, never);
    job.startThread = &rationedThread;
    for (int given : {0, 1, 2}) {
        SCOPED_TRACE(given);
        threadsLeft = given;
        const SearchResult found = SearchTeam(job).run(3, never);
        EXPECT_EQ(found.best, given == 2 ? pair.best : alone.best);
        EXPECT_EQ(found.steps, 20000);
    }
}

}  // namespace
}  // namespace galopex
