#pragma once

// A deliberately plain judge of a shortened list, straight from the rules: every bet is
// compared with every listed bet position by position, over the whole development.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace galopex::test {

using IndexBet = std::array<uint8_t, 6>;  // horse indices 1..n_p

struct LiteralSpace {
    std::array<int, 7> n{};     // horses per position, 1..6
    std::vector<uint8_t> pass;  // by ordinal 1..total: 1 = conditioned
    int radius = 0;

    int64_t total() const {
        int64_t t = 1;
        for (int p = 1; p <= 6; ++p) t *= n[p];
        return t;
    }
    IndexBet decode(int64_t ordinal) const {
        IndexBet b{};
        int64_t rest = ordinal - 1;
        for (int p = 6; p >= 1; --p) {
            b[p - 1] = static_cast<uint8_t>(rest % n[p] + 1);
            rest /= n[p];
        }
        return b;
    }
    int64_t ordinal(const IndexBet& b) const {
        int64_t o = 0;
        for (int p = 1; p <= 6; ++p) o = o * n[p] + (b[p - 1] - 1);
        return o + 1;
    }
    int64_t conditioned() const {
        int64_t c = 0;
        for (int64_t k = 1; k <= total(); ++k) c += pass[k];
        return c;
    }
    // Conditioned bets within the radius of some listed bet.
    int64_t covered(const std::vector<IndexBet>& list) const {
        int64_t c = 0;
        for (int64_t k = 1; k <= total(); ++k) {
            if (!pass[k]) continue;
            const IndexBet t = decode(k);
            bool near = false;
            for (const IndexBet& b : list) {
                int d = 0;
                for (int p = 0; p < 6; ++p) d += b[p] != t[p];
                if (d <= radius) {
                    near = true;
                    break;
                }
            }
            c += near ? 1 : 0;
        }
        return c;
    }
    bool allConditioned(const std::vector<IndexBet>& list) const {
        for (const IndexBet& b : list)
            if (!pass[ordinal(b)]) return false;
        return true;
    }
    // The cycles' own test of a percentage: floor(covered / N × 100) >= Q, in doubles.
    bool reaches(int64_t covered, int32_t percentage) const {
        return std::floor(static_cast<double>(covered) / static_cast<double>(conditioned()) *
                          100.0) >= percentage;
    }
};

}  // namespace galopex::test
