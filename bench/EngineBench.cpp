// Speed and memory of the engine: the full development with conditions, the coverage build,
// and reduction cycles per second. Figures are printed, never asserted.

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

#include "CpuClock.h"
#include "core/ConditionSet.h"
#include "core/Progress.h"
#include "core/SilentNotifier.h"
#include "pipeline/Calculation.h"
#include "reduction/BallWalk.h"
#include "reduction/CoverageBuilder.h"
#include "reduction/ReductionRun.h"

using namespace galopex;

namespace {

// Peak resident memory of the process so far, in MB.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

void addGroupsAndRatings(ConditionSet& c) {
    c.filterActive[kGroupsSwitch] = 1;
    c.filterActive[kRatingsSwitch] = 1;
    for (int g = 1; g <= 10; ++g) {
        for (int r = 1; r <= 4; ++r)
            for (int h = g; h <= 20; h += 3) c.groups.horse[g][r][h] = 1;
        for (int hits = 1; hits <= 4; ++hits) c.groups.allowedHits[g][hits] = 1;
        c.groups.twinFirst[g][1] = static_cast<uint8_t>(g);
        c.groups.twinSecond[g][1] = static_cast<uint8_t>(g + 1);
    }
    for (int k = 1; k <= 5; ++k) {
        for (int race = 1; race <= 5; ++race)
            for (int h = 1; h <= 20; ++h)
                c.ratings.value[race][k][h] = static_cast<int16_t>((h * 7 + race * k) % 11);
        c.ratings.min[k][1] = 10;
        c.ratings.max[k][1] = 40;
    }
}

void BM_SelectAllDevelopedAndConditioned(benchmark::State& st) {
    for (auto _ : st) {
        AppState state;
        Session session(state);
        session.selectAll();
        addGroupsAndRatings(state.conditions);
        Progress progress;
        SilentNotifier notifier;
        Calculation calculation(session, progress, notifier);
        calculation.run();
        st.counters["developed"] = state.totalDev;
        st.counters["conditioned"] = session.state().conditionedCount;
    }
    st.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SelectAllDevelopedAndConditioned)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest list the program can hand over: 64,000,000 bets with no condition but the
// same-horse rule, kept whole ("Al directo" 100 %).
void BM_SelectAllUnconditioned(benchmark::State& st) {
    for (auto _ : st) {
        AppState state;
        Session session(state);
        session.selectAll();
        Progress progress;
        SilentNotifier notifier;
        Calculation(session, progress, notifier).run();
        st.counters["final"] = session.reductionShown;
    }
    st.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_SelectAllUnconditioned)->Unit(benchmark::kMillisecond)->Iterations(1);

// A development of `horses` per position with every bet conditioned.
void prepare(AppState& state, int horses) {
    int64_t total = 1;
    for (int p = 1; p <= 6; ++p) {
        state.horsesPerPosition[p] = static_cast<uint8_t>(horses);
        total *= horses;
    }
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(total + 1, 0);
    state.conditionedBets.allocate(total);
    int64_t row = 0;
    std::array<uint8_t, 6> bet{1, 1, 1, 1, 1, 1};
    for (int64_t k = 0; k < total; ++k) {
        state.conditionedBets.setRow(++row, bet.data());
        for (int p = 5; p >= 0; --p) {
            if (++bet[p] <= horses) break;
            bet[p] = 1;
        }
    }
    state.conditionedCount = static_cast<int32_t>(total);
    state.scanOrder.resize(total + 1);
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
}

void BM_CoverageBuild(benchmark::State& st) {
    AppState state;
    prepare(state, static_cast<int>(st.range(0)));
    DevelopmentShape shape(state.horsesPerPosition);
    std::vector<int32_t> table(shape.total());
    Progress progress;
    for (auto _ : st) {
        CoverageBuilder builder(shape, static_cast<int>(st.range(1)));
        builder.build(state.conditionedBets, state.conditionedCount, table, progress);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_CoverageBuild)
    ->Args({8, 1})
    ->Args({8, 2})
    ->Args({5, 3})
    ->Unit(benchmark::kMillisecond);

// Stops after a fixed number of cycles.
class CycleLimit : public Progress {
  public:
    explicit CycleLimit(int64_t limit) : limit_(limit) {}
    void cycleCompleted(int64_t cycles) override {
        if (cycles >= limit_) requestStop();
    }

  private:
    int64_t limit_;
};

void BM_ReductionCycles(benchmark::State& st) {
    const int64_t cycles = 20;
    ReductionSettings settings;
    settings.radius = 1;
    settings.reductor = st.range(0) == 0 ? Reductor::Vesta : Reductor::Corvix;
    for (auto _ : st) {
        st.PauseTiming();
        AppState state;
        prepare(state, 6);
        CycleLimit progress(cycles);
        st.ResumeTiming();
        ReductionRun run(state, settings, state.conditionedCount / 8, progress);
        ReductionOutcome outcome = run.run();
        st.counters["best"] = outcome.bestCount;
    }
    st.counters["cycles_per_s"] = benchmark::Counter(static_cast<double>(cycles) * st.iterations(),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReductionCycles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// CPU seconds of this thread: on a machine shared with other work, wall time says little.
double cpuSeconds() {
    return cpuSecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

// CPU seconds of a whole run of `cycles` cycles "Al 4" (radius 1) on a development of 10^6
// conditioned bets, coverage build included.
double runSeconds(int64_t cycles) {
    AppState state;
    prepare(state, 10);
    ReductionSettings settings;
    settings.radius = 1;
    CycleLimit progress(cycles);
    const double start = cpuSeconds();
    ReductionRun run(state, settings, state.conditionedCount / 8, progress);
    benchmark::DoNotOptimize(run.run());
    return cpuSeconds() - start;
}

// The memory-bound floor of one such cycle: every bet is covered once, and covering a bet
// takes one from each cell of its ball. Here nothing else is done: the development is walked in
// order and each ball covered by whole lines by strides (BallWalk::takeOneFromEach), on the
// one-byte counts a cycle uses at radius 1.
double floorSeconds() {
    std::array<uint8_t, kPositions + 1> n{};
    n.fill(10);
    const DevelopmentShape shape(n);
    const BallWalk ball(shape, 1);
    // Every cell of a full development is within the radius of 55 bets.
    std::vector<uint8_t> cells(static_cast<size_t>(shape.total()),
                               static_cast<uint8_t>(ball.size()));
    std::array<uint8_t, kPositions> bet{1, 1, 1, 1, 1, 1};
    const double start = cpuSeconds();
    for (int64_t a = 0; a < shape.total(); ++a) {
        ball.takeOneFromEach(cells.data(), bet.data(), a);
        for (int p = kPositions - 1; p >= 0; --p) {
            if (++bet[p] <= 10) break;
            bet[p] = 1;
        }
    }
    benchmark::DoNotOptimize(cells.data());
    return cpuSeconds() - start;
}

// One cycle at 10^6 "Al 4" beside its floor, measured side by side in each iteration in CPU
// time: the cycle is the difference between runs of 4 and 1 cycles, over 3; the best of each is
// kept.
void BM_CycleBesideFloor(benchmark::State& st) {
    double bestCycle = 1e9, bestFloor = 1e9;
    for (auto _ : st) {
        const double cycle = (runSeconds(4) - runSeconds(1)) / 3;
        bestFloor = std::min(bestFloor, floorSeconds());
        bestCycle = std::min(bestCycle, cycle);
        st.SetIterationTime(cycle);
    }
    st.counters["cycle_ms"] = bestCycle * 1000;
    st.counters["floor_ms"] = bestFloor * 1000;
    st.counters["x_floor"] = bestCycle / bestFloor;
}
BENCHMARK(BM_CycleBesideFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
