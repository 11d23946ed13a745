#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/LargeBlockAllocator.h"

namespace galopex {

// Whether each developed bet passes the conditions, one bit per bet by development ordinal
// 0..count (ordinal 0 holds no bet). A set bit is a discarded bet, so a fresh block, which comes
// zeroed, has every bet passing.
class PassFlags {
  public:
    // Ordinals 0..size-1, each passing (`discarded` 0) or discarded (any other value).
    void assign(size_t size, int discarded) {
        release();
        words_.resize((size + kBits - 1) / kBits);
        size_ = size;
        if (discarded != 0 && size > 0) {
            std::memset(words_.data(), 0xFF, words_.size() * sizeof(uint64_t));
            // Bits past the last ordinal stay clear: they are no bet, passing or not.
            if (size % kBits != 0) words_.back() = (uint64_t{1} << (size % kBits)) - 1;
        }
    }
    void release() {
        Words().swap(words_);
        size_ = 0;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool passes(int64_t ordinal) const { return (word(ordinal) & bit(ordinal)) == 0; }
    void discard(int64_t ordinal) { wordAt(ordinal) |= bit(ordinal); }
    void pass(int64_t ordinal) { wordAt(ordinal) &= ~bit(ordinal); }
    // How many of ordinals 1..size-1 pass.
    int64_t passingBets() const {
        if (size_ <= 1) return 0;
        int64_t discarded = 0;
        for (uint64_t w : words_) discarded += std::popcount(w);
        // Ordinal 0 holds no bet, whatever its bit says.
        const int64_t zeroPasses = passes(0) ? 1 : 0;
        return static_cast<int64_t>(size_) - discarded - zeroPasses;
    }

  private:
    using Words = std::vector<uint64_t, LargeBlockAllocator<uint64_t>>;
    static constexpr size_t kBits = 64;

    static uint64_t bit(int64_t ordinal) { return uint64_t{1} << (ordinal & 63); }
    uint64_t word(int64_t ordinal) const { return words_[static_cast<size_t>(ordinal) >> 6]; }
    uint64_t& wordAt(int64_t ordinal) { return words_[static_cast<size_t>(ordinal) >> 6]; }

    Words words_;
    size_t size_ = 0;
};

}  // namespace galopex
