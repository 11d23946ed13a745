#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "reduction/DevelopmentShape.h"

namespace galopex {

// Walks the ball of bets within `radius` changed positions of a centre, in the engine's fixed
// order: the centre; then for each distance d, every set of d positions in lexicographic order,
// and for each set every combination of replacement indices (first position outermost, each
// ascending, skipping the centre's own index). The visitor gets each bet's address.
class BallWalk {
  public:
    BallWalk(const DevelopmentShape& shape, int radius);

    template <typename Visit>
    void walk(const uint8_t* centre, Visit&& visit) const {
        int64_t base = shape_.address(centre);
        visit(base);
        for (const PositionSet& set : sets_) walkSet(set, 0, centre, base, visit);
    }

    int radius() const { return radius_; }

  private:
    struct PositionSet {
        int size = 0;
        std::array<int, 4> positions{};
    };

    template <typename Visit>
    void walkSet(const PositionSet& set, int depth, const uint8_t* centre, int64_t addr,
                 Visit& visit) const {
        int p = set.positions[depth];
        int own = centre[p - 1];
        int64_t stride = shape_.stride(p);
        int64_t first = addr - (own - 1) * stride;
        for (int i = 1; i <= shape_.n(p); ++i) {
            if (i == own) continue;
            int64_t next = first + (i - 1) * stride;
            if (depth + 1 == set.size)
                visit(next);
            else
                walkSet(set, depth + 1, centre, next, visit);
        }
    }

    const DevelopmentShape& shape_;
    int radius_;
    std::vector<PositionSet> sets_;
};

}  // namespace galopex
