#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/WinEstimates.h"

namespace galopex {

// Every horse's chance (0..1) to win races 1..5, and race 5's finishing pairs by the usual
// model for the order of arrival: P(first = a, second = b) = p(a)·p(b) / (1 − p(a)). Races are
// independent of each other.
class RaceChances {
  public:
    // The chances the estimates describe, or nothing with `error` set to the message that
    // refuses them (a race whose values pass 100 %, a negative value, a race where every horse
    // has a value and they stay below 100 %).
    static std::optional<RaceChances> from(const WinEstimates& estimates, std::string& error);

    // Checks one race's values alone; empty text when they are acceptable.
    static std::string raceError(const WinEstimates& estimates, int race);

    double win(int race, int horse) const { return win_[race][horse]; }
    // P(first = a, second = b) in race 5; 0 when a = b.
    double pair(int first, int second) const { return pair_[first][second]; }

  private:
    void fillRace(const WinEstimates& estimates, int race);
    void fillPairs();

    std::array<std::array<double, kHorses + 1>, kEstimatedRaces + 1> win_{};
    std::array<std::array<double, kHorses + 1>, kHorses + 1> pair_{};
};

}  // namespace galopex
