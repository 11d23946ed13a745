#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "files/bets/AsciiBetImport.h"
#include "guarantees/GuaranteeCalculation.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeUniverse.h"
#include "pipeline/Calculation.h"

namespace galopex {
namespace {

// A forecast of 324 bets over six slices of the development, twins active, and a list of bets
// with duplicates and with horses outside the forecast.
class GuaranteeFixture : public ::testing::Test {
  protected:
    void markForecast(bool colocadoReduced) {
        session.setReduceColocadoChecked(colocadoReduced);
        mark(1, {1, 2, 3});
        mark(2, {4, 5});
        mark(3, {1, 2});
        mark(4, {3, 6, 7});
        mark(5, {1, 2, 3});
        mark(6, {1, 2, 3});
        activateTwins();
    }
    void activateTwins() {
        ConditionSet& c = state.conditions;
        c.filterActive[kTwinsSwitch] = 1;
        const uint8_t pairs[][2] = {{1, 2}, {2, 3}, {3, 1}, {1, 3}};
        for (const auto& pair : pairs) {
            ++c.twins.count;
            c.twins.first[c.twins.count] = pair[0];
            c.twins.second[c.twins.count] = pair[1];
        }
    }
    void mark(int p, std::initializer_list<int> horses) {
        for (int h : horses) session.clickCell(p, h);
    }
    // A bet of the forecast twice, then bets spread over horses 1..12.
    void makeList(int32_t count) {
        list.allocate(count);
        const uint8_t forecastBet[6] = {1, 4, 1, 3, 1, 2};
        list.setRow(1, forecastBet);
        list.setRow(2, forecastBet);
        uint32_t seed = 7;
        for (int32_t k = 3; k <= count; ++k)
            for (int p = 1; p <= kPositions; ++p) {
                seed = seed * 1664525u + 1013904223u;
                list.at(k, p) = static_cast<uint8_t>((seed >> 24) % 12 + 1);
            }
    }
    // Develops and conditions as "&CALCULAR" does, without reducing.
    void calculateUnreduced() {
        Progress progress;
        test::RecordingNotifier notifier;
        ASSERT_TRUE(Calculation(session, progress, notifier).run());
    }

    AppState state;
    Session session{state};
    BetList list;
};

// The definition itself: every result against every bet of the list.
GuaranteeStats bruteForce(const AppState& calculated, bool conditionedOnly, const BetList& list,
                          int32_t count, int positions) {
    GuaranteeStats expected;
    for (int64_t x = 1; x <= calculated.totalDev; ++x) {
        if (conditionedOnly && !calculated.passFlags.passes(x)) continue;
        LevelCounts atLevel{};
        for (int32_t b = 1; b <= count; ++b) {
            int distance = 0;
            for (int p = 1; p <= positions; ++p)
                distance += calculated.bets.at(x, p) != list.at(b, p) ? 1 : 0;
            if (distance <= 4) ++atLevel[6 - distance];
        }
        ++expected.results;
        int top = 6;
        while (top >= 2 && atLevel[top] == 0) --top;
        if (top < 2) continue;
        bool first = expected.count[top]++ == 0;
        for (int j = 2; j <= top; ++j) {
            expected.cellMin[top][j] =
                first ? atLevel[j] : std::min(expected.cellMin[top][j], atLevel[j]);
            expected.cellMax[top][j] =
                first ? atLevel[j] : std::max(expected.cellMax[top][j], atLevel[j]);
        }
    }
    return expected;
}

constexpr int32_t kListSize = 12;

struct LevelCase {
    const char* name;
    UniverseKind universe;
    bool colocadoReduced;
    int64_t denseLimit;  // 0: every count table kept sparse
};

class GuaranteeLevels : public GuaranteeFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GuaranteeLevels, MatchEveryResultComparedWithEveryBet) {
    const LevelCase c = GetParam();
    markForecast(c.colocadoReduced);
    makeList(kListSize);
    const int positions = comparedPositions(session);
    EXPECT_EQ(positions, c.colocadoReduced ? 6 : 5);

    calculateUnreduced();
    GuaranteeUniverse universe(session, c.universe, state.appliedConditions);
    Progress progress;
    GuaranteeStats stats;
    ASSERT_TRUE(GuaranteeCalculation(universe, list, kListSize, positions, progress, c.denseLimit)
                    .run(stats));

