#include "reduction/OrbitTeam.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "core/Progress.h"
#include "reduction/SearchClock.h"
#include "reduction/ThreadTeam.h"

namespace galopex {

namespace {

// Shows a list's length as the run's best when it is shorter than the one shown.
void showShorter(Progress& run, int32_t count) {
    if (count > 0 && (run.bestCount() == 0 || count < run.bestCount())) run.setBestCount(count);
}

// Steps looked at between checks for a stalled start.
constexpr int64_t kChunk = 1000;

}  // namespace

// What one thread's searches look at: the team's stop and, for a search alone on the run's own
// thread, the run's stop request at every step, so that a stop at a given moment gives the same
// list. Alone it also moves the run's bar through its share and shows its shortest list. The
// share done is of its time or of its steps (all its symmetries' and its leader's), whichever
// is further on; the clocks of its symmetries report only to stop and to keep the best.
class OrbitTeam::MemberClock : public Progress {
  public:
    MemberClock(const std::atomic<bool>& teamStop, Progress* run, double budget, double share,
                double steps)
        : teamStop_(teamStop),
          run_(run),
          start_(threadCpuSeconds()),
          budget_(budget),
          share_(share),
          steps_(steps) {}
    bool stopRequested() override {
        if (teamStop_.load(std::memory_order_relaxed) || (run_ && run_->stopRequested()))
            return true;
        if (run_ && budget_ > 0 && looks_++ % 16 == 0)
            show(std::min(1.0, (threadCpuSeconds() - start_) / budget_));
        return false;
    }
    void addSteps(int64_t more) {
        done_ += more;
        const double done = std::min(1.0, static_cast<double>(done_) / steps_);
        stepsPercent_.store(static_cast<int>(done * 100), std::memory_order_relaxed);
        if (run_) show(done);
    }
    // Share of its steps done, 0 .. 100, read by the team's watch.
    int stepsPercent() const { return stepsPercent_.load(std::memory_order_relaxed); }
    // Keeps the shortest list of all its searches.
    void setBestCount(int32_t count) override {
        if (bestCount() != 0 && count >= bestCount()) return;
        Progress::setBestCount(count);
        if (run_) showShorter(*run_, count);
    }

  private:
    void show(double done) {
        const int at = static_cast<int>(done * share_ * 100);
        if (at <= shown_) return;
        shown_ = at;
        run_->setPercent(at);
    }

    const std::atomic<bool>& teamStop_;
    Progress* run_;
    double start_;
    double budget_;
    double share_;
    double steps_;
    int64_t looks_ = 0;
    int64_t done_ = 0;
    std::atomic<int> stepsPercent_{0};
    int shown_ = 0;
};

void OrbitTeam::searchOn(OrbitCover& orbits, size_t symmetry, int64_t steps, Progress& clock,
                         MemberClock& member) const {
    // A start that has not shortened its list for this long seldom does again.
    const int64_t stall = std::max<int64_t>(20000, 20 * static_cast<int64_t>(orbits.orbits()));
    const uint64_t count = job_.symmetries.size();
    for (int64_t left = steps; left > 0; left -= kChunk) {
        orbits.run(std::min(left, kChunk), clock);
        member.addSteps(std::min(left, kChunk));
        clock.setBestCount(static_cast<int32_t>(orbits.bestTotal()));
        if (clock.stopRequested()) return;
        // Seeds no other start of any symmetry uses.
        if (orbits.stalled() >= stall)
            orbits.restart(job_.seed + count * static_cast<uint64_t>(orbits.starts()) + symmetry);
    }
}

OrbitTeam::Found OrbitTeam::searchShare(int member, int threads, MemberClock& stop) const {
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
        searchOn(orbits, i, steps, clock, stop);
        if (!leader || orbits.bestTotal() < leader->bestTotal()) {
            leader.emplace(std::move(orbits));
            leaderAt = i;
        }
    }
    if (!leader) return {0, 0, {}, threadCpuSeconds() - started};
    SearchClock clock(never, job_.seconds, &stop);
    searchOn(*leader, leaderAt, job_.steps, clock, stop);
    return {leader->bestTotal(), leaderAt, leader->bestBets(), threadCpuSeconds() - started};
}

OrbitTeam::Result OrbitTeam::run(int threads, double share, Progress& progress) {
    // Each thread spends up to twice the job's seconds: trying its symmetries, then going on.
    const double budget = 2 * job_.seconds;
    if (threads > 1) {
        std::vector<Found> found(static_cast<size_t>(threads));
        // Not one thread to be had: the search runs on the calling thread after all.
        if (together(found, budget, share, progress) > 0) return best(found);
    }
    std::vector<Found> found(1);
    const std::atomic<bool> never{false};
    MemberClock clock(never, &progress, budget, share, memberSteps());
    found.front() = searchShare(0, 1, clock);
    return best(found);
}

int OrbitTeam::together(std::vector<Found>& found, double budget, double share,
                        Progress& progress) const {
    const int threads = static_cast<int>(found.size());
    ThreadTeam team(threads, job_.startThread);
    std::vector<std::unique_ptr<MemberClock>> clocks;
    for (int t = 0; t < threads; ++t)
        clocks.push_back(std::make_unique<MemberClock>(team.stop(), nullptr, 0, 0, memberSteps()));
    const auto work = [&](int t) {
        found[static_cast<size_t>(t)] = searchShare(t, threads, *clocks[static_cast<size_t>(t)]);
    };
    int shown = 0;
    const auto watch = [&] {
        for (const auto& c : clocks) showShorter(progress, c->bestCount());
        // The share of the whole step done, by time or by steps: a thread that finished early
        // has done its part.
        double done = 0;
        for (int t = 0; t < threads; ++t) {
            const double byTime = budget > 0 ? std::min(1.0, team.cpuSeconds(t) / budget) : 0;
            const double bySteps = clocks[static_cast<size_t>(t)]->stepsPercent() / 100.0;
            done += team.finished(t) ? 1.0 : std::max(byTime, bySteps);
        }
        shown = std::max(shown, static_cast<int>(done / threads * share * 100));
        progress.setPercent(shown);
    };
    return team.run(work, progress, watch);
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
