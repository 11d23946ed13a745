#include "reduction/OrbitTeam.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <optional>
#include <thread>

#include "core/Progress.h"
#include "reduction/SearchClock.h"

namespace galopex {

namespace {

// Processor seconds a running thread of the team has used.
double cpuSecondsOf(std::thread& thread) {
    clockid_t id{};
    timespec t{};
    if (pthread_getcpuclockid(thread.native_handle(), &id) != 0 || clock_gettime(id, &t) != 0)
        return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A search on the run's own thread looks at the run's stop request at every step, so that a
// stop at a given moment gives the same list, and moves the run's bar through its share.
class PhaseClock : public Progress {
  public:
    PhaseClock(Progress& run, double budget, double share)
        : run_(run), start_(threadCpuSeconds()), budget_(budget), share_(share) {}
    bool stopRequested() override {
        if (run_.stopRequested()) return true;
        if (budget_ > 0 && looks_++ % 16 == 0) {
            const double spent = (threadCpuSeconds() - start_) / budget_;
            run_.setPercent(static_cast<int>(std::min(1.0, spent) * share_ * 100));
        }
        return false;
    }

  private:
    Progress& run_;
    double start_;
    double budget_;
    double share_;
    int64_t looks_ = 0;
};

// Steps looked at between checks for a stalled start.
constexpr int64_t kChunk = 1000;

}  // namespace

void OrbitTeam::searchOn(OrbitCover& orbits, size_t symmetry, int64_t steps,
                         Progress& clock) const {
    // A start that has not shortened its list for this long seldom does again.
    const int64_t stall = std::max<int64_t>(20000, 20 * static_cast<int64_t>(orbits.orbits()));
    const uint64_t count = job_.symmetries.size();
    for (int64_t left = steps; left > 0; left -= kChunk) {
        orbits.run(std::min(left, kChunk), clock);
        if (clock.stopRequested()) return;
        // Seeds no other start of any symmetry uses.
        if (orbits.stalled() >= stall)
            orbits.restart(job_.seed + count * static_cast<uint64_t>(orbits.starts()) + symmetry);
    }
}

OrbitTeam::Found OrbitTeam::searchShare(int member, int threads, Progress& stop) const {
    const size_t count = job_.symmetries.size();
    const size_t first = static_cast<size_t>(member);
    const size_t stride = static_cast<size_t>(threads);
    const size_t mine = first < count ? (count - first + stride - 1) / stride : 0;
    if (mine == 0) return {};
    const double started = threadCpuSeconds();
    const std::atomic<bool> never{false};
    const double seconds = job_.seconds / static_cast<double>(mine);
    const int64_t steps = job_.steps / static_cast<int64_t>(mine);
    std::optional<OrbitCover> leader;
    size_t leaderAt = 0;
    for (size_t i = first; i < count; i += stride) {
        if (stop.stopRequested()) break;
        OrbitCover orbits(job_.shape, job_.near, job_.elements, job_.symmetries[i]);
        if (orbits.orbits() == 0 || orbits.coverEntries() > job_.mostEntries) continue;
        orbits.start(job_.seed + i);
        SearchClock clock(never, seconds, &stop);
        searchOn(orbits, i, steps, clock);
        if (!leader || orbits.bestTotal() < leader->bestTotal()) {
            leader.emplace(std::move(orbits));
            leaderAt = i;
        }
    }
    if (!leader) return {0, 0, {}, threadCpuSeconds() - started};
    SearchClock clock(never, job_.seconds, &stop);
    searchOn(*leader, leaderAt, job_.steps, clock);
    return {leader->bestTotal(), leaderAt, leader->bestBets(), threadCpuSeconds() - started};
}

OrbitTeam::Result OrbitTeam::run(int threads, double share, Progress& progress) {
    // Each thread spends up to twice the job's seconds: trying its symmetries, then going on.
    const double budget = 2 * job_.seconds;
    std::vector<Found> found(static_cast<size_t>(std::max(1, threads)));
    if (threads <= 1) {
        PhaseClock clock(progress, budget, share);
        found.front() = searchShare(0, 1, clock);
        return best(found);
    }
    std::atomic<bool> stop{false};
    std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
    std::vector<std::atomic<bool>> finished(static_cast<size_t>(threads));
    std::atomic<int> running{threads};
    std::vector<std::thread> team;
    for (int t = 0; t < threads; ++t)
        team.emplace_back([&, t] {
            const size_t at = static_cast<size_t>(t);
            try {
                SearchClock clock(stop, 0, nullptr);
                found[at] = searchShare(t, threads, clock);
            } catch (...) {
                failures[at] = std::current_exception();
                stop = true;
            }
            finished[at] = true;
            --running;
        });
    int shown = 0;
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (progress.stopRequested()) stop = true;
        if (budget <= 0) continue;
        // The share of the whole step done: a thread that finished early has done its part.
        double done = 0;
        for (size_t t = 0; t < team.size(); ++t)
            done += finished[t] ? 1.0 : std::min(1.0, cpuSecondsOf(team[t]) / budget);
        const double part = done / static_cast<double>(team.size());
        shown = std::max(shown, static_cast<int>(part * share * 100));
        progress.setPercent(shown);
    }
    for (std::thread& t : team) t.join();
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    return best(found);
}

OrbitTeam::Result OrbitTeam::best(const std::vector<Found>& found) {
    Result result;
    const Found* best = nullptr;
    for (const Found& f : found) {
        result.cpuSeconds = std::max(result.cpuSeconds, f.cpuSeconds);
        if (f.total > 0 && (best == nullptr || f.total < best->total ||
                            (f.total == best->total && f.symmetry < best->symmetry)))
            best = &f;
    }
    if (best != nullptr) result.bets = best->bets;
    return result;
}

}  // namespace galopex
