#include "reduction/ShorteningGoal.h"

#include <algorithm>
#include <cmath>

namespace galopex {

bool ShorteningGoal::better(int32_t size, int64_t covered, int32_t otherSize,
                            int64_t otherCovered) const {
    const bool fits = size <= budget;
    const bool otherFits = otherSize <= budget;
    if (fits != otherFits) return fits;
    const bool ok = meets(covered);
    const bool otherOk = meets(otherCovered);
    if (ok != otherOk) return ok;
    if (ok) return size < otherSize || (size == otherSize && covered > otherCovered);
    return covered > otherCovered || (covered == otherCovered && size < otherSize);
}

ShorteningGoal ShorteningGoal::of(const ReductionSettings& settings, int32_t conditioned,
                                  int32_t /*startSize*/) {
    ShorteningGoal goal;
    if (settings.byColumns) {
        goal.need = conditioned;
        goal.budget = std::max(settings.columns, 1);
        return goal;
    }
    // The smallest covered count the cycles accept: their progress G is computed in double
    // precision, which can fall one short of the exact quotient, so the same formula decides.
    const int64_t n = conditioned;
    const int64_t q = settings.percentage < 0 ? 0 : settings.percentage;
    auto accepted = [&](int64_t c) {
        return std::floor(static_cast<double>(c) / static_cast<double>(n) * 100.0) >=
               static_cast<double>(q);
    };
    int64_t c = std::max<int64_t>(0, (q * n + 99) / 100 - 2);
    while (c < n && !accepted(c)) ++c;
    goal.need = c;
    return goal;
}

}  // namespace galopex
