#include "reduction/BallWalk.h"

namespace galopex {

namespace {

void collectSets(int size, int start, std::array<int, 4>& chosen, int depth,
                 const DevelopmentShape& shape, std::vector<std::array<int, 5>>& out) {
    if (depth == size) {
        std::array<int, 5> set{};
        set[0] = size;
        for (int k = 0; k < size; ++k) set[k + 1] = chosen[k];
        out.push_back(set);
        return;
    }
    for (int p = start; p <= kPositions; ++p) {
        chosen[depth] = p;
        collectSets(size, p + 1, chosen, depth + 1, shape, out);
    }
}

}  // namespace

BallWalk::BallWalk(const DevelopmentShape& shape, int radius) : shape_(shape), radius_(radius) {
    std::vector<std::array<int, 5>> raw;
    std::array<int, 4> chosen{};
    for (int d = 1; d <= radius && d <= 4; ++d) collectSets(d, 1, chosen, 0, shape, raw);
    for (const auto& r : raw) {
        PositionSet set;
        set.size = r[0];
        bool empty = false;
        for (int k = 0; k < set.size; ++k) {
            set.positions[k] = r[k + 1];
            // A position with one horse has no replacement, so the whole set is empty.
            if (shape.n(set.positions[k]) < 2) empty = true;
        }
        if (!empty) sets_.push_back(set);
    }
}

}  // namespace galopex
