#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "LiteralReduction.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "reduction/BallWalk.h"
#include "reduction/CoverageBuilder.h"
#include "reduction/ReductionRun.h"

namespace galopex {
namespace {

// Stops the run once a number of cycles has completed, as galopex-cli --cycles does.
class CycleLimit : public Progress {
  public:
    explicit CycleLimit(int64_t limit) : limit_(limit) {}
    void cycleCompleted(int64_t cycles) override {
        if (limit_ > 0 && cycles >= limit_) requestStop();
    }

  private:
    int64_t limit_;
};

// Fills the state the reduction reads from a shape and a conditioned mask (by ordinal).
void prepareState(AppState& state, const test::LiteralInput& in) {
    int64_t total = 1;
    for (int p = 1; p <= 6; ++p) {
        state.horsesPerPosition[p] = static_cast<uint8_t>(in.n[p]);
        total *= in.n[p];
    }
    state.totalDev = static_cast<int32_t>(total);
    state.passFlags.assign(total + 1, 1);
    int32_t n = 0;
    for (int64_t k = 1; k <= total; ++k) n += in.pass[k];
    state.conditionedBets.allocate(n);
    int32_t row = 0;
    for (int64_t k = 1; k <= total; ++k) {
        if (!in.pass[k]) continue;
        state.passFlags[k] = 0;
        int64_t rest = k - 1;
        uint8_t* bet = state.conditionedBets.row(++row);
        for (int p = 6; p >= 1; --p) {
            bet[p - 1] = static_cast<uint8_t>(rest % in.n[p] + 1);
            rest /= in.n[p];
        }
    }
    state.conditionedCount = n;
    state.scanOrder.resize(n + 1);
    std::iota(state.scanOrder.begin(), state.scanOrder.end(), 0);
}

test::LiteralInput randomInput(std::mt19937& rng, int maxHorses, double passRate) {
    test::LiteralInput in;
    std::uniform_int_distribution<int> horses(1, maxHorses);
    std::bernoulli_distribution keep(passRate);
    int64_t total = 1;
    for (int p = 1; p <= 6; ++p) total *= (in.n[p] = horses(rng));
    in.pass.assign(total + 1, 0);
    bool any = false;
    for (int64_t k = 1; k <= total; ++k) any |= (in.pass[k] = keep(rng));
    if (!any) in.pass[1] = 1;
    return in;
}

ReductionOutcome runEngine(AppState& state, const test::LiteralInput& in) {
    prepareState(state, in);
    CycleLimit progress(in.stopAfterCycles);
    ReductionRun run(state, in.settings, state.conditionedCount / 8, progress);
    return run.run();
}

TEST(CoverageBuilder, EqualsBallWalkAroundEveryConditionedBet) {
    std::mt19937 rng(7);
    for (int radius = 0; radius <= 4; ++radius) {
        for (int trial = 0; trial < 6; ++trial) {
            test::LiteralInput in = randomInput(rng, 4, 0.4);
            AppState state;
            prepareState(state, in);
            DevelopmentShape shape(state.horsesPerPosition);
            std::vector<int32_t> walked(shape.total(), 0), built(shape.total(), -7);
            BallWalk ball(shape, radius);
            for (int32_t r = 1; r <= state.conditionedCount; ++r)
                ball.walk(state.conditionedBets.row(r), [&](int64_t x) { ++walked[x]; });
            Progress progress;
            ASSERT_TRUE(CoverageBuilder(shape, radius)
                            .build(state.conditionedBets, state.conditionedCount, built, progress));
            EXPECT_EQ(walked, built) << "radius " << radius;
        }
    }
}

TEST(BallWalk, VisitsEachBetWithinTheRadiusOnceInTheFixedOrder) {
    std::array<uint8_t, 7> n{0, 3, 1, 2, 1, 1, 2};
    DevelopmentShape shape(n);
    BallWalk ball(shape, 2);
    const uint8_t centre[6] = {2, 1, 1, 1, 1, 2};
    std::vector<int64_t> seen;
    ball.walk(centre, [&](int64_t a) { seen.push_back(a); });
    // Centre, then position 1 (indices 1, 3), position 3, position 6, then the pairs (1,3),
    // (1,6), (3,6), first position outermost.
    auto addr = [&](std::array<uint8_t, 6> b) { return shape.address(b.data()); };
    std::vector<int64_t> expected = {addr({2, 1, 1, 1, 1, 2}), addr({1, 1, 1, 1, 1, 2}),
                                     addr({3, 1, 1, 1, 1, 2}), addr({2, 1, 2, 1, 1, 2}),
                                     addr({2, 1, 1, 1, 1, 1}), addr({1, 1, 2, 1, 1, 2}),
                                     addr({3, 1, 2, 1, 1, 2}), addr({1, 1, 1, 1, 1, 1}),
                                     addr({3, 1, 1, 1, 1, 1}), addr({2, 1, 2, 1, 1, 1})};
    EXPECT_EQ(seen, expected);
}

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

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class SameAsLiteralRules : public ::testing::TestWithParam<RunCase> {};

TEST_P(SameAsLiteralRules, BetForBet) {
    const RunCase& c = GetParam();
    std::mt19937 rng(1234 + c.radius * 17 + static_cast<int>(c.reductor) * 5);
    for (int trial = 0; trial < 8; ++trial) {
        test::LiteralInput in = randomInput(rng, trial % 2 ? 4 : 3, trial % 3 ? 0.5 : 0.9);
        in.settings.radius = c.radius;
        in.settings.reductor = c.reductor;
        in.settings.mode = c.mode;
        in.settings.byColumns = c.byColumns;
        in.settings.percentage = c.percentage;
        in.settings.columns = c.columns;
        in.settings.cycles = c.cycles;
        in.settings.sectors = c.sectors;
        in.stopAfterCycles = 12;
        test::LiteralResult expected = test::LiteralReduction(in).run();
        AppState state;
        ReductionOutcome got = runEngine(state, in);
        ASSERT_EQ(got.cycles, expected.cycles) << c.name << " trial " << trial;
        ASSERT_EQ(got.bestCount, expected.bestCount) << c.name << " trial " << trial;
        for (int32_t k = 1; k <= got.bestCount; ++k)
            for (int p = 1; p <= 6; ++p)
                ASSERT_EQ(state.finalBets.at(k, p), expected.best[k - 1][p - 1])
                    << c.name << " trial " << trial << " bet " << k;
    }
}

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

TEST(ReductionRun, EveryConditionedBetLiesWithinTheRadiusOfAKeptBet) {
    std::mt19937 rng(99);
    for (int radius = 1; radius <= 2; ++radius) {
        test::LiteralInput in;
        in.n = {0, 4, 3, 4, 3, 3, 4};
        int64_t total = 4 * 3 * 4 * 3 * 3 * 4;
        in.pass.assign(total + 1, 0);
        std::bernoulli_distribution keep(0.6);
        for (int64_t k = 1; k <= total; ++k) in.pass[k] = keep(rng);
        in.settings.radius = radius;
        in.stopAfterCycles = 5;
        AppState state;
        ReductionOutcome got = runEngine(state, in);
        ASSERT_GT(got.cycles, 0);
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
    in.pass.assign(3 * 3 * 2 * 2 * 2 * 2 + 1, 1);
    struct Case {
        bool byColumns;
        int32_t percentage, columns;
        bool cycles;
        int64_t expectCycles;  // -1: ends only by the stop request
    } cases[] = {
        {false, 0, 1, true, 1},     // a percentage of 0 ends after one pick: one bet
        {true, 100, 3, false, 1},   // columns with cycles off: one cycle of at most 3 bets
        {false, 100, 1, false, 1},  // no cycles: exactly one cycle
        {false, 100, 1, true, -1},  // percentage with cycles on: only the stop ends it
    };
    for (const Case& c : cases) {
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
        EXPECT_EQ(got.cycles, c.expectCycles < 0 ? 4 : c.expectCycles);
        if (c.percentage == 0) {
            EXPECT_EQ(got.bestCount, 1);
        }
        if (c.byColumns && !c.cycles) {
            EXPECT_LE(got.bestCount, c.columns);
        }
    }
}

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
