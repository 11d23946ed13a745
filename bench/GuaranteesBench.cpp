// Speed of the guarantees: a development of one million results against a list of 5,000 bets.
// Figures are printed, never asserted.

#include <benchmark/benchmark.h>

#include "core/Progress.h"
#include "core/Session.h"
#include "guarantees/GuaranteeCalculation.h"
#include "guarantees/GuaranteeUniverse.h"
#include "guarantees/ListAgreement.h"

using namespace galopex;

namespace {

constexpr int32_t kListSize = 5000;

// Ten horses at each of the six positions: 10^6 results, the colocado compared as well.
void markMillion(Session& session) {
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= 10; ++h) session.clickCell(p, h);
}

// `size` bets drawn over horses 1..`horses` at every position.
BetList randomList(int horses, int32_t size = kListSize) {
    BetList list;
    list.allocate(size);
    uint32_t seed = 12345;
    for (int32_t k = 1; k <= size; ++k)
        for (int p = 1; p <= kPositions; ++p) {
            seed = seed * 1664525u + 1013904223u;
            list.at(k, p) = static_cast<uint8_t>((seed >> 20) % horses + 1);
        }
    return list;
}

void runGuarantees(benchmark::State& bench, UniverseKind kind, int listHorses) {
    AppState state;
    Session session(state);
    markMillion(session);
    const BetList list = randomList(listHorses);
    Progress progress;
    GuaranteeStats stats;
    for (auto _ : bench) {
        GuaranteeUniverse universe(session, kind, state.conditions);
        GuaranteeCalculation calculation(universe, list, kListSize, comparedPositions(session),
                                         progress);
        calculation.run(stats);
        benchmark::DoNotOptimize(stats.count);
    }
    bench.counters["results"] = stats.results;
    bench.counters["results/s"] = benchmark::Counter(static_cast<double>(stats.results),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

// The list's horses are those of the forecast: every count table is a plain array.
void BM_TotalMillionAgainst5000(benchmark::State& bench) {
    runGuarantees(bench, UniverseKind::Total, 10);
}
// The list spreads over all 20 horses: the widest count tables keep only what occurs.
void BM_TotalMillionAgainst5000Over20Horses(benchmark::State& bench) {
    runGuarantees(bench, UniverseKind::Total, 20);
}
// The conditioned universe: the development is conditioned slice by slice as well.
void BM_ConditionedMillionAgainst5000(benchmark::State& bench) {
    runGuarantees(bench, UniverseKind::Conditioned, 10);
}

// Only the count tables of a list of four million bets over all 20 horses: the stage that must
// report progress and see a stop while it works.
void BM_PreparingFourMillionBets(benchmark::State& bench) {
    constexpr int32_t kBets = 4000000;
    const BetList list = randomList(kHorses, kBets);
    Progress progress;
    for (auto _ : bench) {
        ListAgreement agreement(list, kBets, kPositions, kPositions - 4);
        benchmark::DoNotOptimize(agreement.build(progress));
    }
    bench.counters["bets/s"] =
        benchmark::Counter(kBets, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_PreparingFourMillionBets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TotalMillionAgainst5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TotalMillionAgainst5000Over20Horses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConditionedMillionAgainst5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
