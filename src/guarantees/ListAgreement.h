#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/BetList.h"
#include "core/Positions.h"
#include "guarantees/MarginalTable.h"

namespace galopex {

class Progress;
class WorkMeter;

// Bets of the list agreeing with a result on exactly a positions, indexed by a = 0..6.
using Agreements = std::array<int64_t, kPositions + 1>;

// Tells, for any result, how many bets of a list agree with it on exactly a of the first
// `positions` positions.
//
// Comparing a result with every bet costs the list's length. Instead, for every set S of
// positions we count once how many bets show each combination of horses on S. For a result x,
// F_k = Σ over the sets S of size k of the bets agreeing with x on S counts each bet that agrees
// on m positions C(m, k) times, so the bets agreeing on exactly a positions are
// Σ_{k ≥ a} (−1)^(k−a) C(k, a) F_k. Only the sets of at least `fewest` positions are kept, which
// is all the sums for a ≥ `fewest` need.
class ListAgreement {
  public:
    // Tables with more possible combinations than this keep only the ones that occur.
    static constexpr int64_t kDenseCells = int64_t{1} << 20;

    // Takes bets 1..count of `list` (never beyond its rows), which must outlive it; the
    // tables are made by build().
    ListAgreement(const BetList& list, int32_t count, int positions, int fewest);

    // Makes the tables, reporting the share made to `progress` and checking its stop request
    // all along: on a list of millions this takes a while. False when stopped; count() may be
    // called only after a build that returned true.
    bool build(Progress& progress, int64_t denseLimit = kDenseCells);

    // Fills agreeing[a] for fewest ≤ a ≤ positions; the other entries are 0.
    void count(const uint8_t* result, Agreements& agreeing) const;

  private:
    static constexpr int kSets = 1 << kPositions;

    // The horse's 0-based place among the list's horses at position p (0-based), or −1.
    int index(int p, uint8_t horse) const { return index_[static_cast<size_t>(p)][horse]; }
    // Numbers the list's horses at each position; false when stopped.
    bool indexHorses(WorkMeter& meter);
    void sizeSets();
    int64_t addressOf(unsigned set, const uint8_t* bet) const;
    bool buildTables(int64_t denseLimit, WorkMeter& meter);

    const BetList& list_;
    int positions_;
    int fewest_;
    int32_t count_;
    std::array<std::array<int16_t, 256>, kPositions> index_{};
    std::array<int64_t, kPositions> horses_{};  // the list's horses at each position
    std::array<int64_t, kSets> cells_{};        // possible combinations of each set
    std::array<int, kSets> size_{};             // positions in each set
    std::array<std::array<int64_t, kPositions + 1>, kPositions + 1> binomial_{};
    std::vector<MarginalTable> tables_;  // by set; empty below `fewest` positions
};

}  // namespace galopex
