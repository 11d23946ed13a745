#include "reduction/ShorteningGoal.h"

#include <algorithm>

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
    // The smallest covered count the cycles accept: the first whose share, in whole percent,
    // reaches the percentage.
    const int64_t n = conditioned;
    const int64_t q = std::clamp<int64_t>(settings.percentage, 0, 100);
    goal.need = (q * n + 99) / 100;
    return goal;
}

}  // namespace galopex
