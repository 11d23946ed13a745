/*
 * Computes lower bounds on how many bets a list needs to cover a given number of conditioned bets.
 * The constructor maps cells to element indices, counts the conditioned bets around each element
 * and builds a feasible weighting greedily. improve raises the Lagrangian value by subgradient
 * rounds, and keeps any scaled-down weighting that totals more. atLeast combines the ball counts,
 * the relaxation values and the lightest feasible weights; roundsFor sizes improve to a work
 * budget.
 */
#include "reduction/CoverBound.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Progress.h"

namespace galopex {

CoverBound::CoverBound(const Neighbourhood& near, std::span<const uint32_t> elements)
    : near_(near),
      elements_(elements),
      slot_(static_cast<size_t>(near.cells()), -1),
      feasible_(elements.size(), 0.0) {
    for (size_t i = 0; i < elements_.size(); ++i) slot_[elements_[i]] = static_cast<int32_t>(i);
    ballCounts_.reserve(elements_.size());
    for (uint32_t e : elements_) {
        int64_t count = 0;
        near_.walk(e, [&](uint32_t x) { count += slot_[x] >= 0 ? 1 : 0; });
        ballCounts_.push_back(count);
    }
    // fillGreedily reads ballCounts_ by element index, so the sort into largest-first order must
    // come after it.
    fillGreedily();
    std::sort(ballCounts_.begin(), ballCounts_.end(), std::greater<>());
}

void CoverBound::ballSums(const std::vector<double>& weights, std::vector<double>& sums) const {
    sums.assign(elements_.size(), 0.0);
    for (size_t i = 0; i < elements_.size(); ++i) {
        double sum = 0;
        near_.walk(elements_[i], [&](uint32_t x) {
            if (slot_[x] >= 0) sum += weights[static_cast<size_t>(slot_[x])];
        });
        sums[i] = sum;
    }
}

void CoverBound::fillGreedily() {
    // Each bet first gets the share its most crowded neighbour allows, then the room left.
    std::vector<double>& y = feasible_;
    // A weight of 1 over the largest count in reach keeps each ball's sum at most 1. Example: bets
    // a, b, c in a row, each reaching its neighbours, count 2, 3, 2; all get 1/3, and b's ball
    // sums to exactly 1.
    for (size_t i = 0; i < elements_.size(); ++i) {
        int64_t crowd = 1;
        near_.walk(elements_[i], [&](uint32_t x) {
            if (slot_[x] >= 0) crowd = std::max(crowd, ballCounts_[static_cast<size_t>(slot_[x])]);
        });
        y[i] = 1.0 / static_cast<double>(crowd);
    }
    std::vector<double> sums;
    ballSums(y, sums);
    // The room is what the fullest ball around bet i has left. Adding it to y[i] and to every sum
    // around i keeps all balls at most 1. In the row example every room is 0, since b's ball is
    // full.
    for (size_t i = 0; i < elements_.size(); ++i) {
        double fullest = 0;
        near_.walk(elements_[i], [&](uint32_t x) {
            if (slot_[x] >= 0) fullest = std::max(fullest, sums[static_cast<size_t>(slot_[x])]);
        });
        const double room = 1.0 - fullest;
        if (room <= 0) continue;
        y[i] += room;
        near_.walk(elements_[i], [&](uint32_t x) {
            if (slot_[x] >= 0) sums[static_cast<size_t>(slot_[x])] += room;
        });
    }
    ballSums(y, sums);
    feasibleTotal_ = 0;
    // With feasibleTotal_ at 0, any positive total is stored. For feasible weights the Lagrangian
    // value equals their total, so it seeds lagrangian_.
    keepFeasible(std::vector<double>(y), sums);
    lagrangian_ = feasibleTotal_;
}

void CoverBound::keepFeasible(const std::vector<double>& weights, const std::vector<double>& sums) {
    // Dividing by the heaviest ball, never by less than 1, brings every ball to at most 1;
    // feasible weights stay unchanged.
    const double fullest = std::max(1.0, *std::max_element(sums.begin(), sums.end()));
    double total = 0;
    for (double w : weights) total += w / fullest;
    if (total <= feasibleTotal_) return;
    feasibleTotal_ = total;
    for (size_t i = 0; i < weights.size(); ++i) feasible_[i] = weights[i] / fullest;
}

void CoverBound::improve(int rounds, int32_t upper, Progress& progress) {
    if (elements_.empty()) return;
    std::vector<double> u = feasible_;
    std::vector<double> sums;
    std::vector<double> step(elements_.size());
    double scale = 2.0;
    int sinceBetter = 0;
    for (int round = 0; round < rounds; ++round) {
        if (progress.stopRequested() || roundUp(lagrangian_) >= upper) return;
        progress.setPercent(round * 100 / rounds);
        ballSums(u, sums);
        double value = 0;
        // The total weight less each ball's excess over 1: for any non-negative weights this
        // bounds a full cover from below.
        for (size_t i = 0; i < u.size(); ++i) value += u[i] + std::min(0.0, 1.0 - sums[i]);
        if (value > lagrangian_ + 1e-9) {
            lagrangian_ = value;
            sinceBetter = 0;
        } else if (++sinceBetter >= 30) {
            // After 30 rounds without a better value the steps are halved.
            scale /= 2;
            sinceBetter = 0;
        }
        keepFeasible(u, sums);
        // The cheapest list of the relaxation takes every bet whose ball weighs more than 1;
        // each bet's subgradient is 1 less the number of those around it.
        double norm = 0;
        for (size_t i = 0; i < u.size(); ++i) {
            double g = 1.0;
            near_.walk(elements_[i], [&](uint32_t x) {
                if (slot_[x] >= 0 && sums[static_cast<size_t>(slot_[x])] > 1.0) g -= 1.0;
            });
            if (u[i] <= 0 && g < 0) g = 0;
            step[i] = g;
            norm += g * g;
        }
        // A zero subgradient leaves no step that could raise the value.
        if (norm == 0) return;
        // Aim a little above the best value: aiming at a far upper bound overshoots.
        const double target = std::min(static_cast<double>(upper), 1.05 * lagrangian_ + 0.5);
        // The step is scale·(target − value)/‖g‖², never under 1e-3 in the numerator; weights are
        // clipped at 0.
        const double length = scale * std::max(1e-3, target - value) / norm;
        for (size_t i = 0; i < u.size(); ++i) u[i] = std::max(0.0, u[i] + length * step[i]);
    }
}

// Example: 2.0000001 gives 2, while 2.5 gives 3.
int32_t CoverBound::roundUp(double value) {
    // Sums of many small weights carry rounding errors far below this margin.
    return static_cast<int32_t>(std::ceil(value - 1e-7 * std::max(1.0, value)));
}

int32_t CoverBound::atLeast(int64_t need) const {
    if (need <= 0) return 0;
    int64_t bySize = 0;
    int64_t reach = 0;
    // k bets cover at most the k largest ball counts together. Example: counts 5, 3, 2 and need 7
    // give 2.
    while (reach < need && bySize < static_cast<int64_t>(ballCounts_.size()))
        reach += ballCounts_[static_cast<size_t>(bySize++)];
    int32_t bound = static_cast<int32_t>(bySize);
    if (need >= static_cast<int64_t>(elements_.size()))
        return std::max({bound, roundUp(lagrangian_), roundUp(feasibleTotal_)});
    // Any need covered bets weigh at least the need lightest feasible weights, and a listed bet
    // covers at most weight 1. need is below the element count here, so the nth_element position
    // is in range.
    std::vector<double> lightest = feasible_;
    std::nth_element(lightest.begin(), lightest.begin() + need, lightest.end());
    double weight = 0;
    for (int64_t i = 0; i < need; ++i) weight += lightest[static_cast<size_t>(i)];
    return std::max(bound, roundUp(weight));
}

int CoverBound::roundsFor(double visits) const {
    // Each round walks every ball twice. Example: 1e8 visits, 1000 elements and balls of 100 give
    // 500 rounds, clamped to 400.
    const double perRound =
        2.0 * static_cast<double>(elements_.size()) * static_cast<double>(near_.size());
    return static_cast<int>(std::clamp(visits / std::max(1.0, perRound), 8.0, 400.0));
}

}  // namespace galopex
