#pragma once

#include <algorithm>

#include "core/BarSpan.h"
#include "reduction/SearchClock.h"

namespace galopex {

// The bar while the work before the searches (the lower bound, the constructions) is done on
// the calling thread. That time is not part of the searches' budget, so the bar gives it the
// share it takes of the whole: the work's own percentage tells how far it has come, and so how
// long it will take in all. When steps bound the searches, how long they take cannot be told
// beforehand: the work before them then fills a fixed first part of the bar, unless the time
// asked for gives it more.
class PreparationBar : public BarSpan {
  public:
    PreparationBar(Progress& run, double budget, bool stepsBounded = false)
        : BarSpan(run, 0),
          start_(threadCpuSeconds()),
          budget_(budget),
          stepsBounded_(stepsBounded) {}

    static constexpr int kStepsBoundedShare = 10;

    void setPercent(int done) override {
        if (done <= 0) return;
        const double spent = threadCpuSeconds() - start_;
        if (budget_ > 0) shown_ = std::max(shown_, share(spent, spent * 100 / done));
        if (stepsBounded_)
            shown_ = std::max(shown_, std::min(done, 100) * kStepsBoundedShare / 100);
        BarSpan::setPercent(shown_);
    }
    // Where the searches' part of the bar begins: what the work before them took of the whole.
    int searchesFrom() const {
        int from = stepsBounded_ ? kStepsBoundedShare : 0;
        if (budget_ > 0) {
            const double spent = threadCpuSeconds() - start_;
            from = std::max(from, share(spent, spent));
        }
        return std::clamp(from, shown_, 99);
    }

  private:
    int share(double spent, double whole) const {
        return static_cast<int>(100 * spent / (whole + budget_));
    }

    double start_;
    double budget_;
    bool stepsBounded_;
    int shown_ = 0;
};

}  // namespace galopex
