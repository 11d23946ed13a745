/*
 * Test helpers that feed the reduction engine from a LiteralInput, which holds six position widths
 * and a pass flag per bet ordinal. prepareState fills the AppState fields the engine reads, and
 * randomInput draws such inputs. runEngine prepares the state and then runs a ReductionRun whose
 * progress stops after in.stopAfterCycles cycles.
 */
#pragma once

#include <cstdint>
#include <numeric>
#include <random>

#include "LiteralReduction.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "reduction/ReductionRun.h"

namespace galopex::test {

// Stops the run once a number of cycles has completed, as galopex-cli --cycles does.
class CycleLimit : public Progress {
  public:
    explicit CycleLimit(int64_t limit) : limit_(limit) {}
    void cycleCompleted(int64_t cycles) override {
        // A limit of 0 or less never stops the run. Otherwise the stop is requested as soon as the
        // completed count reaches the limit.
        if (limit_ > 0 && cycles >= limit_) requestStop();
    }

  private:
    int64_t limit_;
};

// Fills the state the reduction reads from a shape and a conditioned mask (by ordinal).
inline void prepareState(AppState& state, const LiteralInput& in) {
    int64_t total = 1;
    for (int p = 1; p <= 6; ++p) {
        state.horsesPerPosition[p] = static_cast<uint8_t>(in.n[p]);
        total *= in.n[p];
    }
    // total is the product of the six widths and must fit int32_t.
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(total + 1, 1);
    int32_t n = 0;
    for (int64_t k = 1; k <= total; ++k) n += in.pass[k];
    state.conditionedBets.allocate(n);
    int32_t row = 0;
    for (int64_t k = 1; k <= total; ++k) {
        if (!in.pass[k]) continue;
        state.passFlags.pass(k);
        // Ordinals are 1-based, with position 6 changing fastest. With width 3 everywhere, ordinal
        // 5 gives rest 4. Position 6 is then 4 % 3 + 1 = 2 and position 5 is 1 % 3 + 1 = 2.
        // Positions 1 to 4 stay 1.
        int64_t rest = k - 1;
        uint8_t* bet = state.conditionedBets.row(++row);
        for (int p = 6; p >= 1; --p) {
            bet[p - 1] = static_cast<uint8_t>(rest % in.n[p] + 1);
            rest /= in.n[p];
        }
    }
    state.conditionedCount = n;
    // scanOrder holds 0..n, so rows are visited in the order they were written; entry 0 matches
    // the unused row index 0.
    state.scanOrder.resize(n + 1);
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
}

inline LiteralInput randomInput(std::mt19937& rng, int maxHorses, double passRate) {
    LiteralInput in;
    std::uniform_int_distribution<int> horses(1, maxHorses);
    std::bernoulli_distribution keep(passRate);
    int64_t total = 1;
    for (int p = 1; p <= 6; ++p) total *= (in.n[p] = horses(rng));
    in.pass.assign(total + 1, 0);
    bool any = false;
    for (int64_t k = 1; k <= total; ++k) any |= (in.pass[k] = keep(rng));
    // At least one bet always passes, so the engine never receives an empty conditioned set.
    if (!any) in.pass[1] = 1;
    return in;
}

inline ReductionOutcome runEngine(AppState& state, const LiteralInput& in) {
    prepareState(state, in);
    CycleLimit progress(in.stopAfterCycles);
    ReductionRun run(state, in.settings, state.conditionedCount / 8, progress);
    return run.run();
}

}  // namespace galopex::test
