#include "odds/BudgetOptimizer.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "core/Progress.h"
#include "odds/ResultChance.h"

namespace galopex {

namespace {

constexpr int32_t kLooksBetweenChecks = 1024;
// A change must add at least this much chance: sums of the same cells in another order differ
// by rounding, which must never pass for an improvement.
constexpr double kGainless = 1e-13;

Horses horsesOf(const uint8_t* bet) {
    Horses horses;
    std::copy_n(bet, kPositions, horses.begin());
    return horses;
}

}  // namespace

PrizeLevel budgetTarget(int radius, bool colocadoReduced) {
    if (radius > 0) return PrizeLevel::Four;
    return colocadoReduced ? PrizeLevel::FivePlusColocado : PrizeLevel::Five;
}

std::optional<RaceChances> budgetChances(const ReductionSettings& settings,
                                         const WinEstimates& estimates) {
    if (!settings.optimize || !settings.byColumns || !estimates.any()) return std::nullopt;
    std::string refused;
    return RaceChances::from(estimates, refused);
}

double BudgetOptimizer::cellChance(uint32_t code) const {
    const bool withColocado = judgesColocado(target_);
    return resultChance(chances_, cellHorses(code, withColocado), withColocado);
}

double BudgetOptimizer::gain(const uint8_t* bet) const {
    const bool withColocado = judgesColocado(target_);
    double sum = 0;
    forEachPrizeCell(bet, target_, [&](const Horses& cell) {
        const uint32_t code = cellCode(cell, withColocado);
        if (!reached_.contains(code)) sum += resultChance(chances_, cell, withColocado);
    });
    return sum;
}

double BudgetOptimizer::loss(const uint8_t* bet) const {
    const bool withColocado = judgesColocado(target_);
    double sum = 0;
    forEachPrizeCell(bet, target_, [&](const Horses& cell) {
        auto found = reached_.find(cellCode(cell, withColocado));
        if (found != reached_.end() && found->second == 1)
            sum += resultChance(chances_, cell, withColocado);
    });
    return sum;
}

void BudgetOptimizer::add(const uint8_t* bet) {
    const bool withColocado = judgesColocado(target_);
    forEachPrizeCell(bet, target_, [&](const Horses& cell) {
        const uint32_t code = cellCode(cell, withColocado);
        if (reached_[code]++ == 0) chance_ += cellChance(code);
    });
}

void BudgetOptimizer::remove(const uint8_t* bet) {
    const bool withColocado = judgesColocado(target_);
    forEachPrizeCell(bet, target_, [&](const Horses& cell) {
        auto found = reached_.find(cellCode(cell, withColocado));
        if (--found->second == 0) {
            chance_ -= cellChance(found->first);
            reached_.erase(found);
        }
    });
}

// Greedy by the largest gain; a gain only falls as the list grows, so a candidate whose gain,
// looked at again, still leads the queue is the best one.
bool BudgetOptimizer::fill(std::vector<Horses>& bets, size_t budget, const BetList& candidates,
                           int32_t candidateCount, Progress& progress, int64_t& swaps) {
    if (progress.stopRequested()) return false;
    std::priority_queue<std::pair<double, int32_t>> queue;
    for (int32_t k = 1; k <= candidateCount; ++k) {
        const double g = gain(candidates.row(k));
        if (g > kGainless) queue.emplace(g, k);
        if (k % kLooksBetweenChecks == 0 && progress.stopRequested()) return false;
    }
    int64_t looks = 0;
    while (bets.size() < budget && !queue.empty()) {
        auto [stale, k] = queue.top();
        queue.pop();
        const double g = gain(candidates.row(k));
        if (g <= kGainless) continue;
        if (!queue.empty() && g < queue.top().first) {
            queue.emplace(g, k);
        } else {
            add(candidates.row(k));
            bets.push_back(horsesOf(candidates.row(k)));
            ++swaps;
        }
        if (++looks % kLooksBetweenChecks == 0 && progress.stopRequested()) return false;
    }
    return true;
}

// Drops the bets that add least, one at a time; a bet's loss only grows as others leave, so one
// whose loss, looked at again, is still the smallest is the one to drop. Not stopped: the list
// must come within the budget whatever happens.
void BudgetOptimizer::trim(std::vector<Horses>& bets, size_t budget) {
    if (bets.size() <= budget) return;
    using Entry = std::pair<double, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (size_t i = 0; i < bets.size(); ++i) queue.emplace(loss(bets[i].data()), i);
    std::vector<bool> dropped(bets.size(), false);
    for (size_t left = bets.size(); left > budget;) {
        const size_t i = queue.top().second;
        queue.pop();
        const double l = loss(bets[i].data());
        if (!queue.empty() && l > queue.top().first) {
            queue.emplace(l, i);
            continue;
        }
        remove(bets[i].data());
        dropped[i] = true;
        --left;
    }
    std::vector<Horses> kept;
    for (size_t i = 0; i < bets.size(); ++i)
        if (!dropped[i]) kept.push_back(bets[i]);
    bets.swap(kept);
}

std::optional<std::pair<double, int32_t>> BudgetOptimizer::bestCandidate(const BetList& candidates,
                                                                         int32_t candidateCount,
                                                                         Progress& progress) const {
    std::pair<double, int32_t> best{0, 0};
    for (int32_t k = 1; k <= candidateCount; ++k) {
        const double g = gain(candidates.row(k));
        if (g > best.first) best = {g, k};
        if (k % kLooksBetweenChecks == 0 && progress.stopRequested()) return std::nullopt;
    }
    return best;
}

// Takes each bet out in turn and puts back the candidate that adds most; the bet itself is a
// candidate too, so a replacement is kept only when it adds more than the bet did.
bool BudgetOptimizer::improve(std::vector<Horses>& bets, const BetList& candidates,
                              int32_t candidateCount, Progress& progress, int64_t& swaps) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (Horses& bet : bets) {
            if (progress.stopRequested()) return false;
            const double kept = loss(bet.data());
            remove(bet.data());
            std::optional<std::pair<double, int32_t>> best =
                bestCandidate(candidates, candidateCount, progress);
            if (best && best->first > kept + kGainless) {
                bet = horsesOf(candidates.row(best->second));
                changed = true;
                ++swaps;
            }
            add(bet.data());
            if (!best) return false;
        }
    }
    return true;
}

BudgetOutcome BudgetOptimizer::run(BetList& list, int32_t count, int32_t budget,
                                   const BetList& candidates, int32_t candidateCount,
                                   Progress& progress) {
    reached_.clear();
    chance_ = 0;
    std::vector<Horses> bets;
    for (int32_t k = 1; k <= count; ++k) {
        bets.push_back(horsesOf(list.row(k)));
        add(list.row(k));
    }
    BudgetOutcome outcome;
    outcome.startChance = chance_;
    const auto room = static_cast<size_t>(std::max(budget, 1));
    trim(bets, room);
    if (fill(bets, room, candidates, candidateCount, progress, outcome.swaps))
        improve(bets, candidates, candidateCount, progress, outcome.swaps);
    if (list.capacity() < static_cast<int64_t>(bets.size()))
        list.resize(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k)
        list.setRow(static_cast<int64_t>(k) + 1, bets[k].data());
    outcome.count = static_cast<int32_t>(bets.size());
    // Summed afresh, free of the rounding of the additions and removals on the way.
    outcome.chance = 0;
    for (const auto& [code, reaching] : reached_) outcome.chance += cellChance(code);
    progress.setBestCount(outcome.count);
    return outcome;
}

}  // namespace galopex
