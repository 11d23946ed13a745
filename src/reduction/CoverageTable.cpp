#include "reduction/CoverageTable.h"

#include <algorithm>

#include "core/Progress.h"
#include "reduction/CoverageBuilder.h"

namespace galopex {

template <typename Cell>
CoverageTable<Cell>::CoverageTable(const AppState& state, const DevelopmentShape& shape, int radius)
    : state_(state), shape_(shape), radius_(radius), ball_(shape, radius) {}

template <typename Cell>
bool CoverageTable<Cell>::build(Progress& progress) {
    CoverageBuilder builder(shape_, radius_);
    return builder.build(state_.conditionedBets, state_.conditionedCount, cells_, progress);
}

template <typename Cell>
void CoverageTable<Cell>::startCycle() {
    if (radius_ == 0) return;
    if (conditioned_.empty()) {
        conditioned_.assign(static_cast<size_t>((shape_.total() + 63) >> 6), 0);
        for (int64_t a = 0; a < shape_.total(); ++a)
            if (conditioned(a))
                conditioned_[static_cast<size_t>(a >> 6)] |= uint64_t{1} << (a & 63);
    }
    uncovered_ = conditioned_;
}

template <typename Cell>
void CoverageTable<Cell>::coverAround(const uint8_t* picked) {
    Cell* cells = cells_.data();
    if (radius_ == 0) {
        // Radius 0 covers only the bet itself, with no test.
        int64_t a = shape_.address(picked);
        if (conditioned(a)) --cells[a];
        return;
    }
    if (radius_ == 1) {
        ball_.takeAroundEach(cells, picked, shape_.address(picked),
                             [this](int64_t t) { return takeUncovered(t); });
        return;
    }
    // Each bet of the ball comes with its horse indices: its own ball is walked by strides.
    ball_.walkBets(picked, [this, cells](int64_t t, const uint8_t* bet) {
        if (takeUncovered(t)) ball_.takeOneFromEach(cells, bet, t);
    });
}

template class CoverageTable<uint8_t>;
template class CoverageTable<uint16_t>;
template class CoverageTable<int32_t>;

}  // namespace galopex
