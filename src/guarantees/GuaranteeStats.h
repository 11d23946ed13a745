#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace galopex {

// Levels of a result against the list: level 6 ("al 5") down to level 2 ("al 1"). A result
// whose nearest bet is further away than level 2 is the residue ("de 1 a 0 aciertos").
constexpr int kTopLevel = 6;
constexpr int kLowestLevel = 2;

// A number per level, indexed by the level itself (entries 0 and 1 unused).
using LevelCounts = std::array<int32_t, kTopLevel + 1>;

// What a guarantees calculation found: for how many results the nearest bet of the list sits at
// each level, and, over the results of one level k, the fewest and the most bets of the list at
// each level j ≤ k.
struct GuaranteeStats {
    // Where every minimum starts: above any possible count, so the first result of a level
    // always sets it. A fixed start such as 64000 would show a wrong minimum for big lists.
    static constexpr int32_t kNoMinimumYet = std::numeric_limits<int32_t>::max();

    int32_t results = 0;  // T, the results examined
    LevelCounts count{};
    std::array<LevelCounts, kTopLevel + 1> cellMin{};  // [k][j], 2 ≤ j ≤ k ≤ 6
    std::array<LevelCounts, kTopLevel + 1> cellMax{};

    GuaranteeStats() { reset(); }
    void reset();
    // Counts one result, given how many bets of the list sit at each level from it.
    void record(const LevelCounts& betsAtLevel);
    // Results whose nearest bet is below level 2.
    int32_t residue() const;
};

}  // namespace galopex
