#include "reduction/SearchTeam.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "core/Progress.h"
#include "reduction/CoverLedger.h"
#include "reduction/CoverSearch.h"
#include "reduction/SearchClock.h"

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
    std::atomic<bool> stop{false};
    if (threads <= 1) {
        SearchClock clock(stop, job_.cpuSeconds, &progress, job_.barFrom);
        return searchOne(0, clock);
    }
    std::vector<std::unique_ptr<SearchClock>> clocks;
    for (int t = 0; t < threads; ++t)
        clocks.push_back(std::make_unique<SearchClock>(stop, job_.cpuSeconds, nullptr));
    std::vector<SearchResult> results(static_cast<size_t>(threads));
    std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
    std::atomic<int> running{threads};
    std::vector<std::thread> team;
    for (int t = 0; t < threads; ++t)
        team.emplace_back([&, t] {
            clocks[static_cast<size_t>(t)]->startHere();
            try {
                results[static_cast<size_t>(t)] = searchOne(t, *clocks[static_cast<size_t>(t)]);
            } catch (...) {
                failures[static_cast<size_t>(t)] = std::current_exception();
                stop = true;
            }
            --running;
        });
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (progress.stopRequested()) stop = true;
        int spent = 0;
        int32_t shortest = 0;
        for (const auto& c : clocks) {
            spent = std::max(spent, c->spentPercent());
            if (c->bestCount() > 0 && (shortest == 0 || c->bestCount() < shortest))
                shortest = c->bestCount();
        }
        progress.setPercent(SearchClock::barAt(job_.barFrom, std::min(spent, 100)));
        if (shortest > 0) progress.setBestCount(shortest);
    }
    for (std::thread& t : team) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    return winner(results);
}

}  // namespace galopex
