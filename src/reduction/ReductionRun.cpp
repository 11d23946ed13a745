#include "reduction/ReductionRun.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/Progress.h"
#include "reduction/CorvixRules.h"
#include "reduction/PickStep.h"
#include "reduction/VestaRules.h"

namespace galopex {

namespace {

std::unique_ptr<ReductorRules> rulesOf(AppState& state, const ReductionSettings& settings,
                                       const DevelopmentShape& shape, int32_t disorder) {
    if (settings.reductor == Reductor::Corvix)
        return std::make_unique<CorvixRules>(state, shape, settings.sectors);
    return std::make_unique<VestaRules>(disorder);
}

}  // namespace

ReductionRun::ReductionRun(AppState& state, const ReductionSettings& settings, int32_t disorder,
                           Progress& progress)
    : state_(state),
      settings_(settings),
      progress_(progress),
      shape_(state.horsesPerPosition),
      rules_(rulesOf(state, settings, shape_, disorder)),
      n_(state.conditionedCount) {}

ReductionOutcome ReductionRun::run() {
    // No cell counts more bets than a ball holds.
    const int64_t most = BallWalk(shape_, settings_.radius).size();
    if (most <= std::numeric_limits<uint8_t>::max()) return runWith<uint8_t>();
    if (most <= std::numeric_limits<uint16_t>::max()) return runWith<uint16_t>();
    return runWith<int32_t>();
}

template <typename Cell>
ReductionOutcome ReductionRun::runWith() {
    CoverageTable<Cell> coverage(state_, shape_, settings_.radius);
    progress_.setAnalysing(true);
    bool built = coverage.build(progress_);
    progress_.setAnalysing(false);
    if (!built) return {};
    progress_.setPercent(0);
    coverage.save();
    computeRowAddresses();
    bestCount_ = n_ + 1;
    for (;;) {
        if (!runCycle(coverage)) break;
        if (endCycle(coverage) == CycleEnd::Return) break;
    }
    return {cycles_, cycles_ > 0 ? bestCount_ : 0};
}

void ReductionRun::computeRowAddresses() {
    rowAddress_.resize(static_cast<size_t>(n_) + 1);
    for (int32_t b = 1; b <= n_; ++b)
        rowAddress_[static_cast<size_t>(b)] =
            static_cast<int32_t>(shape_.address(state_.conditionedBets.row(b)));
}

template <typename Cell>
bool ReductionRun::runCycle(CoverageTable<Cell>& coverage) {
    const bool upward = settings_.mode == ScanMode::Low;
    PickStep step(state_.scanOrder, rowAddress_, coverage.cells(), n_, settings_.mode);
    ScanPosition at{upward ? 1 : n_, rules_->firstPickTarget()};
    int64_t coveredTotal = 0;
    cycleList_.clear();
    picked_ = 0;
    coverage.startCycle();
    for (;;) {
        Pick pick = step.pick(at, rules_->pickThreshold());
        coveredTotal += pick.value;
        if (firstPickOfRun_) {
            firstPickOfRun_ = false;
            rules_->firstPickCovered(coveredTotal);
        }
        const uint8_t* bet = state_.conditionedBets.row(pick.row);
        coverage.coverAround(bet);
        ++picked_;
        if (picked_ >= bestCount_) return true;
        cycleList_.insert(cycleList_.end(), bet, bet + kPositions);

        // In whole numbers: a share reached exactly is not missed by a rounding (29 of 100
        // bets are 29 %, where 29.0 / 100 * 100 falls just short).
        const int g = static_cast<int>(static_cast<int64_t>(coveredTotal) * 100 / n_);
        progress_.setPercent(g);
        if (progress_.stopRequested()) return false;
        if (settings_.byColumns) {
            if ((!settings_.cycles && picked_ == settings_.columns) || g >= 100) return true;
        } else if (g >= settings_.percentage) {
            return true;
        }
    }
}

template <typename Cell>
ReductionRun::CycleEnd ReductionRun::endCycle(CoverageTable<Cell>& coverage) {
    ++cycles_;
    progress_.cycleCompleted(cycles_);
    if (picked_ < bestCount_) {
        storeBest();
        if (rules_->newBestStored(bestCount_)) computeRowAddresses();
        if (picked_ == 1) return CycleEnd::Return;
        if (settings_.byColumns && picked_ <= settings_.columns) return CycleEnd::Return;
    }
    coverage.restore();
    shuffle(rules_->disorderAfterCycle(bestCount_));
    return settings_.cycles ? CycleEnd::Continue : CycleEnd::Return;
}

void ReductionRun::storeBest() {
    progress_.setBestCount(picked_);
    bestCount_ = picked_;
    state_.finalBets.allocate(picked_);
    std::memcpy(state_.finalBets.row(1), cycleList_.data(), cycleList_.size());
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
