#pragma once

#include <array>
#include <cstdint>

#include "core/Positions.h"

namespace galopex {

// "At least this category" for the best bet of a list against the real result, in the order of
// the prize categories: 5+C, 5, 4+C, 4.
enum class PrizeLevel { FivePlusColocado = 0, Five = 1, FourPlusColocado = 2, Four = 3 };

constexpr int kPrizeLevels = 4;

// The levels that look at the colocado are judged over whole results (six horses); the others
// over the winners of the five races only.
constexpr bool judgesColocado(PrizeLevel level) {
    return level == PrizeLevel::FivePlusColocado || level == PrizeLevel::FourPlusColocado;
}

// Six horses, position order; the sixth is not looked at by the levels without the colocado.
using Horses = std::array<uint8_t, kPositions>;

// Number of a result (six horses) or of the five winners, horse − 1 in base 20, race 1 first.
inline uint32_t cellCode(const Horses& horses, bool withColocado) {
    uint32_t code = 0;
    const int positions = withColocado ? kPositions : kPositions - 1;
    for (int p = 0; p < positions; ++p) code = code * kHorses + (horses[p] - 1u);
    return code;
}

inline Horses cellHorses(uint32_t code, bool withColocado) {
    Horses horses{};
    const int positions = withColocado ? kPositions : kPositions - 1;
    for (int p = positions - 1; p >= 0; --p) {
        horses[p] = static_cast<uint8_t>(code % kHorses + 1);
        code /= kHorses;
    }
    return horses;
}

// Calls visit(cell) once for every result (levels with the colocado) or every set of five
// winners (the others) that gives `bet` the level or better. A bet with a horse outside 1..20
// reaches nothing.
template <class Visit>
void forEachPrizeCell(const uint8_t* bet, PrizeLevel level, Visit&& visit) {
    Horses cell;
    for (int p = 0; p < kPositions; ++p) {
        if (bet[p] < 1 || bet[p] > kHorses) return;
        cell[p] = bet[p];
    }
    const bool colocado = judgesColocado(level);
    visit(cell);
    if (level == PrizeLevel::FivePlusColocado || level == PrizeLevel::Five) return;
    // Four of the five races: one winner changed, the colocado kept for "4+C".
    for (int p = 0; p < kPositions - 1; ++p) {
        for (uint8_t h = 1; h <= kHorses; ++h) {
            if (h == bet[p]) continue;
            cell[p] = h;
            visit(cell);
        }
        cell[p] = bet[p];
    }
    if (!colocado) return;
    // "5" with another colocado is also at least "4+C".
    for (uint8_t h = 1; h <= kHorses; ++h) {
        if (h == bet[kColocado - 1]) continue;
        cell[kColocado - 1] = h;
        visit(cell);
    }
}

}  // namespace galopex
