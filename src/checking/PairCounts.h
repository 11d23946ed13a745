#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "core/Positions.h"

namespace galopex {

// How many bets hold each race-5 pair (first horse, colocado).
class PairCounts {
  public:
    // Counts bets 1..count of `list`; a pair with a horse outside 1..20 is not counted.
    PairCounts(const BetList& list, int32_t count);

    int32_t count(int first, int second) const { return counts_[first][second]; }

    // One line per pair held by some bet, first horse then colocado ascending: "03-11: 27".
    std::vector<std::string> lines() const;
    // The lines as the window shows them, each followed by CR LF.
    std::string text() const;

  private:
    std::array<std::array<int32_t, kHorses + 1>, kHorses + 1> counts_{};
};

}  // namespace galopex
