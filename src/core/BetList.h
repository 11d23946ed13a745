#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/LargeBlockAllocator.h"
#include "core/Positions.h"

namespace galopex {

// A table of bets, six one-byte cells per row. Rows 1..capacity hold bets; row 0 is allocated
// but never holds one. The count of used rows is kept by the owner, next to the list.
class BetList {
  public:
    using Cells = std::vector<uint8_t, LargeBlockAllocator<uint8_t>>;

    // Allocates rows 0..capacity, zero-filled, discarding previous contents.
    // Throws std::bad_alloc when the memory is not there.
    void allocate(int64_t capacity) {
        cells_.clear();
        cells_.shrink_to_fit();
        // A fresh block comes zeroed (LargeBlockAllocator): no second fill.
        cells_.resize(static_cast<size_t>(capacity + 1) * kPositions);
    }
    void release() {
        cells_.clear();
        cells_.shrink_to_fit();
    }
    // Keeps rows 0..capacity, adding zero rows or dropping the last ones.
    void resize(int64_t capacity) {
        const size_t cells = static_cast<size_t>(capacity + 1) * kPositions;
        const bool dropping = cells < cells_.size();
        // Rows added lie in memory never used since the allocator zeroed it: the memory of
        // dropped rows is given back, so no old row can come back as a new one.
        cells_.resize(cells);
        if (dropping) cells_.shrink_to_fit();
    }

    int64_t capacity() const {
        return cells_.empty() ? -1 : static_cast<int64_t>(cells_.size() / kPositions) - 1;
    }
    bool empty() const { return cells_.empty(); }

    // Position p is 1..6.
    uint8_t& at(int64_t row, int p) {
        return cells_[static_cast<size_t>(row) * kPositions + p - 1];
    }
    uint8_t at(int64_t row, int p) const {
        return cells_[static_cast<size_t>(row) * kPositions + p - 1];
    }
    uint8_t* row(int64_t row) { return cells_.data() + static_cast<size_t>(row) * kPositions; }
    const uint8_t* row(int64_t row) const {
        return cells_.data() + static_cast<size_t>(row) * kPositions;
    }
    void setRow(int64_t r, const uint8_t* bet) { std::memcpy(row(r), bet, kPositions); }

    Cells& cells() { return cells_; }
    const Cells& cells() const { return cells_; }

  private:
    Cells cells_;
};

}  // namespace galopex
