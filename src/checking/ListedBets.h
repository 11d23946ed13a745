#pragma once

#include <algorithm>
#include <cstdint>

#include "core/BetList.h"

namespace galopex {

// How many of the first `count` bets `list` really holds: a count beyond the list, or below
// zero, must never make a check read past its end.
inline int32_t listedBets(const BetList& list, int32_t count) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(count, 0, std::max<int64_t>(list.capacity(), 0)));
}

}  // namespace galopex
