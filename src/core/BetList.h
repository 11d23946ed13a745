#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/LargeBlockAllocator.h"
#include "core/Positions.h"

namespace galopex {

// A table of bets, six one-byte cells per row. Rows 1..capacity hold bets; row 0 is allocated
// but never holds one. The count of used rows is kept by the owner, next to the list.
//
// A copy shares the rows of its original until either is written: a list equal to another,
// such as the final list of an import, takes no second block. Writing through a shared list
// first gives it rows of its own, so a copy never sees the other's changes.
class BetList {
  public:
    using Cells = std::vector<uint8_t, LargeBlockAllocator<uint8_t>>;

    // Allocates rows 0..capacity, zero-filled, discarding previous contents.
    // Throws std::bad_alloc when the memory is not there.
    void allocate(int64_t capacity) {
        // Let go of the old rows first: a list being replaced need not sit beside the new one.
        block_.reset();
        block_ = std::make_shared<Cells>();
        // A fresh block comes zeroed (LargeBlockAllocator): no second fill.
        block_->resize(static_cast<size_t>(capacity + 1) * kPositions);
    }
    void release() { block_.reset(); }
    // Keeps rows 0..capacity, adding zero rows or dropping the last ones.
    void resize(int64_t capacity) {
        Cells& cells = ownCells();
        const size_t size = static_cast<size_t>(capacity + 1) * kPositions;
        const bool dropping = size < cells.size();
        // Rows added lie in memory never used since the allocator zeroed it: the memory of
        // dropped rows is given back, so no old row can come back as a new one.
        cells.resize(size);
        if (dropping) cells.shrink_to_fit();
    }

    // Keeps rows 0..capacity (no more than there are) without moving them: the memory of the
    // dropped rows stays with the block, zeroed, so growing again finds zero rows there too.
    void trim(int64_t capacity) {
        const size_t size = static_cast<size_t>(capacity + 1) * kPositions;
        if (empty() || size >= block_->size()) return;
        Cells& cells = ownCells();
        std::memset(cells.data() + size, 0, cells.size() - size);
        cells.resize(size);
    }

    int64_t capacity() const {
        return empty() ? -1 : static_cast<int64_t>(block_->size() / kPositions) - 1;
    }
    bool empty() const { return !block_ || block_->empty(); }
    // True when `other` holds the very same rows, not merely equal ones.
    bool sharesRowsWith(const BetList& other) const {
        return block_ != nullptr && block_ == other.block_;
    }

    // Position p is 1..6.
    uint8_t& at(int64_t row, int p) { return writableData()[offset(row) + p - 1]; }
    uint8_t at(int64_t row, int p) const { return data()[offset(row) + p - 1]; }
    uint8_t* row(int64_t row) { return writableData() + offset(row); }
    const uint8_t* row(int64_t row) const { return data() + offset(row); }
    void setRow(int64_t r, const uint8_t* bet) { std::memcpy(row(r), bet, kPositions); }

    Cells& cells() { return ownCells(); }
    const Cells& cells() const { return block_ ? *block_ : noCells(); }

  private:
    static size_t offset(int64_t row) { return static_cast<size_t>(row) * kPositions; }
    static const Cells& noCells() {
        static const Cells none;
        return none;
    }
    const uint8_t* data() const { return block_ ? block_->data() : nullptr; }
    uint8_t* writableData() { return block_ ? ownCells().data() : nullptr; }
    // The rows, made this list's own first when another list shares them.
    Cells& ownCells() {
        if (!block_)
            block_ = std::make_shared<Cells>();
        else if (block_.use_count() > 1)
            block_ = std::make_shared<Cells>(*block_);
        return *block_;
    }

    std::shared_ptr<Cells> block_;
};

}  // namespace galopex
