/*
 * Turns typed win percentages into probabilities. from checks each race with raceError before
 * fillRace fills it, and returns nothing at the first refused race. Horses without a value share
 * equally what the given values leave of 100, and each race is then scaled to sum to exactly 1.
 * fillPairs builds race 5's first-second chances from its win chances once every race is filled.
 */
#include "odds/RaceChances.h"

#include <cmath>

namespace galopex {

namespace {

// Percentages are typed with a few decimals; sums within this of 100 count as 100.
constexpr double kSlack = 1e-9;

std::string raceName(int race) {
    return "la carrera " + std::to_string(race);
}

}  // namespace

std::string RaceChances::raceError(const WinEstimates& estimates, int race) {
    double given = 0;
    // Horses without a value take whatever is left, so a sum below 100 is refused only when every
    // horse has a value.
    int without = 0;
    for (int h = 1; h <= kHorses; ++h) {
        const std::optional<double>& value = estimates.percent[race][h];
        if (!value) {
            ++without;
            continue;
        }
        if (!std::isfinite(*value) || *value < 0)
            return "ERROR: Las probabilidades de " + raceName(race) +
                   " deben ser números entre 0 y 100.";
        given += *value;
    }
    if (given > 100 + kSlack)
        return "ERROR: Las probabilidades de " + raceName(race) + " suman más del 100 %.";
    if (without == 0 && given < 100 - kSlack)
        return "ERROR: Las probabilidades de " + raceName(race) +
               " suman menos del 100 % y no queda ningún caballo sin valor.";
    return {};
}

std::optional<RaceChances> RaceChances::from(const WinEstimates& estimates, std::string& error) {
    RaceChances chances;
    for (int race = 1; race <= kEstimatedRaces; ++race) {
        error = raceError(estimates, race);
        if (!error.empty()) return std::nullopt;
        chances.fillRace(estimates, race);
    }
    chances.fillPairs();
    return chances;
}

void RaceChances::fillRace(const WinEstimates& estimates, int race) {
    double given = 0;
    int without = 0;
    for (int h = 1; h <= kHorses; ++h) {
        if (estimates.percent[race][h])
            given += *estimates.percent[race][h];
        else
            ++without;
    }
    // Values summing to 70 with 6 horses left without a value give each of those 5. The max keeps
    // a sum just over 100, within the slack, from making the share negative.
    const double share = without > 0 ? std::max(0.0, 100 - given) / without : 0;
    double total = 0;
    for (int h = 1; h <= kHorses; ++h) {
        const double percent = estimates.percent[race][h].value_or(share);
        win_[race][h] = percent / 100;
        total += win_[race][h];
    }
    // Values that add up to 100 within the slack are taken as exactly 100.
    for (int h = 1; h <= kHorses; ++h) win_[race][h] /= total;
}

void RaceChances::fillPairs() {
    for (int a = 1; a <= kHorses; ++a) {
        const double rest = 1 - win_[kEstimatedRaces][a];
        for (int b = 1; b <= kHorses; ++b) {
            if (a == b) continue;
            // A sure winner leaves nothing to share by the model: the others are equally likely
            // to follow it.
            const double second =
                rest > 1e-12 ? win_[kEstimatedRaces][b] / rest : 1.0 / (kHorses - 1);
            pair_[a][b] = win_[kEstimatedRaces][a] * second;
        }
    }
}

}  // namespace galopex
