#pragma once

#include <array>
#include <cstdint>

#include "core/Positions.h"

namespace galopex {

// The final bets of the select-all forecast "Al directo": every horse in every position, less
// the bets with the same horse first and second in race 5.
constexpr int64_t kSelectAllFinalBets =
    int64_t{kHorses} * kHorses * kHorses * kHorses * kHorses * (kHorses - 1);

// Calls visit(bet) for each of them in development order, `bet` being six horse numbers.
template <typename Visit>
void forEachSelectAllBet(Visit&& visit) {
    std::array<uint8_t, kPositions> bet{};
    for (int a = 1; a <= kHorses; ++a)
        for (int b = 1; b <= kHorses; ++b)
            for (int c = 1; c <= kHorses; ++c)
                for (int d = 1; d <= kHorses; ++d)
                    for (int e = 1; e <= kHorses; ++e)
                        for (int f = 1; f <= kHorses; ++f) {
                            if (e == f) continue;
                            bet = {static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                                   static_cast<uint8_t>(c), static_cast<uint8_t>(d),
                                   static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
                            visit(bet.data());
                        }
}

}  // namespace galopex
