#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/Positions.h"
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
        walkBets(centre, [&visit](int64_t address, const uint8_t*) { visit(address); });
    }
    // The same walk, the visitor also given the six horse indices of each bet (valid during
    // the call), so that it need not decode the address.
    template <typename Visit>
    void walkBets(const uint8_t* centre, Visit&& visit) const {
        std::array<uint8_t, kPositions> bet;
        std::copy(centre, centre + kPositions, bet.begin());
        int64_t base = shape_.address(centre);
        visit(base, static_cast<const uint8_t*>(bet.data()));
        for (const PositionSet& set : sets_) walkSet(set, 0, bet, base, visit);
    }

    // Takes one from the count of every bet within the radius of `centre`, whose address is
    // `address`. At radius 1 the ball is the six lines through the centre: each is walked
    // whole, by its stride, and the centre, met once by each line, is given back five.
    template <typename Cell>
    void takeOneFromEach(Cell* cells, const uint8_t* centre, int64_t address) const {
        if (radius_ != 1) {
            walk(centre, [cells](int64_t x) { --cells[x]; });
            return;
        }
        for (int p = 1; p <= kPositions; ++p)
            takeFromLine(cells, address - (centre[p - 1] - 1) * shape_.stride(p), p, Cell{1});
        cells[address] = static_cast<Cell>(cells[address] + (kPositions - 1));
    }

    // At radius 1: for each bet of the ball around `centre` (whose address is `address`) that
    // `take(bet address)` accepts, takes one from every cell of that bet's ball. The bets lie on
    // the six lines through the centre, and a bet's line along the position where it differs
    // from the centre is that same line: it is walked once, taking as many as it holds such
    // bets, instead of once for each. The counts come out as takeOneFromEach would leave them.
    template <typename Cell, typename Take>
    void takeAroundEach(Cell* cells, const uint8_t* centre, int64_t address, Take&& take) const {
        const Cell centreTaken = take(address) ? 1 : 0;
        std::array<int64_t, kPositions + 1> lineStart{};
        std::array<int, kPositions + 2> firstOn{};  // bets taken on the centre's line p
        std::array<int64_t, kPositions*(kHorses - 1)> taken;
        int count = 0;
        for (int p = 1; p <= kPositions; ++p) {
            const int64_t stride = shape_.stride(p);
            lineStart[p] = address - (centre[p - 1] - 1) * stride;
            firstOn[p] = count;
            int64_t t = lineStart[p];
            for (int i = 1; i <= shape_.n(p); ++i, t += stride)
                if (i != centre[p - 1] && take(t)) taken[static_cast<size_t>(count++)] = t;
        }
        firstOn[kPositions + 1] = count;
        for (int p = 1; p <= kPositions; ++p) {
            const int onLine = firstOn[p + 1] - firstOn[p] + centreTaken;
            if (onLine > 0) takeFromLine(cells, lineStart[p], p, static_cast<Cell>(onLine));
        }
        // A bet taken on the centre's line p has the centre's index at every other position q.
        for (int p = 1; p <= kPositions; ++p)
            for (int j = firstOn[p]; j < firstOn[p + 1]; ++j)
                for (int q = 1; q <= kPositions; ++q)
                    if (q != p)
                        takeFromLine(
                            cells,
                            taken[static_cast<size_t>(j)] - (centre[q - 1] - 1) * shape_.stride(q),
                            q, Cell{1});
        for (int j = 0; j < count; ++j) {
            Cell& cell = cells[taken[static_cast<size_t>(j)]];
            cell = static_cast<Cell>(cell + (kPositions - 1));
        }
        if (centreTaken) cells[address] = static_cast<Cell>(cells[address] + (kPositions - 1));
    }

    int radius() const { return radius_; }
    // Bets within the radius of any one bet, the centre included.
    int64_t size() const;

  private:
    // Takes `k` from every cell of the line along position p that starts at `start`.
    template <typename Cell>
    void takeFromLine(Cell* cells, int64_t start, int p, Cell k) const {
        const int64_t stride = shape_.stride(p);
        Cell* cell = cells + start;
        for (int i = shape_.n(p); i > 0; --i, cell += stride) *cell = static_cast<Cell>(*cell - k);
    }

    struct PositionSet {
        int size = 0;
        std::array<int, 4> positions{};
    };

    // Changes the positions of the set from `depth` on in `bet`, putting each back after.
    template <typename Visit>
    void walkSet(const PositionSet& set, int depth, std::array<uint8_t, kPositions>& bet,
                 int64_t addr, Visit& visit) const {
        const int p = set.positions[depth];
        const uint8_t own = bet[p - 1];
        const int64_t stride = shape_.stride(p);
        const int64_t first = addr - (own - 1) * stride;
        for (int i = 1; i <= shape_.n(p); ++i) {
            if (i == own) continue;
            const int64_t next = first + (i - 1) * stride;
            bet[p - 1] = static_cast<uint8_t>(i);
            if (depth + 1 == set.size)
                visit(next, static_cast<const uint8_t*>(bet.data()));
            else
                walkSet(set, depth + 1, bet, next, visit);
        }
        bet[p - 1] = own;
    }

    const DevelopmentShape& shape_;
    int radius_;
    std::vector<PositionSet> sets_;
};

}  // namespace galopex
