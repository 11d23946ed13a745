#include "reduction/PickStep.h"

#include <algorithm>

namespace galopex {

PickStep::PickStep(const std::vector<int32_t>& scanOrder, const std::vector<int32_t>& rowAddress,
                   const std::vector<int32_t>& cover, int32_t count, ScanMode mode)
    : scanOrder_(scanOrder),
      cover_(cover),
      count_(count),
      upward_(mode == ScanMode::Low),
      bound_(static_cast<size_t>(count >> kBlockShift) + 1, std::numeric_limits<int32_t>::max()) {
    scanAddress_.reserve(static_cast<size_t>(count) + 1);
    for (int32_t i = 0; i <= count; ++i)
        scanAddress_.push_back(rowAddress[static_cast<size_t>(scanOrder[static_cast<size_t>(i)])]);
}

bool PickStep::scanBlock(int32_t& i, ScanPosition& at, const int64_t* threshold, int64_t& best,
                         int32_t& remembered) {
    const int32_t step = upward_ ? 1 : -1;
    const int32_t block = i >> kBlockShift;
    const int32_t low = std::max(block << kBlockShift, 1);
    const int32_t high = std::min(((block + 1) << kBlockShift) - 1, count_);
    const bool whole = i == (upward_ ? low : high);
    const int32_t end = upward_ ? high + 1 : low - 1;
    int64_t most = std::numeric_limits<int64_t>::min();
    for (; i != end; i += step) {
        const int64_t v = valueAt(i);
        most = std::max(most, v);
        if (v <= best) continue;
        best = v;
        remembered = scanOrder_[i];
        if (v == at.target || (threshold != nullptr && v >= *threshold)) {
            at.p = i + step;
            at.target = v;
            return true;
        }
    }
    if (whole) bound_[static_cast<size_t>(block)] = static_cast<int32_t>(most);
    return false;
}

bool PickStep::scanPass(int32_t i, ScanPosition& at, const int64_t* threshold, int64_t& best,
                        int32_t& remembered, int64_t passOver) {
    while (upward_ ? i <= count_ : i >= 1) {
        const int32_t block = i >> kBlockShift;
        if (bound_[static_cast<size_t>(block)] <= std::max(best, passOver)) {
            i = upward_ ? (block + 1) << kBlockShift : (block << kBlockShift) - 1;
            continue;
        }
        if (scanBlock(i, at, threshold, best, remembered)) return true;
    }
    return false;
}

Pick PickStep::pick(ScanPosition& at, const int64_t* threshold) {
    int64_t best = 0;
    int32_t remembered = 0;
    const int32_t first = upward_ ? 1 : count_;
    for (;;) {
        const int32_t start = at.p;
        // Only a value reaching the target or the threshold is taken, and it is taken whatever
        // lower values lie before it: blocks below both are passed over at first. Should the
        // pass take nothing, its best value and row count, and it is made again in full.
        const int64_t least = threshold != nullptr ? std::min(*threshold, at.target) : at.target;
        int64_t quickBest = best;
        int32_t quickRemembered = remembered;
        if (scanPass(start, at, threshold, quickBest, quickRemembered, least - 1))
            return {quickRemembered, quickBest};
        if (scanPass(start, at, threshold, best, remembered, std::numeric_limits<int64_t>::min()))
            return {remembered, best};
        if (start == first) {
            // Nothing raised the maximum in any scan only when every candidate is covered;
            // the caller never asks then, but take the first candidate rather than row 0.
            if (remembered == 0) remembered = scanOrder_[first];
            at.target = best;
            return {remembered, best};
        }
        at.p = first;
        at.target -= 1;
        best -= 1;
    }
}

}  // namespace galopex
