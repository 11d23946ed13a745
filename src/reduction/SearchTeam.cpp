#include "reduction/SearchTeam.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/BarSpan.h"
#include "core/Progress.h"
#include "reduction/CoverLedger.h"
#include "reduction/CoverSearch.h"
#include "reduction/SearchClock.h"
#include "reduction/ThreadTeam.h"

namespace galopex {

SearchResult SearchTeam::searchOne(int member, Progress& clock) const {
    CoverLedger ledger(job_.near, job_.passFlags, job_.elements, job_.balls);
    CoverSearch search(ledger, job_.goal,
                       job_.seed + static_cast<uint64_t>(member) * 0x9E3779B97F4A7C15ULL);
    search.holdNewBets(CoverSearch::kListHold);
    for (const std::vector<uint32_t>& start : job_.starts) search.load(start);
    search.resumeFromBest();
    search.run(clock, job_.maxSteps, job_.floor);
    return {search.best(), search.bestCovered(), search.steps()};
}

const SearchResult& SearchTeam::winner(const std::vector<SearchResult>& results) const {
    const SearchResult* best = &results.front();
    for (const SearchResult& r : results)
        if (job_.goal.better(static_cast<int32_t>(r.best.size()), r.covered,
                             static_cast<int32_t>(best->best.size()), best->covered))
            best = &r;
    return *best;
}

SearchResult SearchTeam::run(int threads, Progress& progress) {
    if (threads > 1) {
        const std::vector<SearchResult> results = together(threads, progress);
        // Not one thread to be had: the search runs on the calling thread after all.
        if (!results.empty()) return winner(results);
    }
    const std::atomic<bool> never{false};
    SearchClock clock(never, job_.cpuSeconds, &progress, job_.barFrom);
    return searchOne(0, clock);
}

std::vector<SearchResult> SearchTeam::together(int threads, Progress& progress) const {
    ThreadTeam team(threads, job_.startThread);
    std::vector<std::unique_ptr<SearchClock>> clocks;
    for (int t = 0; t < threads; ++t)
        clocks.push_back(std::make_unique<SearchClock>(team.stop(), job_.cpuSeconds, nullptr));
    std::vector<SearchResult> results(static_cast<size_t>(threads));
    const auto work = [&](int t) {
        SearchClock& clock = *clocks[static_cast<size_t>(t)];
        clock.startHere();
        results[static_cast<size_t>(t)] = searchOne(t, clock);
    };
    const auto watch = [&] {
        int spent = 0;
        int32_t shortest = 0;
        for (const auto& c : clocks) {
            spent = std::max(spent, c->spentPercent());
            if (c->bestCount() > 0 && (shortest == 0 || c->bestCount() < shortest))
                shortest = c->bestCount();
        }
        progress.setPercent(BarSpan::barAt(job_.barFrom, spent));
        if (shortest > 0) progress.setBestCount(shortest);
    };
    results.resize(static_cast<size_t>(team.run(work, progress, watch)));
    return results;
}

}  // namespace galopex
