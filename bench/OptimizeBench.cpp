// How far the list shortening takes the cycles' lists: pure product spaces (every bet
// conditioned) against the best covering codes known, and the example bases against "Vesta"
// and "Corvix" given the same total time. Prints a table; nothing is asserted.
//
//   OptimizeBench [seconds] [filter]
// seconds: processor time per run (default 60, or GALOPEX_OPT_SECONDS); the 5^6 and 6^6
// spaces get twice as much. filter: run only the cases whose name contains it. With
// GALOPEX_OPT_CYCLE_RUNS set, the pure spaces also get full "Vesta" and "Corvix" runs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include "CpuClock.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "core/SilentNotifier.h"
#include "files/base/BaseReader.h"
#include "pipeline/Calculation.h"
#include "reduction/ListShortening.h"
#include "reduction/ReductionRun.h"

using namespace galopex;

namespace {

// Processor time of this thread: the machine is shared, so runs are timed by the work they
// were given rather than by the wall clock.
double cpuSeconds() {
    return cpuSecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

// Stops a run after a number of processor seconds.
class Deadline : public Progress {
  public:
    // The deadline is fixed when the object is made, so the budget counts from construction and
    // not from the first check; making it just before the run keeps the setup out of the budget.
    explicit Deadline(double seconds) : end_(cpuSeconds() + seconds) {}
    // The clock is read only while no stop has been asked for. Once requestStop has been called,
    // the base's answer stands. Example: built with 30 at a thread time of 5 s, it first answers
    // true at a check made at 35 s or later.
    bool stopRequested() override {
        if (!Progress::stopRequested() && cpuSeconds() >= end_) requestStop();
        return Progress::stopRequested();
    }

  private:
    double end_;
};

// The start must come from cpuSeconds on the same thread, since both ends read that thread's
// clock.
double secondsSince(double t) {
    return cpuSeconds() - t;
}

// What one shortening leaves: the length of its list, the construction count (printed as "codes"),
// its steps, the processor seconds it took and the lower bound it reported.
struct Shortened {
    int32_t count = 0;
    int32_t construction = 0;
    int64_t steps = 0;
    double seconds = 0;
    int32_t bound = 0;
};

// The tables are built from the state's shape, pass flags and conditioned bets, so the state must
// already hold the conditioned development in horse indices. The list is taken by value, so the
// caller's copy is left as it was. The same seconds go to the deadline and to the run's options.
Shortened shorten(const AppState& state, const ReductionSettings& settings, BetList list,
                  int32_t count, double seconds) {
    DevelopmentShape shape(state.horsesPerPosition);
    ShorteningTables tables{shape, state.passFlags, state.conditionedBets, state.conditionedCount};
    ListShortening shortening(tables, settings);
    Deadline deadline(seconds);
    const double t0 = cpuSeconds();
    ShorteningOutcome out = shortening.run(list, count, deadline, {.cpuSeconds = seconds});
    return {out.count, out.constructionCount, out.steps, secondsSince(t0), out.lowerBound};
}

// ---- pure product spaces ----

struct PureCase {
    const char* name;
    int q;
    int radius;
    int bestKnown;
    double timeFactor;
};

// Bet k is k-1 written in base q, with position 6 least significant and each digit plus one.
// Example with q = 3 and k = 5: rest 4 gives position 6 the horse 2, then rest 1 gives position 5
// the horse 2, and the rest get 1. The scan order is left as the identity 0..total.
void preparePure(AppState& state, int q) {
    int64_t total = 1;
    for (int p = 1; p <= kPositions; ++p) {
        state.horsesPerPosition[p] = static_cast<uint8_t>(q);
        total *= q;
    }
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(static_cast<size_t>(total) + 1, 0);
    state.conditionedBets.allocate(total);
    for (int64_t k = 1; k <= total; ++k) {
        int64_t rest = k - 1;
        uint8_t* bet = state.conditionedBets.row(k);
        for (int p = kPositions; p >= 1; --p) {
            bet[p - 1] = static_cast<uint8_t>(rest % q + 1);
            rest /= q;
        }
    }
    state.conditionedCount = static_cast<int32_t>(total);
    state.scanOrder.resize(static_cast<size_t>(total) + 1);
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
}

// The scan order is reset to the identity before each run, so runs with different reductors start
// from the same order. The third argument is an eighth of the conditioned count: 512 for the 4096
// bets of 4^6.
int32_t runCycles(AppState& state, ReductionSettings settings, Reductor reductor, double seconds) {
    settings.reductor = reductor;
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
    Deadline deadline(seconds);
    ReductionRun run(state, settings, state.conditionedCount / 8, deadline);
    return run.run().bestCount;
}

// t is the case's share, seconds times its factor, so 60 s gives 5^6 a t of 120. The space is
// rebuilt after each full cycle run so each run starts afresh. The shortening starts from a Corvix
// run of a tenth of t (at least 1 s, 12 s here) and then gets the whole t. Without cycle runs the
// Vesta and Corvix columns print 0.
void runPure(const PureCase& c, double seconds, bool withCycleRuns) {
    const double t = seconds * c.timeFactor;
    AppState state;
    preparePure(state, c.q);
    ReductionSettings settings;
    settings.radius = c.radius;
    int32_t vesta = 0, corvix = 0;
    if (withCycleRuns) {
        vesta = runCycles(state, settings, Reductor::Vesta, t);
        preparePure(state, c.q);
        corvix = runCycles(state, settings, Reductor::Corvix, t);
        preparePure(state, c.q);
    }
    const double startTime = std::max(1.0, t / 10);
    const int32_t start = runCycles(state, settings, Reductor::Corvix, startTime);
    Shortened s = shorten(state, settings, state.finalBets, start, t);
    std::printf(
        "%-22s %9d %7d %7d | Corvix %4.0fs: %6d | codes %6d | shortened %6d in %5.1fs"
        " (%lld steps) | bound %6d\n",
        c.name, c.bestKnown, vesta, corvix, startTime, start, s.construction, s.count, s.seconds,
        static_cast<long long>(s.steps), s.bound);
    std::fflush(stdout);
}

// ---- example bases through the calculation ----

struct BaseCase {
    const char* name;
    const char* file;
    int typeIndex;
};

struct Calculated {
    AppState state;
    Session model{state};
    int32_t count = 0;
};

// The example base is found beside this source file. The whole calculation runs with the case's
// type and the given reductor under a processor-time deadline, and the count kept is the session's
// reductionShown.
void calculate(Calculated& c, const BaseCase& b, Reductor reductor, double seconds) {
    const std::string here = __FILE__;
    const std::string path = here.substr(0, here.rfind('/')) + "/../examples/" + b.file;
    loadBase(c.model, path, b.file);
    c.model.options.typeIndex = b.typeIndex;
    c.model.options.reductorIndex = static_cast<int>(reductor);
    SilentNotifier notifier;
    Deadline deadline(seconds);
    Calculation calculation(c.model, deadline, notifier);
    calculation.run();
    c.count = c.model.reductionShown;
}

// The calculation hands back horse numbers; the shortening works on horse indices.
void backToIndices(Calculated& c) {
    // A position with one horse takes index 1 at once; any other horse number becomes its index at
    // that position. Both the final list and the conditioned bets are converted, so the start list
    // and the shortening's tables agree.
    const HorseTables& tables = c.state.horseTables;
    auto convert = [&](BetList& list, int32_t rows) {
        for (int32_t k = 1; k <= rows; ++k) {
            uint8_t* bet = list.row(k);
            for (int p = 1; p <= kPositions; ++p)
                bet[p - 1] = c.state.horsesPerPosition[p] == 1 ? 1 : tables.indexOf(bet[p - 1], p);
        }
    };
    convert(c.state.finalBets, c.count);
    convert(c.state.conditionedBets, c.state.conditionedCount);
}

// Vesta and Corvix each get the full budget. A Corvix run gets a quarter of it and hands its list
// to the shortening for the other three quarters, so both sides spend the same total. The margin
// is how much shorter the result is than the better cycle list: best 1000 and shortened 950 print
// +50 (5.0%).
void runBase(const BaseCase& b, double seconds) {
    Calculated vesta, corvix, start;
    calculate(vesta, b, Reductor::Vesta, seconds);
    calculate(corvix, b, Reductor::Corvix, seconds);
    const double startTime = seconds / 4;
    calculate(start, b, Reductor::Corvix, startTime);
    backToIndices(start);
    // The settings come from the options the start calculation used, so the shortening keeps its
    // radius.
    ReductionSettings settings = correctReductionOptions(start.model.options);
    Shortened s =
        shorten(start.state, settings, start.state.finalBets, start.count, seconds - startTime);
    const int32_t best = std::min(vesta.count, corvix.count);
    std::printf(
        "%-22s N=%6d | Vesta %6d  Corvix %6d (%4.0fs) | Corvix %4.0fs %6d + codes %6d"
        " + shortened %4.0fs: %6d  margin %+d (%.1f%%)\n",
        b.name, start.state.conditionedCount, vesta.count, corvix.count, seconds, startTime,
        start.count, s.construction, s.seconds, s.count, best - s.count,
        100.0 * (best - s.count) / best);
    std::fflush(stdout);
}

// The settings come from the environment, which is how main passes its arguments. Each case whose
// name contains the filter runs once per iteration, pure spaces first.
void BM_OptimizeTable(benchmark::State& st) {
    double seconds = 60;
    if (const char* env = std::getenv("GALOPEX_OPT_SECONDS")) seconds = std::atof(env);
    const char* filter = std::getenv("GALOPEX_OPT_FILTER");
    const bool cycleRuns = std::getenv("GALOPEX_OPT_CYCLE_RUNS") != nullptr;
    auto wanted = [&](const char* name) {
        return filter == nullptr || std::string(name).find(filter) != std::string::npos;
    };
    // Each entry gives the name, the q, the radius, the best known size printed in the "known"
    // column, and the time factor.
    const std::vector<PureCase> pure = {
        {"2^6 r1", 2, 1, 12, 1},      {"3^6 r1", 3, 1, 73, 1},   {"4^6 r1", 4, 1, 256, 1},
        {"5^6 r1", 5, 1, 625, 2},     {"6^6 r1", 6, 1, 1840, 2}, {"8^6 r1", 8, 1, 8192, 1},
        {"10^6 r1", 10, 1, 20000, 1}, {"3^6 r2", 3, 2, 17, 1},   {"4^6 r2", 4, 2, 52, 1},
    };
    const std::vector<BaseCase> bases = {
        {"modesta Al 4", "modesta_con_filtros.xml", 1},
        {"modesta Al 3", "modesta_con_filtros.xml", 2},
        {"amplia Al 4", "amplia_al4.xml", 1},
        {"amplia Al 3", "amplia_al4.xml", 2},
    };
    for (auto _ : st) {
        std::printf("time per run: %.0f s (x2 for 5^6 and 6^6)\n", seconds);
        std::printf("%-22s %9s %7s %7s\n", "space", "known", "Vesta", "Corvix");
        for (const PureCase& c : pure)
            if (wanted(c.name)) runPure(c, seconds, cycleRuns);
        for (const BaseCase& b : bases)
            if (wanted(b.name)) runBase(b, seconds);
    }
}

}  // namespace

BENCHMARK(BM_OptimizeTable)->Iterations(1)->Unit(benchmark::kSecond);

// The arguments are moved into the environment and argc is cut to 1, so benchmark::Initialize sees
// none of them. A first argument that is not a positive number leaves every argument to the
// library.
int main(int argc, char** argv) {
    // A first plain number sets the seconds per run, a second word the case filter.
    if (argc > 1 && std::atof(argv[1]) > 0) {
        setenv("GALOPEX_OPT_SECONDS", argv[1], 1);
        if (argc > 2) setenv("GALOPEX_OPT_FILTER", argv[2], 1);
        argc = 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
