/*
 * Compares the reduction engine with test::LiteralReduction, bet for bet, over random inputs for
 * each reductor, scan mode and radius listed. Other tests check that every conditioned bet is
 * covered, which rule ends each mode, exact percentage stops, and a stop before the first cycle
 * finishes. Each test builds a LiteralInput and runs runEngine on a fresh AppState. Where a
 * reference result is computed from the same input, the engine's state.finalBets must match it
 * exactly.
 */
#include <gtest/gtest.h>

#include <random>

#include "LiteralReduction.h"
#include "ReductionInputs.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "reduction/ReductionRun.h"

namespace galopex {
namespace {

using test::randomInput;
using test::runEngine;

struct RunCase {
    const char* name;
    Reductor reductor;
    ScanMode mode;
    int radius;
    bool byColumns;
    int32_t percentage;
    int32_t columns;
    bool cycles;
    int32_t sectors;
};

// Makes gtest print a case as its name rather than as raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class SameAsLiteralRules : public ::testing::TestWithParam<RunCase> {};

TEST_P(SameAsLiteralRules, BetForBet) {
    const RunCase& c = GetParam();
    // The seed mixes the radius and the reductor, so cases draw different inputs that still repeat
    // from run to run.
    std::mt19937 rng(1234 + c.radius * 17 + static_cast<int>(c.reductor) * 5);
    for (int trial = 0; trial < 8; ++trial) {
        // Odd trials use up to 4 horses per position and even trials up to 3. Trials 0, 3 and 6
        // keep 90 % of bets; the rest keep 50 %.
        test::LiteralInput in = randomInput(rng, trial % 2 ? 4 : 3, trial % 3 ? 0.5 : 0.9);
        in.settings.radius = c.radius;
        in.settings.reductor = c.reductor;
        in.settings.mode = c.mode;
        in.settings.byColumns = c.byColumns;
        in.settings.percentage = c.percentage;
        in.settings.columns = c.columns;
        in.settings.cycles = c.cycles;
        in.settings.sectors = c.sectors;
        // Both sides stop after 12 cycles, so runs with cycles on still end.
        in.stopAfterCycles = 12;
        test::LiteralResult expected = test::LiteralReduction(in).run();
        AppState state;
        ReductionOutcome got = runEngine(state, in);
        ASSERT_EQ(got.cycles, expected.cycles) << c.name << " trial " << trial;
        ASSERT_EQ(got.bestCount, expected.bestCount) << c.name << " trial " << trial;
        // finalBets is 1-based in row and position, while the literal result is 0-based in both.
        for (int32_t k = 1; k <= got.bestCount; ++k)
            for (int p = 1; p <= 6; ++p)
                ASSERT_EQ(state.finalBets.at(k, p), expected.best[k - 1][p - 1])
                    << c.name << " trial " << trial << " bet " << k;
    }
}

// The last argument names each instance after its case, so a failure reports the case name.
INSTANTIATE_TEST_SUITE_P(
    Reductors, SameAsLiteralRules,
    ::testing::Values(
        RunCase{"VestaLowR1", Reductor::Vesta, ScanMode::Low, 1, false, 100, 1, true, 50},
        RunCase{"VestaHighR1", Reductor::Vesta, ScanMode::High, 1, false, 100, 1, true, 50},
        RunCase{"VestaLowR2", Reductor::Vesta, ScanMode::Low, 2, false, 100, 1, true, 50},
        RunCase{"VestaHighR3", Reductor::Vesta, ScanMode::High, 3, false, 100, 1, true, 50},
        RunCase{"VestaDirect80", Reductor::Vesta, ScanMode::Low, 0, false, 80, 1, true, 50},
        RunCase{"VestaColumnsOff", Reductor::Vesta, ScanMode::Low, 1, true, 100, 5, false, 50},
        RunCase{"VestaColumnsOn", Reductor::Vesta, ScanMode::High, 1, true, 100, 30, true, 50},
        RunCase{"CorvixLowR1", Reductor::Corvix, ScanMode::Low, 1, false, 100, 1, true, 2},
        RunCase{"CorvixHighR1", Reductor::Corvix, ScanMode::High, 1, false, 100, 1, true, 1},
        RunCase{"CorvixLowR2", Reductor::Corvix, ScanMode::Low, 2, false, 95, 1, true, 3},
        RunCase{"CorvixHighR2", Reductor::Corvix, ScanMode::High, 2, false, 100, 1, true, 0},
        RunCase{"CorvixLowR3", Reductor::Corvix, ScanMode::Low, 3, false, 100, 1, true, 2},
        RunCase{"CorvixDirect", Reductor::Corvix, ScanMode::High, 0, false, 70, 1, true, 2},
        RunCase{"CorvixColumns", Reductor::Corvix, ScanMode::Low, 1, true, 100, 4, true, 2},
        RunCase{"CorvixNoCycles", Reductor::Corvix, ScanMode::Low, 1, false, 100, 1, false, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// At radius 3 on 4^6 a cell counts up to 694 bets: more than a byte holds.
TEST(ReductionRun, CountsBeyondAByteGiveTheLiteralList) {
    test::LiteralInput in;
    // Index 0 of n is unused. Six positions of 4 horses give 4^6 = 4096 ordinals.
    in.n = {0, 4, 4, 4, 4, 4, 4};
    in.pass.assign(4096 + 1, 0);
    std::mt19937 rng(5);
    std::bernoulli_distribution keep(0.9);
    for (int64_t k = 1; k <= 4096; ++k) in.pass[k] = keep(rng);
    in.settings.radius = 3;
    in.stopAfterCycles = 2;
    const test::LiteralResult expected = test::LiteralReduction(in).run();
    AppState state;
    const ReductionOutcome got = runEngine(state, in);
    ASSERT_EQ(got.cycles, expected.cycles);
    ASSERT_EQ(got.bestCount, expected.bestCount);
    for (int32_t k = 1; k <= got.bestCount; ++k)
        for (int p = 1; p <= 6; ++p)
            ASSERT_EQ(state.finalBets.at(k, p), expected.best[k - 1][p - 1]) << "bet " << k;
}

TEST(ReductionRun, EveryConditionedBetLiesWithinTheRadiusOfAKeptBet) {
    std::mt19937 rng(99);
    for (int radius = 1; radius <= 2; ++radius) {
        test::LiteralInput in;
        in.n = {0, 4, 3, 4, 3, 3, 4};
        // 4 × 3 × 4 × 3 × 3 × 4 = 1728 ordinals, about 60 % of them passing.
        int64_t total = 4 * 3 * 4 * 3 * 3 * 4;
        in.pass.assign(total + 1, 0);
        std::bernoulli_distribution keep(0.6);
        for (int64_t k = 1; k <= total; ++k) in.pass[k] = keep(rng);
        in.settings.radius = radius;
        in.stopAfterCycles = 5;
        AppState state;
        ReductionOutcome got = runEngine(state, in);
        ASSERT_GT(got.cycles, 0);
        // The kept list must be strictly shorter than the conditioned set, so the reduction
        // removed something.
        ASSERT_LT(got.bestCount, state.conditionedCount);
        for (int32_t t = 1; t <= state.conditionedCount; ++t) {
            bool covered = false;
            for (int32_t k = 1; k <= got.bestCount && !covered; ++k)
                covered =
                    betDistance(state.conditionedBets.row(t), state.finalBets.row(k)) <= radius;
            ASSERT_TRUE(covered) << "radius " << radius << " row " << t;
        }
    }
}

TEST(ReductionRun, StopsAtTheRulesOfEachMode) {
    test::LiteralInput in;
    in.n = {0, 3, 3, 2, 2, 2, 2};
    // All 3 × 3 × 2 × 2 × 2 × 2 = 144 bets pass.
    in.pass.assign(3 * 3 * 2 * 2 * 2 * 2 + 1, 1);
    struct Case {
        const char* name;
        bool byColumns;
        int32_t percentage, columns;
        bool cycles;
        int64_t expectCycles;  // -1: ends only by the stop request
    } cases[] = {
        {"a percentage of 0 ends after one pick: one bet", false, 0, 1, true, 1},
        {"columns with cycles off: one cycle of at most 3 bets", true, 100, 3, false, 1},
        {"no cycles: exactly one cycle", false, 100, 1, false, 1},
        {"percentage with cycles on: only the stop ends it", false, 100, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in.settings = {};
        in.settings.radius = 1;
        in.settings.reductor = Reductor::Vesta;
        in.settings.byColumns = c.byColumns;
        in.settings.percentage = c.percentage;
        in.settings.columns = c.columns;
        in.settings.cycles = c.cycles;
        in.stopAfterCycles = 4;
        AppState state;
        ReductionOutcome got = runEngine(state, in);
        // Cases that only the stop request ends run the 4 cycles allowed by stopAfterCycles.
        EXPECT_EQ(got.cycles, c.expectCycles < 0 ? 4 : c.expectCycles);
        if (c.percentage == 0) {
            EXPECT_EQ(got.bestCount, 1);
        }
        if (c.byColumns && !c.cycles) {
            EXPECT_LE(got.bestCount, c.columns);
        }
    }
}

// "Porcentaje" stops at the first pick whose coverage reaches the percentage exactly: 29 of 100
// bets are 29 %, though 29.0 / 100 * 100 falls short of 29 in floating point (one bet more).
TEST(ReductionRun, APercentageStopsAtTheExactShareReached) {
    struct Case {
        uint8_t lastWidth;  // the development is 5 x 5 x lastWidth bets
        int32_t percentage;
        int32_t bets;
    } cases[] = {{4, 29, 29}, {4, 57, 57}, {4, 58, 58}, {6, 58, 87}, {2, 58, 29}, {2, 57, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percentage << " % of " << 25 * c.lastWidth);
        test::LiteralInput in;
        in.n = {0, 5, 5, c.lastWidth, 1, 1, 1};
        in.pass.assign(25 * c.lastWidth + 1, 1);
        in.settings.radius = 0;
        in.settings.percentage = c.percentage;
        in.settings.cycles = false;
        AppState state;
        EXPECT_EQ(runEngine(state, in).bestCount, c.bets);
    }
}

// The stop is requested before the run starts. The first cycle never completes, so the outcome
// shows 0 cycles and 0 kept bets.
TEST(ReductionRun, StopDuringTheFirstCycleLeavesNoResult) {
    test::LiteralInput in;
    in.n = {0, 3, 3, 3, 2, 2, 2};
    in.pass.assign(3 * 3 * 3 * 8 + 1, 1);
    in.settings.radius = 1;
    AppState state;
    prepareState(state, in);
    Progress progress;
    progress.requestStop();
    ReductionRun run(state, in.settings, 0, progress);
    ReductionOutcome got = run.run();
    EXPECT_EQ(got.cycles, 0);
    EXPECT_EQ(got.bestCount, 0);
}

}  // namespace
}  // namespace galopex
