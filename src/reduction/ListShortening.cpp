#include "reduction/ListShortening.h"

#include <algorithm>
#include <limits>

#include "core/Progress.h"
#include "reduction/CodeConstruction.h"
#include "reduction/CoverLedger.h"
#include "reduction/CoverSearch.h"
#include "reduction/ShorteningGoal.h"

namespace galopex {

ListShortening::ListShortening(const ShorteningTables& tables, const ReductionSettings& settings)
    : tables_(tables), settings_(settings) {}

std::vector<uint32_t> ListShortening::conditionedAddresses() const {
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(tables_.conditionedCount));
    for (int32_t r = 1; r <= tables_.conditionedCount; ++r)
        out.push_back(static_cast<uint32_t>(tables_.shape.address(tables_.conditionedBets.row(r))));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void ListShortening::write(const std::vector<uint32_t>& list, BetList& finalBets) const {
    const DevelopmentShape& shape = tables_.shape;
    finalBets.allocate(static_cast<int64_t>(list.size()));
    for (size_t k = 0; k < list.size(); ++k) {
        shape.decode(list[k], finalBets.row(static_cast<int64_t>(k) + 1));
    }
}

ShorteningOutcome ListShortening::run(BetList& finalBets, int32_t count, Progress& progress,
                                      const ShorteningLimits& limits) {
    ShorteningOutcome outcome;
    outcome.count = count;
    outcome.startCount = count;
    // With radius 0 the cycles already take the fewest bets; with no list there is no start.
    if (settings_.radius < 1 || count < 1 || tables_.conditionedCount < 1) return outcome;

    const ShorteningGoal goal = ShorteningGoal::of(settings_, tables_.conditionedCount, count);
    std::vector<uint32_t> start;
    for (int32_t r = 1; r <= count; ++r)
        start.push_back(static_cast<uint32_t>(tables_.shape.address(finalBets.row(r))));
    const Neighbourhood near(tables_.shape, settings_.radius);
    CoverLedger ledger(near, tables_.passFlags, conditionedAddresses());
    // A cover count can only pass its limit in a list of more bets than that limit; the
    // search never lists more than the start or the columns budget (repairs check as they go).
    const bool budgeted = goal.budget < std::numeric_limits<int32_t>::max();
    if (!ledger.canHold(budgeted ? std::max(count, goal.budget) : count)) return outcome;

    // What the list covers as it stands: the reference the result must beat.
    for (uint32_t a : start)
        if (ledger.conditioned(a) && !ledger.listed(a)) ledger.add(a, 0);
    const int64_t startCovered = ledger.covered();
    outcome.covered = startCovered;

    CoverSearch search(ledger, goal, limits.seed);
    search.load(start);
    if (limits.constructions) {
        CodeConstruction construction(tables_.shape, settings_.radius);
        const std::vector<uint32_t> built = construction.build(progress);
        if (!built.empty() && ledger.canHold(static_cast<int64_t>(built.size()))) {
            search.load(built);
            outcome.constructionCount = ledger.size();
        }
    }
    search.resumeFromBest();
    search.run(progress, limits.maxSteps);
    outcome.steps = search.steps();
    if (!goal.better(search.bestSize(), search.bestCovered(), count, startCovered)) return outcome;
    write(search.best(), finalBets);
    outcome.count = search.bestSize();
    outcome.covered = search.bestCovered();
    outcome.improved = true;
    progress.setBestCount(outcome.count);
    return outcome;
}

}  // namespace galopex
