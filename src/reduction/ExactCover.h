#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "reduction/Neighbourhood.h"

namespace galopex {

class Progress;

// The shortest list of conditioned bets that covers every conditioned bet, found by branch
// and bound on sets small enough to hold as bit sets: cover the uncovered bet with the fewest
// neighbours first, each way in turn, and give up a branch that cannot beat the best list.
class ExactCover {
  public:
    static constexpr size_t kMostBets = 256;

    // `elements` (at most kMostBets) are the addresses of the conditioned bets, ascending.
    ExactCover(const Neighbourhood& near, std::span<const uint32_t> elements);

    struct Proof {
        int32_t fewest = 0;          // no cover has fewer bets
        std::vector<uint32_t> list;  // a cover of that many bets, or empty when `upper` is one
    };
    // Looks for a cover shorter than `upper` bets (the length of a known one) within `nodes`
    // branchings; nothing when the limit or the stop request came first.
    std::optional<Proof> solve(int32_t upper, int64_t nodes, Progress& progress);

  private:
    using Bits = std::array<uint64_t, kMostBets / 64>;
    static int count(const Bits& b);

    void branch(const Bits& uncovered, std::vector<int>& chosen);

    std::span<const uint32_t> elements_;
    std::vector<Bits> balls_;      // by element: the elements within the radius
    std::vector<int> byBallSize_;  // elements, fewest neighbours first
    int widest_ = 1;               // most elements in one ball
    std::vector<int> best_;
    int32_t bestSize_ = 0;
    int64_t nodesLeft_ = 0;
    bool abandoned_ = false;
    Progress* progress_ = nullptr;
};

}  // namespace galopex
