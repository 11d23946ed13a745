#pragma once

#include <algorithm>

#include "core/BarSpan.h"
#include "reduction/SearchClock.h"

namespace galopex {

// The bar while the work before the searches (the lower bound, the constructions) is done on
// the calling thread. That time is not part of the searches' budget, so the bar gives it the
// share it takes of the whole: the work's own percentage tells how far it has come, and so how
// long it will take in all.
class PreparationBar : public BarSpan {
  public:
    PreparationBar(Progress& run, double budget)
        : BarSpan(run, 0), start_(threadCpuSeconds()), budget_(budget) {}

    void setPercent(int done) override {
        if (budget_ <= 0 || done <= 0) return;
        const double spent = threadCpuSeconds() - start_;
        shown_ = std::max(shown_, share(spent, spent * 100 / done));
        BarSpan::setPercent(shown_);
    }
    // Where the searches' part of the bar begins: what the work before them took of the whole.
    int searchesFrom() const {
        if (budget_ <= 0) return 0;
        const double spent = threadCpuSeconds() - start_;
        return std::clamp(share(spent, spent), shown_, 99);
    }

  private:
    int share(double spent, double whole) const {
        return static_cast<int>(100 * spent / (whole + budget_));
    }

    double start_;
    double budget_;
    int shown_ = 0;
};

}  // namespace galopex
