#pragma once

#include <array>
#include <cstdint>

#include "core/Positions.h"

namespace galopex {

// The 6 x 20 forecast grid: one mark per (position, horse), and the per-position count
// shown under each column. The counts are kept apart from the marks because the colocado
// column shows "1" for several marked horses when the colocado is not reduced.
class ForecastGrid {
  public:
    bool isMarked(int p, int h) const { return marks_[p][h]; }
    void mark(int p, int h) { marks_[p][h] = true; }
    void unmark(int p, int h) { marks_[p][h] = false; }
    int markedCount(int p) const;

    int32_t count(int p) const { return counts_[p]; }
    void setCount(int p, int32_t value) { counts_[p] = value; }

    // Marks or unmarks (p, h), the count of p following one horse at a time: the own systems'
    // grid, whose counts are no more than its marks.
    void toggleCounted(int p, int h) {
        marks_[p][h] = !marks_[p][h];
        counts_[p] += marks_[p][h] ? 1 : -1;
    }

    // Every cell unmarked and every count 0.
    void clear();
    // Product of the six counts, computed wide; callers keep it in 32 bits.
    int64_t countProduct() const;

  private:
    std::array<std::array<bool, kHorses + 1>, kPositions + 1> marks_{};
    std::array<int32_t, kPositions + 1> counts_{};
};

}  // namespace galopex
