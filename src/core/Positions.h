#pragma once

#include <cstdint>

namespace galopex {

// Six positions per bet: races 1..4, race 5 winner ("5-1"), race 5 second ("5-2", the colocado).
constexpr int kPositions = 6;
constexpr int kHorses = 20;
constexpr int kColocado = 6;
constexpr int kRace5Winner = 5;

// One euro per bet.
constexpr int32_t kEurosPerBet = 1;

}  // namespace galopex
