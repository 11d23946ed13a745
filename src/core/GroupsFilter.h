#pragma once

#include <array>
#include <cstdint>

namespace galopex {

// Groups of races 1..4 plus race-5 twin pairs, each with its accepted numbers of hits.
// Tables are 1-based as the user sees them; index 0 of every dimension is unused.
struct GroupsFilter {
    static constexpr int kGroups = 40;
    static constexpr int kRaces = 4;
    static constexpr int kTwinSlots = 380;
    static constexpr int kMaxHits = 5;

    std::array<std::array<std::array<uint8_t, 21>, kRaces + 1>, kGroups + 1> horse{};
    std::array<std::array<uint8_t, kMaxHits + 1>, kGroups + 1> allowedHits{};
    std::array<std::array<uint8_t, kTwinSlots + 1>, kGroups + 1> twinFirst{};
    std::array<std::array<uint8_t, kTwinSlots + 1>, kGroups + 1> twinSecond{};
    int16_t current = 1;

    // A group takes part when at least one number of hits is accepted.
    bool takesPart(int g) const {
        for (int h = 0; h <= kMaxHits; ++h)
            if (allowedHits[g][h]) return true;
        return false;
    }
    // Pairs of the twin list: the first slot whose first horse is 0 ends it.
    int twinCount(int g) const {
        int s = 1;
        while (s <= kTwinSlots && twinFirst[g][s] != 0) ++s;
        return s - 1;
    }
};

}  // namespace galopex
