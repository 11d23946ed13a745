#pragma once

#include <algorithm>
#include <cstdint>

namespace galopex {

// The rows a bet list read from a file grows to when it is full. It grows by half its size at
// least, so that a file of unknown length (a pipe) costs a few copies of the list, not one copy
// per few thousand bets; `estimate` (rows the file's length calls for) is taken when larger.
// Never more than `maxRows`.
inline int64_t grownCapacity(int64_t capacity, int64_t estimate, int64_t maxRows) {
    constexpr int64_t kLeastGrowth = 4096;
    int64_t rows = std::max(capacity, int64_t{0});
    rows = std::max({estimate, rows + rows / 2, rows + kLeastGrowth});
    return std::min(rows, maxRows);
}

}  // namespace galopex
