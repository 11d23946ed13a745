#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/PassFlags.h"
#include "core/Positions.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {

// A renaming of horses position by position (horse index i at position p becomes map[p][i])
// that takes the conditioned bets onto themselves. It keeps distances between bets, so a list
// made of whole orbits under it covers an orbit exactly when it covers one of its bets.
struct HorseSymmetry {
    // map[p][i] for p 1..6 and horse index i 1..n_p; index 0 unused.
    std::array<std::array<uint8_t, kHorses + 1>, kPositions + 1> map{};
    int order = 1;  // of the renaming: the most bets an orbit holds
};

// The renamings worth searching under: at each position the horses that any conditioned bet
// may swap with each other without leaving the conditioned bets fall into classes; a renaming
// of prime order k turns k horses at a time round within a class, at the positions it moves.
// Orbits with bets that differ at three or more positions cover well, so it moves three
// positions (two when no more qualify), and every choice of them gives a renaming.
class SymmetryFinder {
  public:
    // `elements`: the addresses of the conditioned bets, ascending.
    SymmetryFinder(const DevelopmentShape& shape, const PassFlags& passFlags,
                   std::span<const uint32_t> elements);

    // At most `most` renamings, in a fixed order.
    std::vector<HorseSymmetry> candidates(size_t most) const;

  private:
    // Whether exchanging horses a and b at position p keeps every conditioned bet conditioned.
    bool exchangeable(int p, int a, int b) const;
    // The horse classes of position p: class number by horse index (1..n_p).
    std::vector<int> classesOf(int p) const;
    // A renaming of order k at position p (identity where no class takes a k-cycle).
    std::array<uint8_t, kHorses + 1> turn(int p, int k) const;

    const DevelopmentShape& shape_;
    const PassFlags& passFlags_;
    std::span<const uint32_t> elements_;
    std::array<std::vector<int>, kPositions + 1> classes_;
};

}  // namespace galopex
