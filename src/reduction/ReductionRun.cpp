#include "reduction/ReductionRun.h"

#include <cmath>
#include <cstring>
#include <numeric>

#include "core/Progress.h"
#include "reduction/PickStep.h"

namespace galopex {

ReductionRun::ReductionRun(AppState& state, const ReductionSettings& settings, int32_t disorder,
                           Progress& progress)
    : state_(state),
      settings_(settings),
      progress_(progress),
      shape_(state.horsesPerPosition),
      coverage_(state_, shape_, settings.radius),
      n_(state.conditionedCount),
      disorder_(disorder) {}

ReductionOutcome ReductionRun::run() {
    state_.coverTable.assign(static_cast<size_t>(shape_.total()), 0);
    progress_.setAnalysing(true);
    bool built = coverage_.build(progress_);
    progress_.setAnalysing(false);
    if (!built) return {};
    if (corvix()) disorder_ = n_ / 10 - 1;
    progress_.setPercent(0);
    coverage_.save();
    computeRowAddresses();
    bestCount_ = n_ + 1;
    for (;;) {
        if (!runCycle()) break;
        if (endCycle() == CycleEnd::Return) break;
    }
    return {cycles_, cycles_ > 0 ? bestCount_ : 0};
}

void ReductionRun::computeRowAddresses() {
    rowAddress_.resize(static_cast<size_t>(n_) + 1);
    for (int32_t b = 1; b <= n_; ++b)
        rowAddress_[static_cast<size_t>(b)] =
            static_cast<int32_t>(shape_.address(state_.conditionedBets.row(b)));
}

bool ReductionRun::runCycle() {
    const bool upward = settings_.mode == ScanMode::Low;
    PickStep step(state_.scanOrder, rowAddress_, state_.coverTable, n_, settings_.mode);
    ScanPosition at{upward ? 1 : n_, firstPickValue_};
    int64_t coveredTotal = 0;
    cycleList_.clear();
    picked_ = 0;
    coverage_.startCycle();
    for (;;) {
        int64_t t = threshold_.value();
        Pick pick = step.pick(at, corvix() ? &t : nullptr);
        coveredTotal += pick.value;
        if (firstPickOfRun_) {
            firstPickOfRun_ = false;
            if (corvix())
                threshold_.setFromFirstPick(coveredTotal);
            else
                firstPickValue_ = coveredTotal;
        }
        const uint8_t* bet = state_.conditionedBets.row(pick.row);
        coverage_.coverAround(bet);
        ++picked_;
        if (picked_ >= bestCount_) return true;
        cycleList_.insert(cycleList_.end(), bet, bet + kPositions);

        int g = static_cast<int>(
            std::floor(static_cast<double>(coveredTotal) / static_cast<double>(n_) * 100.0));
        progress_.setPercent(g);
        if (progress_.stopRequested()) return false;
        if (settings_.byColumns) {
            if ((!settings_.cycles && picked_ == settings_.columns) || g >= 100) return true;
        } else if (g >= settings_.percentage) {
            return true;
        }
    }
}

ReductionRun::CycleEnd ReductionRun::endCycle() {
    ++cycles_;
    progress_.cycleCompleted(cycles_);
    if (picked_ < bestCount_) {
        storeBest();
        if (corvix()) {
            resetScanOrder();
            moveBestToFront();
        }
        if (picked_ == 1) return CycleEnd::Return;
        if (settings_.byColumns && picked_ <= settings_.columns) return CycleEnd::Return;
    }
    coverage_.restore();
    int32_t k = disorder_;
    if (corvix()) {
        k = threshold_.belowMaximum() ? bestCount_ - 1 : n_ / 10 - 1;
        disorder_ = k;
        if (++sector_ > settings_.sectors) {
            resetScanOrder();
            sector_ = 1;
            threshold_.lower();
        }
    }
    shuffle(k);
    return settings_.cycles ? CycleEnd::Continue : CycleEnd::Return;
}

void ReductionRun::storeBest() {
    progress_.setBestCount(picked_);
    bestCount_ = picked_;
    state_.finalBets.allocate(picked_);
    std::memcpy(state_.finalBets.row(1), cycleList_.data(), cycleList_.size());
}

void ReductionRun::resetScanOrder() {
    std::iota(state_.scanOrder.begin() + 1, state_.scanOrder.begin() + n_ + 1, 1);
}

void ReductionRun::moveBestToFront() {
    // Rows are matched by development address; a bet picked twice moves once.
    std::vector<uint8_t> placed(static_cast<size_t>(shape_.total()), 0);
    BetList reordered;
    reordered.allocate(n_);
    int32_t next = 1;
    auto take = [&](const uint8_t* bet) {
        uint8_t& flag = placed[static_cast<size_t>(shape_.address(bet))];
        if (flag) return;
        flag = 1;
        reordered.setRow(next++, bet);
    };
    for (int32_t k = 1; k <= bestCount_; ++k) take(state_.finalBets.row(k));
    for (int32_t b = 1; b <= n_; ++b) take(state_.conditionedBets.row(b));
    state_.conditionedBets = std::move(reordered);
    computeRowAddresses();
}

void ReductionRun::shuffle(int32_t k) {
    random_.seed(static_cast<uint64_t>(cycles_));
    std::vector<int32_t>& order = state_.scanOrder;
    if (settings_.mode == ScanMode::High) {
        if (k < 0) return;
        int64_t from = static_cast<int64_t>(n_) - k;
        for (int64_t i = from; i <= n_; ++i) {
            int64_t j = from + static_cast<int64_t>(std::floor(random_.uniform() * (k + 1.0)));
            if (j > n_) j = n_;
            if (i >= 1 && j >= 1)
                std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
        }
    } else {
        if (k <= 0) return;
        for (int64_t i = 1; i <= k && i <= n_; ++i) {
            int64_t j = 1 + static_cast<int64_t>(std::floor(random_.uniform() * k));
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
        }
    }
}

}  // namespace galopex
