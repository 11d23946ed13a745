#include "core/ForecastGrid.h"

namespace galopex {

int ForecastGrid::markedCount(int p) const {
    int n = 0;
    for (int h = 1; h <= kHorses; ++h) n += marks_[p][h] ? 1 : 0;
    return n;
}

void ForecastGrid::clear() {
    for (auto& row : marks_) row.fill(false);
    counts_.fill(0);
}

int64_t ForecastGrid::countProduct() const {
    int64_t product = 1;
    for (int p = 1; p <= kPositions; ++p) product *= counts_[p];
    return product;
}

}  // namespace galopex
