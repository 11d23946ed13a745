#pragma once

#include <array>
#include <cstdint>

namespace galopex {

// Per block, a rating for each horse of races 1..5 and up to four intervals the sum must lie in.
struct RatingsFilter {
    static constexpr int kBlocks = 10;
    static constexpr int kRaces = 5;
    static constexpr int kIntervals = 4;
    static constexpr int kRatingsPerRace = 20;

    // value[race][block][horse]
    std::array<std::array<std::array<int16_t, 21>, kBlocks + 1>, kRaces + 1> value{};
    // raceActive[block][race]
    std::array<std::array<uint8_t, kRaces + 1>, kBlocks + 1> raceActive{};
    std::array<std::array<int16_t, kIntervals + 1>, kBlocks + 1> min{};
    std::array<std::array<int16_t, kIntervals + 1>, kBlocks + 1> max{};
    int16_t current = 1;

    RatingsFilter() { resetActiveRaces(); }
    void resetActiveRaces() {
        for (auto& block : raceActive) block.fill(1);
    }
    bool intervalInUse(int block, int i) const { return min[block][i] != 0 || max[block][i] != 0; }
};

}  // namespace galopex
