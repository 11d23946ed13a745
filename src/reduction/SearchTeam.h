#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/PassFlags.h"
#include "core/ThreadStart.h"
#include "reduction/ConditionedBalls.h"
#include "reduction/Neighbourhood.h"
#include "reduction/ShorteningGoal.h"

namespace galopex {

class Progress;

// What every search of a team gets.
struct SearchJob {
    const Neighbourhood& near;
    const PassFlags& passFlags;             // by ordinal
    const std::vector<uint32_t>& elements;  // addresses of the conditioned bets
    ShorteningGoal goal;
    std::vector<std::vector<uint32_t>> starts;  // lists to start from, the better one wins
    int64_t maxSteps = 0;                       // per search; 0 = no step limit
    double cpuSeconds = 0;                      // per search; 0 = no time limit
    int32_t floor = 0;                          // no list can be shorter: stop on reaching it
    uint64_t seed = 0;
    const ConditionedBalls* balls = nullptr;  // shared by the searches when given
    int barFrom = 0;  // where the run's bar stands when the searches start, 0 .. 100
    StartThread startThread = &galopex::startThread;
};

struct SearchResult {
    std::vector<uint32_t> best;
    int64_t covered = -1;
    int64_t steps = 0;
};

// Independent searches from the same start with different seeds, one per thread; the best list
// wins, ties to the lowest seed, so the result depends on the steps each search made and not
// on which finished first. A team of one searches on the calling thread and looks at the run's
// stop request at every step; a larger team is stopped by it through the calling thread, which
// passes on the progress meanwhile. A larger team that gets no thread at all searches as a team
// of one; one that gets fewer than it asked for goes on with those.
class SearchTeam {
  public:
    explicit SearchTeam(const SearchJob& job) : job_(job) {}

    SearchResult run(int threads, Progress& progress);

  private:
    SearchResult searchOne(int member, Progress& clock) const;
    // The results of the members whose threads started; empty when none did.
    std::vector<SearchResult> together(int threads, Progress& progress) const;
    const SearchResult& winner(const std::vector<SearchResult>& results) const;

    const SearchJob& job_;
};

}  // namespace galopex
