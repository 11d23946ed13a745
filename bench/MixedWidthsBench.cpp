// The list shortening on conditioned forecasts of mixed widths, as people play them: the
// better of the "Vesta" and "Corvix" lists, what the shortening makes of it in a budget of
// processor seconds per search, and the lower bound it proves. Prints a table; nothing is
// asserted.
//
//   MixedWidthsBench [seconds] [threads] [filter] [radius]
// seconds: processor seconds per search (default 60); threads: searches at once (default 1);
// filter: run only the cases whose name contains it; radius: only that radius (default 1 and 2).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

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

double clockSeconds(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Ends the cycles after a number of processor seconds of this thread.
class CycleDeadline : public Progress {
  public:
    explicit CycleDeadline(double seconds)
        : end_(clockSeconds(CLOCK_THREAD_CPUTIME_ID) + seconds) {}
    bool stopRequested() override {
        if (!Progress::stopRequested() && clockSeconds(CLOCK_THREAD_CPUTIME_ID) >= end_)
            requestStop();
        return Progress::stopRequested();
    }

  private:
    double end_;
};

// With GALOPEX_MIX_TRACE set, prints each new best list of the shortening with the process's
// processor seconds, to see when a search stops finding shorter lists.
class BestTrace : public Progress {
  public:
    void setBestCount(int32_t count) override {
        Progress::setBestCount(count);
        if (std::getenv("GALOPEX_MIX_TRACE") != nullptr)
            std::printf("  best %d at %.1fs\n", count, clockSeconds(CLOCK_PROCESS_CPUTIME_ID));
    }
};

// The conditioned bets of a development in horse indices, as the pipeline leaves them.
void fillConditioned(AppState& state, const std::array<uint8_t, 7>& n,
                     const std::function<bool(const uint8_t*)>& passes) {
    state.horsesPerPosition = n;
    int64_t total = 1;
    for (int p = 1; p <= kPositions; ++p) total *= n[static_cast<size_t>(p)];
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(static_cast<size_t>(total) + 1, 1);
    std::vector<std::array<uint8_t, 6>> rows;
    for (int64_t k = 1; k <= total; ++k) {
        std::array<uint8_t, 6> bet{};
        int64_t rest = k - 1;
        for (int p = kPositions; p >= 1; --p) {
            bet[static_cast<size_t>(p - 1)] =
                static_cast<uint8_t>(rest % n[static_cast<size_t>(p)] + 1);
            rest /= n[static_cast<size_t>(p)];
        }
        if (!passes(bet.data())) continue;
        state.passFlags.pass(k);
        rows.push_back(bet);
    }
    state.conditionedBets.allocate(static_cast<int64_t>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        state.conditionedBets.setRow(static_cast<int64_t>(r) + 1, rows[r].data());
    state.conditionedCount = static_cast<int32_t>(rows.size());
}

// A group condition: how many positions hold one of their first `first` horses.
int favourites(const uint8_t* bet, int first, int from, int to) {
    int count = 0;
    for (int p = from; p <= to; ++p) count += bet[p - 1] <= first ? 1 : 0;
    return count;
}

// An example base, conditioned as "&CALCULAR" would with no reduction asked for.
void fillFromBase(AppState& state, const char* file) {
    const std::string here = __FILE__;
    const std::string path = here.substr(0, here.rfind('/')) + "/../examples/" + file;
    Session session(state);
    loadBase(session, path);
    session.options.typeIndex = 0;
    session.options.percentageText = "100";
    Progress progress;
    SilentNotifier notifier;
    Calculation(session, progress, notifier).run();
    for (int p = 1; p <= kPositions; ++p)
        state.horsesPerPosition[static_cast<size_t>(p)] =
            static_cast<uint8_t>(state.horseTables.count(p));
}

int32_t greedy(AppState& state, int radius, Reductor reductor, double seconds) {
    ReductionSettings settings;
    settings.radius = radius;
    settings.reductor = reductor;
    state.scanOrder.resize(static_cast<size_t>(state.conditionedCount) + 1);
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
    CycleDeadline deadline(seconds);
    ReductionRun run(state, settings, state.conditionedCount / 8, deadline);
    return run.run().bestCount;
}

// GALOPEX_MIX_SEED picks another seed, to see how much a result owes to it.
uint64_t seed() {
    const char* env = std::getenv("GALOPEX_MIX_SEED");
    return env != nullptr ? std::strtoull(env, nullptr, 10) : 0;
}

struct Case {
    const char* name;
    std::function<void(AppState&)> fill;
};

void runCase(const Case& c, int radius, double seconds, int threads) {
    AppState state;
    c.fill(state);
    if (state.conditionedCount < 1) {
        // The examples are found through this file's path as the compiler saw it, which may be
        // relative to the build folder.
        std::printf("%-34s r%d: no conditioned bets (run from the build folder)\n", c.name, radius);
        return;
    }
    const double greedySeconds = std::max(2.0, seconds / 10);
    const int32_t vesta = greedy(state, radius, Reductor::Vesta, greedySeconds);
    BetList vestaList = state.finalBets;
    const int32_t corvix = greedy(state, radius, Reductor::Corvix, greedySeconds);
    int32_t start = corvix;
    if (vesta < corvix) {
        state.finalBets = vestaList;
        start = vesta;
    }
    ReductionSettings settings;
    settings.radius = radius;
    DevelopmentShape shape(state.horsesPerPosition);
    ShorteningTables tables{shape, state.passFlags, state.conditionedBets, state.conditionedCount};
    BestTrace trace;
    const double wall0 = clockSeconds(CLOCK_MONOTONIC);
    const double cpu0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    ShorteningOutcome out = ListShortening(tables, settings)
                                .run(state.finalBets, start, trace,
                                     {.seed = seed(), .cpuSeconds = seconds, .threads = threads});
    const double wall = clockSeconds(CLOCK_MONOTONIC) - wall0;
    const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    std::printf(
        "%-34s r%d N=%6d | Vesta %5d Corvix %5d | optimized %5d (%+.1f%%) | orbits %5d"
        " | bound %5d%s | %6.1fs CPU %6.1fs wall, %lld steps\n",
        c.name, radius, state.conditionedCount, vesta, corvix, out.count,
        100.0 * (out.count - start) / start, out.orbitCount, out.lowerBound,
        out.shortest() ? " (shortest)" : "", cpu, wall, static_cast<long long>(out.steps));
    std::fflush(stdout);
}

void BM_MixedWidths(benchmark::State& st) {
    double seconds = 60;
    int threads = 1;
    if (const char* env = std::getenv("GALOPEX_MIX_SECONDS")) seconds = std::atof(env);
    if (const char* env = std::getenv("GALOPEX_MIX_THREADS")) threads = std::atoi(env);
    const char* filter = std::getenv("GALOPEX_MIX_FILTER");
    const int onlyRadius =
        std::getenv("GALOPEX_MIX_RADIUS") ? std::atoi(std::getenv("GALOPEX_MIX_RADIUS")) : 0;
    const std::vector<Case> cases = {
        {"widths 4.5.5.3.5.4, one group",
         [](AppState& s) {
             fillConditioned(s, {0, 4, 5, 5, 3, 5, 4}, [](const uint8_t* b) {
                 const int f = favourites(b, 2, 1, 6);
                 return f >= 2 && f <= 4;
             });
         }},
        {"widths 6.3.7.2.4.5, two groups",
         [](AppState& s) {
             fillConditioned(s, {0, 6, 3, 7, 2, 4, 5}, [](const uint8_t* b) {
                 const int f = favourites(b, 2, 1, 3);
                 const int g = favourites(b, 1, 4, 6);
                 return f >= 1 && f <= 2 && g >= 1 && g <= 2;
             });
         }},
        // Every horse weighs differently at every position, as ratings do: no horses can be
        // swapped, so no list of orbits helps.
        {"widths 5.4.6.3.4.5, ratings",
         [](AppState& s) {
             fillConditioned(s, {0, 5, 4, 6, 3, 4, 5}, [](const uint8_t* b) {
                 int sum = 0;
                 for (int p = 0; p < 6; ++p) sum += b[p] * (p + 2);
                 return sum >= 45 && sum <= 75;
             });
         }},
        {"amplia_al4.xml", [](AppState& s) { fillFromBase(s, "amplia_al4.xml"); }},
        {"modesta_con_filtros.xml",
         [](AppState& s) { fillFromBase(s, "modesta_con_filtros.xml"); }},
    };
    for (auto _ : st) {
        std::printf("processor seconds per search: %.0f, searches at once: %d\n", seconds, threads);
        for (int radius : {1, 2})
            for (const Case& c : cases)
                if ((onlyRadius == 0 || radius == onlyRadius) &&
                    (filter == nullptr || std::string(c.name).find(filter) != std::string::npos))
                    runCase(c, radius, seconds, threads);
    }
}

}  // namespace

BENCHMARK(BM_MixedWidths)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    if (argc > 1 && std::atof(argv[1]) > 0) {
        setenv("GALOPEX_MIX_SECONDS", argv[1], 1);
        if (argc > 2) setenv("GALOPEX_MIX_THREADS", argv[2], 1);
        if (argc > 3) setenv("GALOPEX_MIX_FILTER", argv[3], 1);
        if (argc > 4) setenv("GALOPEX_MIX_RADIUS", argv[4], 1);
        argc = 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
