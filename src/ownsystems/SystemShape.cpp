/*
 * Describes a system by how many horses it plays at each position, counted from a loaded system's
 * occurrences or from a grid's marks. It writes these counts as dash-joined text and compares two
 * shapes by their counts sorted from largest to smallest, so the position order does not matter.
 */
#include "ownsystems/SystemShape.h"

#include <algorithm>
#include <functional>
#include <span>

#include "core/ForecastGrid.h"
#include "files/base/BaseValueText.h"

namespace galopex {

namespace {

std::array<int32_t, kPositions> descending(const SystemShape& shape) {
    std::array<int32_t, kPositions> counts;
    // Index 0 is unused and is left out of the sort.
    std::copy(shape.begin() + 1, shape.end(), counts.begin());
    std::sort(counts.begin(), counts.end(), std::greater<>());
    return counts;
}

std::string joined(std::span<const int32_t> counts) {
    basefile::ListText text('-');
    for (int32_t count : counts) text.add(std::to_string(count));
    return text.text();
}

}  // namespace

SystemShape shapeOf(const HorseOccurrences& occurrences) {
    SystemShape shape{};
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= kHorses; ++h)
            if (occurrences[h][p] > 0) ++shape[p];
    return shape;
}

SystemShape shapeOf(const ForecastGrid& grid) {
    SystemShape shape{};
    for (int p = 1; p <= kPositions; ++p) shape[p] = grid.markedCount(p);
    return shape;
}

std::string shapeText(const SystemShape& shape) {
    return joined(std::span(shape).subspan(1));
}

std::string sortedShapeText(const SystemShape& shape) {
    return "(" + joined(descending(shape)) + ")";
}

bool sameCounts(const SystemShape& a, const SystemShape& b) {
    return descending(a) == descending(b);
}

}  // namespace galopex
