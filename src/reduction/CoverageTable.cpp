#include "reduction/CoverageTable.h"

#include <algorithm>

#include "core/Progress.h"
#include "reduction/CoverageBuilder.h"

namespace galopex {

CoverageTable::CoverageTable(AppState& state, const DevelopmentShape& shape, int radius)
    : state_(state), shape_(shape), radius_(radius), ball_(shape, radius) {}

bool CoverageTable::build(Progress& progress) {
    CoverageBuilder builder(shape_, radius_);
    return builder.build(state_.conditionedBets, state_.conditionedCount, state_.coverTable,
                         progress);
}

void CoverageTable::startCycle() {
    if (radius_ == 0) return;
    if (conditioned_.empty()) {
        conditioned_.assign(static_cast<size_t>((shape_.total() + 63) >> 6), 0);
        for (int64_t a = 0; a < shape_.total(); ++a)
            if (conditioned(a))
                conditioned_[static_cast<size_t>(a >> 6)] |= uint64_t{1} << (a & 63);
    }
    uncovered_ = conditioned_;
}

void CoverageTable::markCovered(const uint8_t* bet) {
    int32_t* cells = state_.coverTable.data();
    ball_.walk(bet, [cells](int64_t x) { --cells[x]; });
}

void CoverageTable::coverAround(const uint8_t* picked) {
    if (radius_ == 0) {
        // Radius 0 covers only the bet itself, with no test.
        int64_t a = shape_.address(picked);
        if (conditioned(a)) --state_.coverTable[static_cast<size_t>(a)];
        return;
    }
    // Each bet of the ball comes with its horse indices: its own ball is walked by strides.
    ball_.walkBets(picked, [this](int64_t t, const uint8_t* bet) {
        if (takeUncovered(t)) markCovered(bet);
    });
}

}  // namespace galopex
