#include "reduction/CorvixRules.h"

#include <numeric>
#include <vector>

namespace galopex {

CorvixRules::CorvixRules(AppState& state, const DevelopmentShape& shape, int32_t sectors)
    : state_(state), shape_(shape), n_(state.conditionedCount), sectors_(sectors) {}

bool CorvixRules::newBestStored(int32_t bestCount) {
    resetScanOrder();
    moveBestToFront(bestCount);
    return true;
}

int32_t CorvixRules::disorderAfterCycle(int32_t bestCount) {
    int32_t k = threshold_.belowMaximum() ? bestCount - 1 : n_ / 10 - 1;
    if (++sector_ > sectors_) {
        resetScanOrder();
        sector_ = 1;
        threshold_.lower();
    }
    return k;
}

void CorvixRules::resetScanOrder() {
    std::iota(state_.scanOrder.begin() + 1, state_.scanOrder.begin() + n_ + 1, 1);
}

void CorvixRules::moveBestToFront(int32_t bestCount) {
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
    for (int32_t k = 1; k <= bestCount; ++k) take(state_.finalBets.row(k));
    for (int32_t b = 1; b <= n_; ++b) take(state_.conditionedBets.row(b));
    state_.conditionedBets = std::move(reordered);
}

}  // namespace galopex
