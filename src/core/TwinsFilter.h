#pragma once

#include <array>
#include <cstdint>

namespace galopex {

// Accepted (race 5 winner, race 5 second) pairs, slots 1..count.
struct TwinsFilter {
    static constexpr int kSlots = 380;
    std::array<uint8_t, kSlots + 1> first{};
    std::array<uint8_t, kSlots + 1> second{};
    int16_t count = 0;
};

}  // namespace galopex
