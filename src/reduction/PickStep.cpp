#include "reduction/PickStep.h"

namespace galopex {

Pick PickStep::pick(ScanPosition& at, const int64_t* threshold) const {
    int64_t best = 0;
    int32_t remembered = 0;
    const int32_t first = upward_ ? 1 : count_;
    const int32_t step = upward_ ? 1 : -1;
    for (;;) {
        const int32_t start = at.p;
        for (int32_t i = start; upward_ ? i <= count_ : i >= 1; i += step) {
            int64_t v = valueAt(i);
            if (v <= best) continue;
            best = v;
            remembered = scanOrder_[i];
            if (v == at.target || (threshold != nullptr && v >= *threshold)) {
                at.p = i + step;
                at.target = v;
                return {remembered, v};
            }
        }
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
