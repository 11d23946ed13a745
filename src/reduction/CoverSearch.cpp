#include "reduction/CoverSearch.h"

#include <algorithm>

#include "core/Progress.h"

namespace galopex {

CoverSearch::CoverSearch(CoverLedger& ledger, const ShorteningGoal& goal, uint64_t seed)
    : ledger_(ledger), goal_(goal) {
    random_.seed(seed);
}

void CoverSearch::load(const std::vector<uint32_t>& list) {
    ledger_.clear();
    for (uint32_t a : list)
        if (ledger_.conditioned(a) && !ledger_.listed(a)) ledger_.add(a, steps_);
    repair();
    prune();
    tabu_ = -1;
    record(nullptr);
}

void CoverSearch::resumeFromBest() {
    ledger_.clear();
    for (uint32_t a : best_) ledger_.add(a, steps_);
    tabu_ = -1;
}

void CoverSearch::repair() {
    while (!goal_.meets(ledger_.covered()) && ledger_.size() < goal_.budget &&
           ledger_.canHold(ledger_.size() + 1)) {
        const int64_t e = ledger_.drawUncovered(random_);
        if (e < 0) return;
        const int64_t c = bestAround(static_cast<uint32_t>(e), -1);
        if (c < 0) return;
        ledger_.add(static_cast<uint32_t>(c), steps_);
    }
}

void CoverSearch::prune() {
    // Weights are all 1 right after a load, so a loss is the number of bets only that bet
    // covers.
    while (goal_.meets(ledger_.covered()) && ledger_.size() > 1) {
        const int32_t slot = cheapestSlot(-1);
        if (!goal_.meets(ledger_.covered() - ledger_.loss(slot))) return;
        ledger_.remove(ledger_.addresses()[static_cast<size_t>(slot)]);
    }
}

void CoverSearch::run(Progress& progress, int64_t maxSteps) {
    record(&progress);
    while (maxSteps == 0 || steps_ < maxSteps) {
        if (progress.stopRequested()) return;
        ++steps_;
        if (goal_.meets(ledger_.covered())) {
            record(&progress);
            if (ledger_.size() <= 1) return;
            ledger_.remove(ledger_.addresses()[static_cast<size_t>(cheapestSlot(-1))]);
            continue;
        }
        swap();
        record(&progress);
    }
}

void CoverSearch::swap() {
    if (ledger_.size() == 0) {
        repair();
        return;
    }
    const uint32_t out = ledger_.addresses()[static_cast<size_t>(cheapestSlot(tabu_))];
    ledger_.remove(out);
    const int64_t e = ledger_.drawUncovered(random_);
    if (e < 0) return;
    int64_t in = bestAround(static_cast<uint32_t>(e), out);
    if (in < 0) in = out;
    ledger_.add(static_cast<uint32_t>(in), steps_);
    tabu_ = in;
    ledger_.raiseUncoveredWeights();
}

int32_t CoverSearch::cheapestSlot(int64_t keep) const {
    int32_t chosen = -1;
    for (int32_t s = 0; s < ledger_.size(); ++s) {
        if (ledger_.addresses()[static_cast<size_t>(s)] == keep && ledger_.size() > 1) continue;
        if (chosen < 0 || ledger_.loss(s) < ledger_.loss(chosen) ||
            (ledger_.loss(s) == ledger_.loss(chosen) && ledger_.since(s) < ledger_.since(chosen)))
            chosen = s;
    }
    return chosen;
}

int64_t CoverSearch::bestAround(uint32_t centre, int64_t avoid) {
    int64_t chosen = -1;
    int64_t bestGain = -1;
    int64_t ties = 0;
    ledger_.walkBall(centre, [&](uint32_t c) {
        if (!ledger_.conditioned(c) || ledger_.listed(c) || c == avoid) return;
        const int64_t g = ledger_.gain(c);
        if (g > bestGain) {
            bestGain = g;
            chosen = c;
            ties = 1;
        } else if (g == bestGain && random_.next() % static_cast<uint64_t>(++ties) == 0) {
            chosen = c;
        }
    });
    if (chosen < 0 && avoid >= 0 && ledger_.conditioned(static_cast<uint32_t>(avoid)) &&
        !ledger_.listed(static_cast<uint32_t>(avoid)))
        chosen = avoid;
    return chosen;
}

bool CoverSearch::record(Progress* progress) {
    if (bestCovered_ >= 0 &&
        !goal_.better(ledger_.size(), ledger_.covered(), bestSize(), bestCovered_))
        return false;
    best_ = ledger_.addresses();
    bestCovered_ = ledger_.covered();
    if (progress) progress->setBestCount(bestSize());
    return true;
}

}  // namespace galopex
