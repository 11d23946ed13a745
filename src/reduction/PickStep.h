#pragma once

#include <cstdint>
#include <vector>

#include "core/ReductionOptions.h"

namespace galopex {

// Where a cycle's scan stands: the scan position P and the previous maximum (the target).
struct ScanPosition {
    int32_t p = 1;
    int64_t target = 1;
};

struct Pick {
    int32_t row = 0;    // row of the candidate list
    int64_t value = 0;  // its coverage when accepted
};

// One greedy pick over the candidates in scan order: the candidate of largest remaining
// coverage, resuming from P while the previous maximum is still available. With a threshold,
// the first candidate (from P) whose coverage reaches it is taken instead.
class PickStep {
  public:
    // rowAddress[b]: the coverage cell of candidate row b; scanOrder[1..count] are rows.
    PickStep(const std::vector<int32_t>& scanOrder, const std::vector<int32_t>& rowAddress,
             const std::vector<int32_t>& cover, int32_t count, ScanMode mode)
        : scanOrder_(scanOrder),
          rowAddress_(rowAddress),
          cover_(cover),
          count_(count),
          upward_(mode == ScanMode::Low) {}

    Pick pick(ScanPosition& at, const int64_t* threshold) const;

  private:
    int64_t valueAt(int32_t i) const {
        return cover_[static_cast<size_t>(rowAddress_[static_cast<size_t>(scanOrder_[i])])];
    }

    const std::vector<int32_t>& scanOrder_;
    const std::vector<int32_t>& rowAddress_;
    const std::vector<int32_t>& cover_;
    int32_t count_;
    bool upward_;
};

}  // namespace galopex
