#pragma once

#include <array>
#include <cstdint>

#include "core/Positions.h"

namespace galopex {

// The mixed-radix shape of a development: n_p horses at each position, position 6 fastest.
// Bets here are horse indices 1..n_p; the address of a bet is its development ordinal − 1.
class DevelopmentShape {
  public:
    DevelopmentShape() = default;
    explicit DevelopmentShape(const std::array<uint8_t, kPositions + 1>& horsesPerPosition);

    int n(int p) const { return n_[p]; }
    int64_t stride(int p) const { return stride_[p]; }
    int64_t total() const { return total_; }

    // 0-based address of a bet given as six 1-based horse indices.
    int64_t address(const uint8_t* indices) const {
        int64_t a = 0;
        for (int p = 1; p <= kPositions; ++p) a += (indices[p - 1] - 1) * stride_[p];
        return a;
    }
    int64_t ordinal(const uint8_t* indices) const { return address(indices) + 1; }
    // The inverse of address(): the six 1-based horse indices of the bet at `address`.
    void decode(int64_t address, uint8_t* indices) const {
        for (int p = 1; p < kPositions; ++p) {
            const int64_t digit = address / stride_[p];
            indices[p - 1] = static_cast<uint8_t>(digit + 1);
            address -= digit * stride_[p];
        }
        indices[kPositions - 1] = static_cast<uint8_t>(address + 1);
    }

  private:
    std::array<int, kPositions + 1> n_{};
    std::array<int64_t, kPositions + 1> stride_{};
    int64_t total_ = 0;
};

// Number of positions at which two bets differ (0..6).
inline int betDistance(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int p = 0; p < kPositions; ++p) d += a[p] != b[p] ? 1 : 0;
    return d;
}

}  // namespace galopex
