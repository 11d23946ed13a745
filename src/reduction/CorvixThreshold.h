#pragma once

#include <cstdint>

namespace galopex {

// The acceptance threshold of the "Corvix" reductor: it starts out of reach, is set to the
// coverage of the run's first pick, and is lowered by a step once per sector, wrapping back
// to its maximum.
class CorvixThreshold {
  public:
    int64_t value() const { return t_; }
    int64_t maximum() const { return max_; }
    bool belowMaximum() const { return t_ < max_; }

    void setFromFirstPick(int64_t coverage) {
        max_ = coverage;
        t_ = coverage;
        step_ = coverage >= 1001  ? 100
                : coverage >= 501 ? 50
                : coverage >= 201 ? 20
                : coverage >= 51  ? 10
                                  : 1;
    }
    void lower() {
        if (t_ > 1) {
            t_ -= step_;
            if (t_ < 1) t_ = max_;
        } else {
            t_ = max_;
        }
    }

  private:
    int64_t t_ = 10000;
    int64_t max_ = 10000;
    int64_t step_ = 1;
};

}  // namespace galopex
