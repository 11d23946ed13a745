#pragma once

#include <cstdint>
#include <vector>

#include "checking/PrizeCategory.h"
#include "core/BetList.h"
#include "core/LargeBlockAllocator.h"

namespace galopex {

// The categories of the bets under scrutiny and the number of bets per category.
struct ScrutinyResult {
    // Bets 1..betCount(); entry 0 unused. A large list: millions of bets are scrutinised.
    std::vector<PrizeCategory, LargeBlockAllocator<PrizeCategory>> categories;
    PrizeCounts counts{};

    int32_t betCount() const { return static_cast<int32_t>(categories.size()) - 1; }
    PrizeCategory category(int32_t bet) const { return categories[static_cast<size_t>(bet)]; }
};

// Classifies bets 1..count of `list`, in list order, against `column`.
ScrutinyResult scrutinise(const BetList& list, int32_t count, const WinningColumn& column);

}  // namespace galopex
