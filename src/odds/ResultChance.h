#pragma once

#include "odds/PrizeLevel.h"
#include "odds/RaceChances.h"

namespace galopex {

// The chance of one result (six horses) or of one set of five winners.
inline double resultChance(const RaceChances& chances, const Horses& cell, bool withColocado) {
    double chance = 1;
    for (int race = 1; race <= 4; ++race) chance *= chances.win(race, cell[race - 1]);
    return chance * (withColocado ? chances.pair(cell[4], cell[5]) : chances.win(5, cell[4]));
}

}  // namespace galopex
