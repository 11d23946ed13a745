#include "reduction/ExactCover.h"

#include <algorithm>
#include <bit>

#include "core/Progress.h"

namespace galopex {

ExactCover::ExactCover(const Neighbourhood& near, std::span<const uint32_t> elements)
    : elements_(elements), balls_(elements.size(), Bits{}) {
    // The elements come sorted: a neighbour's index is found by bisection.
    for (size_t i = 0; i < elements_.size(); ++i) {
        near.walk(elements_[i], [&](uint32_t x) {
            auto it = std::lower_bound(elements_.begin(), elements_.end(), x);
            if (it == elements_.end() || *it != x) return;
            const size_t j = static_cast<size_t>(it - elements_.begin());
            balls_[i][j / 64] |= uint64_t{1} << (j % 64);
        });
        widest_ = std::max(widest_, count(balls_[i]));
        byBallSize_.push_back(static_cast<int>(i));
    }
    std::stable_sort(byBallSize_.begin(), byBallSize_.end(),
                     [&](int a, int b) { return count(balls_[a]) < count(balls_[b]); });
}

int ExactCover::count(const Bits& b) {
    int n = 0;
    for (uint64_t w : b) n += std::popcount(w);
    return n;
}

std::optional<ExactCover::Proof> ExactCover::solve(int32_t upper, int64_t nodes,
                                                   Progress& progress) {
    Bits all{};
    for (size_t i = 0; i < elements_.size(); ++i) all[i / 64] |= uint64_t{1} << (i % 64);
    best_.clear();
    bestSize_ = upper;
    nodesLeft_ = nodes;
    abandoned_ = false;
    progress_ = &progress;
    std::vector<int> chosen;
    branch(all, chosen);
    if (abandoned_) return std::nullopt;
    Proof proof{bestSize_, {}};
    for (int i : best_) proof.list.push_back(elements_[static_cast<size_t>(i)]);
    return proof;
}

void ExactCover::branch(const Bits& uncovered, std::vector<int>& chosen) {
    if (abandoned_) return;
    if (--nodesLeft_ < 0 || (nodesLeft_ % 4096 == 0 && progress_->stopRequested())) {
        abandoned_ = true;
        return;
    }
    const int left = count(uncovered);
    if (left == 0) {
        best_ = chosen;
        bestSize_ = static_cast<int32_t>(chosen.size());
        return;
    }
    // Every further bet covers at most the widest ball.
    if (static_cast<int32_t>(chosen.size()) + (left + widest_ - 1) / widest_ >= bestSize_) return;
    int target = -1;
    for (int e : byBallSize_)
        if (uncovered[static_cast<size_t>(e) / 64] >> (e % 64) & 1) {
            target = e;
            break;
        }
    // The bets that cover it are its neighbours; the ones covering the most go first.
    std::vector<std::pair<int, int>> ways;
    const Bits& around = balls_[static_cast<size_t>(target)];
    for (size_t j = 0; j < elements_.size(); ++j) {
        if (!(around[j / 64] >> (j % 64) & 1)) continue;
        Bits gained{};
        for (size_t w = 0; w < gained.size(); ++w) gained[w] = balls_[j][w] & uncovered[w];
        ways.emplace_back(-count(gained), static_cast<int>(j));
    }
    std::sort(ways.begin(), ways.end());
    for (const auto& way : ways) {
        const int j = way.second;
        Bits rest{};
        for (size_t w = 0; w < rest.size(); ++w)
            rest[w] = uncovered[w] & ~balls_[static_cast<size_t>(j)][w];
        chosen.push_back(j);
        branch(rest, chosen);
        chosen.pop_back();
        if (abandoned_) return;
    }
}

}  // namespace galopex
