#include "reduction/ListShortening.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Progress.h"
#include "reduction/CodeConstruction.h"
#include "reduction/ConditionedBalls.h"
#include "reduction/CoverBound.h"
#include "reduction/CoverLedger.h"
#include "reduction/CoverSearch.h"
#include "reduction/ExactCover.h"
#include "reduction/HorseSymmetry.h"
#include "reduction/OrbitTeam.h"
#include "reduction/PreparationBar.h"
#include "reduction/SearchClock.h"
#include "reduction/SearchTeam.h"
#include "reduction/ShorteningGoal.h"

namespace galopex {

namespace {

// Ball visits given to proving the lower bound: a second or two, whatever the search budget.
constexpr double kBoundVisits = 3e8;
// Branchings given to finding the shortest list outright on a small set: well under a second.
constexpr int64_t kExactNodes = 300000;
// Bytes the searches of a team may hold together.
constexpr double kTeamMemory = 1.5e9;
// Searches by orbits: the renamings tried, the share of each search's time they take
// together, their steps when only the search's steps are limited (a share of them) or nothing
// is, and the largest sets they are tried on.
constexpr size_t kSymmetries = 12;
constexpr double kOrbitShare = 0.25;
constexpr int64_t kOrbitSteps = 1000000;
constexpr int32_t kOrbitMostBets = 200000;
constexpr size_t kOrbitMostEntries = size_t{1} << 25;

}  // namespace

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

int ListShortening::teamSize(int threads, const Neighbourhood& near) const {
    // Each search keeps two words per cell and a few per conditioned bet: on a huge
    // development fewer searches share the memory a single one would never miss.
    const double perSearch = 8.0 * static_cast<double>(near.cells()) +
                             24.0 * static_cast<double>(tables_.conditionedCount);
    const int fits = static_cast<int>(std::max(1.0, kTeamMemory / perSearch));
    return std::clamp(threads, 1, fits);
}

bool ListShortening::constructionsPay() const {
    const DevelopmentShape& shape = tables_.shape;
    if (tables_.conditionedCount < shape.total()) return false;
    int width = 0;
    for (int p = 1; p <= kPositions; ++p) {
        if (shape.n(p) < 2) continue;
        if (width != 0 && shape.n(p) != width) return false;
        width = shape.n(p);
    }
    return true;
}

OrbitTeam::Result ListShortening::orbitList(const Neighbourhood& near,
                                            std::span<const uint32_t> elements,
                                            const ShorteningLimits& limits,
                                            Progress& progress) const {
    OrbitJob job{
        tables_.shape, near, elements,
        SymmetryFinder(tables_.shape, tables_.passFlags, elements).candidates(kSymmetries)};
    if (job.symmetries.empty()) return {};
    // Half of each thread's share goes to trying its symmetries, half to the one whose list
    // came out shortest: the symmetry matters far more than the steps.
    job.seconds = limits.cpuSeconds * kOrbitShare / 2;
    job.steps =
        limits.maxSteps > 0
            ? std::max<int64_t>(1000, static_cast<int64_t>(static_cast<double>(limits.maxSteps) *
                                                           kOrbitShare / 2))
            : (limits.cpuSeconds > 0 ? std::numeric_limits<int64_t>::max() : kOrbitSteps);
    job.seed = limits.seed;
    job.mostEntries = kOrbitMostEntries;
    // Each thread holds two searches at once, each at most a cover entry for every bet near
    // every conditioned bet.
    const double entries =
        std::min(static_cast<double>(kOrbitMostEntries),
                 static_cast<double>(elements.size()) * static_cast<double>(near.size()));
    const double perThread = 2 * (4 * entries + 64 * static_cast<double>(elements.size()));
    const int fits = static_cast<int>(std::max(1.0, kTeamMemory / perThread));
    return OrbitTeam(job).run(std::clamp(limits.threads, 1, fits), kOrbitShare, progress);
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
    const std::vector<uint32_t> elements = conditionedAddresses();
    int64_t startCovered = 0;
    {
        CoverLedger ledger(near, tables_.passFlags, elements);
        // A cover count can only pass its limit in a list of more bets than that limit; the
        // search never lists more than the start or the columns budget.
        const bool budgeted = goal.budget < std::numeric_limits<int32_t>::max();
        if (!ledger.canHold(budgeted ? std::max(count, goal.budget) : count)) return outcome;
        // What the list covers as it stands: the reference the result must beat.
        for (uint32_t a : start)
            if (ledger.conditioned(a) && !ledger.listed(a)) ledger.add(a, 0);
        startCovered = ledger.covered();
    }
    outcome.covered = startCovered;

    PreparationBar preparation(progress, limits.cpuSeconds, limits.maxSteps > 0);
    CoverBound bound(near, elements);
    bound.improve(bound.roundsFor(kBoundVisits), count, preparation);
    // On a small set the shortest full cover may be found outright, and then it is the bound.
    int32_t fullCover = bound.atLeast(static_cast<int64_t>(elements.size()));
    std::vector<uint32_t> exactList;
    if (elements.size() <= ExactCover::kMostBets) {
        std::optional<ExactCover::Proof> proof =
            ExactCover(near, elements).solve(count, kExactNodes, preparation);
        if (proof) {
            fullCover = std::max(fullCover, proof->fewest);
            exactList = std::move(proof->list);
        }
    }
    const bool full = goal.need >= static_cast<int64_t>(elements.size());
    // A list has at least one bet, even when the percentage asks for nothing.
    const int32_t floor = std::max(1, full ? fullCover : bound.atLeast(goal.need));
    progress.setLowerBound(floor);

    const ConditionedBalls balls(near, tables_.passFlags, elements);
    SearchJob job{
        near,  tables_.passFlags, elements, goal, {start}, limits.maxSteps, limits.cpuSeconds,
        floor, limits.seed,       &balls};
    if (!exactList.empty()) job.starts.push_back(std::move(exactList));
    if (limits.constructions && constructionsPay()) {
        std::vector<uint32_t> built =
            CodeConstruction(tables_.shape, settings_.radius).build(preparation);
        const int64_t size = static_cast<int64_t>(built.size());
        if (size > 0 && (size <= CoverLedger::kMaxCount || near.size() <= CoverLedger::kMaxCount)) {
            outcome.constructionCount = static_cast<int32_t>(built.size());
            job.starts.push_back(std::move(built));
        }
    }
    BarSpan searches(progress, preparation.searchesFrom());
    // Where the codes apply they already give lists of this kind, and shorter.
    if (full && !settings_.byColumns && tables_.conditionedCount > 1 &&
        tables_.conditionedCount <= kOrbitMostBets && !constructionsPay()) {
        const double phaseStart = threadCpuSeconds();
        OrbitTeam::Result orbits = orbitList(near, elements, limits, searches);
        if (!orbits.bets.empty()) {
            outcome.orbitCount = static_cast<int32_t>(orbits.bets.size());
            if (outcome.orbitCount < count) searches.setBestCount(outcome.orbitCount);
            job.starts.push_back(std::move(orbits.bets));
        }
        // The orbit searches are part of each search's budget. With one thread they ran on this
        // one, and their time is counted once.
        const double spent = std::max(threadCpuSeconds() - phaseStart, orbits.cpuSeconds);
        if (limits.cpuSeconds > 0) {
            job.cpuSeconds = std::max(0.1 * limits.cpuSeconds, limits.cpuSeconds - spent);
            // The bar goes on from where the orbit step left it.
            job.barFrom = std::clamp(static_cast<int>(spent * 100 / limits.cpuSeconds), 0, 90);
        }
        // Bounded by steps, the step took its share of them.
        if (limits.maxSteps > 0)
            job.barFrom = std::max(job.barFrom, static_cast<int>(kOrbitShare * 100));
    }
    const SearchResult found = SearchTeam(job).run(teamSize(limits.threads, near), searches);
    outcome.steps = found.steps;
    const int32_t size = static_cast<int32_t>(found.best.size());
    if (goal.better(size, found.covered, count, startCovered)) {
        write(found.best, finalBets);
        outcome.count = size;
        outcome.covered = found.covered;
        outcome.improved = true;
    }
    // In "Nº Columnas" mode the list may cover less than everything: the bound is then for
    // what it covers.
    if (!settings_.byColumns)
        outcome.lowerBound = floor;
    else if (outcome.covered >= static_cast<int64_t>(elements.size()))
        outcome.lowerBound = std::max(1, fullCover);
    else
        outcome.lowerBound = std::max(1, bound.atLeast(outcome.covered));
    progress.setLowerBound(outcome.lowerBound);
    progress.setBestCount(outcome.count);
    return outcome;
}

}  // namespace galopex