    GuaranteeStats expected =
        bruteForce(state, c.universe == UniverseKind::Conditioned, list, kListSize, positions);
    EXPECT_EQ(stats.results, expected.results);
    EXPECT_EQ(stats.count, expected.count);
    int levelsReached = 0;
    for (int k = 2; k <= 6; ++k) {
        if (expected.count[k] == 0) continue;
        ++levelsReached;
        for (int j = 2; j <= k; ++j) {
            EXPECT_EQ(stats.cellMin[k][j], expected.cellMin[k][j]) << k << "," << j;
            EXPECT_EQ(stats.cellMax[k][j], expected.cellMax[k][j]) << k << "," << j;
        }
    }
    EXPECT_EQ(levelsReached, 5);  // the case reaches every row of the matrix
    EXPECT_GT(stats.residue(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    UniversesAndColocado, GuaranteeLevels,
    ::testing::Values(
        LevelCase{"TotalColocadoReduced", UniverseKind::Total, true, ListAgreement::kDenseCells},
        LevelCase{"TotalColocadoNotReduced", UniverseKind::Total, false,
                  ListAgreement::kDenseCells},
        LevelCase{"ConditionedColocadoReduced", UniverseKind::Conditioned, true,
                  ListAgreement::kDenseCells},
        LevelCase{"ConditionedColocadoNotReduced", UniverseKind::Conditioned, false,
                  ListAgreement::kDenseCells},
        LevelCase{"TotalColocadoReducedSparse", UniverseKind::Total, true, 0},
        LevelCase{"ConditionedColocadoNotReducedSparse", UniverseKind::Conditioned, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The conditions edited after a calculation do not undo it: the conditioned universe stays the
// bets it conditioned, the count the window's title gives.
TEST_F(GuaranteeFixture, ConditionedUniverseHoldsTheBetsTheCalculationConditions) {
    markForecast(true);
    calculateUnreduced();
    state.conditions.twins.count = 1;  // three of its four pairs taken out afterwards
    GuaranteeUniverse universe(session, UniverseKind::Conditioned, state.appliedConditions);
    int64_t results = 0;
    while (universe.nextSlice())
        for (int64_t k = 1; k <= universe.sliceRows(); ++k) results += universe.isResult(k) ? 1 : 0;
    EXPECT_EQ(results, session.state().conditionedCount);
    EXPECT_LT(session.state().conditionedCount, state.totalDev);
}

TEST_F(GuaranteeFixture, WithTheBaseFromAFileOnlyTheImportedBetsAreConditioned) {
    Progress progress;
    test::RecordingNotifier notifier;
    session.switchBaseSource(1, notifier);
    const test::TempFolder folder("guarantee_import");
    const auto path = folder / "bets.txt";
    // Three distinct bets, one twice; the last one is eliminated by its twin (2, 1).
    std::ofstream(path) << "010203040102\r\n010203040102\r\n020203040203\r\n010303040201\r\n";
    ASSERT_TRUE(importAsciiBets(session, path.string(), "x.txt", progress, notifier));
    activateTwins();
    calculateUnreduced();
    const BetList& bets = state.importedBets;
    GuaranteeStats total, conditioned;
    for (auto [kind, stats] : {std::pair{UniverseKind::Total, &total},
                               std::pair{UniverseKind::Conditioned, &conditioned}}) {
        GuaranteeUniverse universe(session, kind, state.appliedConditions);
        ASSERT_TRUE(GuaranteeCalculation(universe, bets, 4, 6, progress).run(*stats));
    }
    EXPECT_EQ(total.results, state.totalDev);
    EXPECT_EQ(conditioned.results, 2);
    EXPECT_EQ(conditioned.results, session.state().conditionedCount);
}

TEST_F(GuaranteeFixture, ListsOf64000BetsOrMoreShowTheirTrueMinimum) {
    for (int p = 1; p <= 5; ++p) mark(p, {1});
    mark(6, {2});
    // 70,000 bets that agree with the one result on positions 1 and 2 only.
    const int32_t count = 70000;
    list.allocate(count);
    for (int32_t k = 1; k <= count; ++k) {
        int32_t rest = k;
        uint8_t* bet = list.row(k);
        bet[0] = 1;
        bet[1] = 1;
        for (int p = 2; p < 6; ++p, rest /= 18) bet[p] = static_cast<uint8_t>(rest % 18 + 3);
    }
    GuaranteeUniverse universe(session, UniverseKind::Total, state.conditions);
    Progress progress;
    GuaranteeStats stats;
    ASSERT_TRUE(GuaranteeCalculation(universe, list, count, 6, progress).run(stats));
    GuaranteeDisplay display('.');
    display.showResults(stats);
    EXPECT_EQ(stats.count[2], 1);
    EXPECT_EQ(display.cellCaption(2, 2), "70000-70000");
}

// Asks to stop at the first check made in the phase `stopIn`.
class StopInPhase : public Progress {
  public:
    explicit StopInPhase(const char* stopIn) : stopIn_(stopIn) {}
    bool stopRequested() override {
        ++checks;
        return std::string_view(phase()) == stopIn_;
    }
    int checks = 0;

  private:
    std::string_view stopIn_;
};

TEST_F(GuaranteeFixture, AStopWhileTheTablesAreMadeEndsTheRunBeforeAnyResult) {
    markForecast(true);
    makeList(40);
    GuaranteeUniverse universe(session, UniverseKind::Total, state.conditions);
    StopInPhase progress(GuaranteeCalculation::kPreparing);
    GuaranteeStats stats;
    EXPECT_FALSE(GuaranteeCalculation(universe, list, 40, 6, progress).run(stats));
    EXPECT_EQ(progress.checks, 1);
    EXPECT_EQ(stats.results, 0);
}

TEST_F(GuaranteeFixture, AStopWhileComparingEndsTheRunWithinAThousandResults) {
    // 8^6 = 262,144 results: the stop is looked at many times along the way.
    for (int p = 1; p <= kPositions; ++p) mark(p, {1, 2, 3, 4, 5, 6, 7, 8});
    makeList(40);
    GuaranteeUniverse universe(session, UniverseKind::Total, state.conditions);
    StopInPhase progress(GuaranteeCalculation::kComparing);
    GuaranteeStats stats;
    EXPECT_FALSE(GuaranteeCalculation(universe, list, 40, 6, progress).run(stats));
    EXPECT_GT(stats.results, 0);
    EXPECT_LE(stats.results, 1024);
    EXPECT_LT(stats.results, state.totalDev);
}

}  // namespace
}  // namespace galopex
