#include "reduction/CoverageTable.h"

#include <algorithm>

#include "core/Progress.h"
#include "reduction/CoverageBuilder.h"

namespace galopex {

CoverageTable::CoverageTable(AppState& state, const DevelopmentShape& shape, int radius)
    : state_(state), shape_(shape), radius_(radius), ball_(shape, radius) {}

bool CoverageTable::build(Progress& progress) {
    CoverageBuilder builder(shape_, radius_);
    return builder.build(state_.conditionedBets, state_.conditionedCount, state_.coverTable,
                         progress);
}

void CoverageTable::startCycle() {
    if (radius_ == 0) return;
    covered_.assign(static_cast<size_t>(shape_.total()), 0);
}

void CoverageTable::markCovered(int64_t address) {
    std::array<uint8_t, kPositions> bet{};
    int64_t rest = address;
    for (int p = 1; p <= kPositions; ++p) {
        bet[p - 1] = static_cast<uint8_t>(rest / shape_.stride(p) + 1);
        rest %= shape_.stride(p);
    }
    ball_.walk(bet.data(), [this](int64_t x) { --state_.coverTable[static_cast<size_t>(x)]; });
}

void CoverageTable::coverAround(const uint8_t* picked) {
    if (radius_ == 0) {
        // Radius 0 covers only the bet itself, with no test.
        int64_t a = shape_.address(picked);
        if (conditioned(a)) --state_.coverTable[static_cast<size_t>(a)];
        return;
    }
    ball_.walk(picked, [this](int64_t t) {
        uint8_t& flag = covered_[static_cast<size_t>(t)];
        if (flag || !conditioned(t)) return;
        flag = 1;
        markCovered(t);
    });
}

}  // namespace galopex
