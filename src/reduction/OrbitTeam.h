#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/ThreadStart.h"
#include "reduction/DevelopmentShape.h"
#include "reduction/HorseSymmetry.h"
#include "reduction/Neighbourhood.h"
#include "reduction/OrbitCover.h"

namespace galopex {

class Progress;

// What the searches by orbits are given.
struct OrbitJob {
    const DevelopmentShape& shape;
    const Neighbourhood& near;
    std::span<const uint32_t> elements;  // addresses of the conditioned bets, ascending
    std::vector<HorseSymmetry> symmetries;
    // Each thread's processor seconds (0 = no time limit) and steps for trying its symmetries
    // together, and again for going on with the one whose list came out shortest.
    double seconds = 0;
    int64_t steps = 0;
    uint64_t seed = 0;
    size_t mostEntries = 0;  // symmetries whose search would hold more cover entries are skipped
    StartThread startThread = &galopex::startThread;
};

// The symmetries dealt out to threads in turn, symmetry i searched with seed + i: each thread
// tries its own, then goes on with the one whose list came out shortest. The shortest list of
// all wins, ties to the lowest symmetry, so the result depends on the steps and the number of
// threads, not on which thread finished first. Alone, it searches on the calling thread and
// looks at the run's stop request at every step; with others, the calling thread passes the
// stop request on. Either way the run's bar moves through `share` of it, and the shortest list
// found so far is shown as the run's best once it is shorter than the one shown. Threads the
// system refuses are done without, down to the calling thread alone.
class OrbitTeam {
  public:
    explicit OrbitTeam(const OrbitJob& job) : job_(job) {}

    struct Result {
        std::vector<uint32_t> bets;  // addresses of the best list's bets; empty when none
        double cpuSeconds = 0;       // the most processor seconds one of the threads used
    };
    Result run(int threads, double share, Progress& progress);

  private:
    struct Found {
        int64_t total = 0;  // bets, 0 = none
        size_t symmetry = 0;
        std::vector<uint32_t> bets;
        double cpuSeconds = 0;
    };
    // A member's stop and bar (OrbitTeam.cpp).
    class MemberClock;
    Found searchShare(int member, int threads, MemberClock& clock) const;
    // Runs one member per entry of `found` on threads of their own; returns how many started
    // (the symmetries of those that did not are not searched).
    int together(std::vector<Found>& found, double budget, double share, Progress& progress) const;
    // Runs `steps` steps, starting afresh with another seed whenever a start stalls; each chunk
    // counts on the member's clock.
    void searchOn(OrbitCover& orbits, size_t symmetry, int64_t steps, Progress& clock,
                  MemberClock& member) const;
    // The steps a member may take: its symmetries' share, then as many again for its leader.
    double memberSteps() const { return 2.0 * static_cast<double>(job_.steps); }
    static Result best(const std::vector<Found>& found);

    const OrbitJob& job_;
};

}  // namespace galopex
