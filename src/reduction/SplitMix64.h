#pragma once

#include <cstdint>

namespace galopex {

// The generator of every shuffle, reseeded from the cycles counter so a run is the same on
// every machine.
class SplitMix64 {
  public:
    void seed(uint64_t s) { state_ = s; }
    uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

  private:
    uint64_t state_ = 0;
};

}  // namespace galopex
