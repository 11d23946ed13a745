#include "reduction/Neighbourhood.h"

namespace galopex {

namespace {

// Bets within `radius` changed positions of one bet: the sum over every set of up to `radius`
// positions of the product of the alternatives at those positions.
int64_t ballSizeOf(const DevelopmentShape& shape, int radius) {
    std::array<int64_t, kPositions + 1> bySize{};  // bySize[d]: bets at distance exactly d
    bySize[0] = 1;
    for (int p = 1; p <= kPositions; ++p)
        for (int d = kPositions; d >= 1; --d) bySize[d] += bySize[d - 1] * (shape.n(p) - 1);
    int64_t total = 0;
    for (int d = 0; d <= radius && d <= kPositions; ++d) total += bySize[d];
    return total;
}

}  // namespace

Neighbourhood::Neighbourhood(const DevelopmentShape& shape, int radius)
    : shape_(&shape), cells_(shape.total()), size_(ballSizeOf(shape, radius)) {
    ball_.emplace(shape, radius);
}

Neighbourhood::Neighbourhood(int groupSize, std::vector<int> moves, std::vector<uint16_t> sums)
    : moves_(std::move(moves)),
      sums_(std::move(sums)),
      cells_(groupSize),
      size_(static_cast<int64_t>(moves_.size())) {}

}  // namespace galopex
