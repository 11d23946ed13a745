#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "odds/BudgetOptimizer.h"
#include "odds/PrizeChances.h"
#include "odds/ResultChance.h"
#include "pipeline/Calculation.h"

namespace galopex {
namespace {

// Ends the cycles after the first one; the phases after them run to their end.
class OneCycle : public Progress {
  public:
    void cycleCompleted(int64_t cycles) override {
        Progress::cycleCompleted(cycles);
        requestStop();
    }
};

// Uneven chances over three horses of each race.
WinEstimates unevenEstimates() {
    WinEstimates estimates;
    const double shares[5][3] = {
        {60, 30, 10}, {45, 35, 20}, {70, 20, 10}, {34, 33, 33}, {50, 30, 20}};
    const int horses[3] = {2, 5, 9};
    for (int race = 1; race <= 5; ++race)
        for (int h = 1; h <= 20; ++h) estimates.percent[race][h] = 0.0;
    for (int race = 1; race <= 5; ++race)
        for (int i = 0; i < 3; ++i) estimates.percent[race][horses[i]] = shares[race - 1][i];
    return estimates;
}

class BudgetOnChances : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int p = 1; p <= 6; ++p)
            for (int h : {2, 5, 9}) session.clickCell(p, h);
        state.winEstimates = unevenEstimates();
        session.options.byColumns = true;
        session.options.cyclesOn = false;
        session.options.optimizeSecondsText = "3600";
    }
    // The chance of the level the type aims at, with the list a calculation leaves.
    double calculate(bool optimize, int type, const char* columns) {
        session.options.optimize = optimize;
        session.options.typeIndex = type;
        session.options.columnsText = columns;
        OneCycle progress;
        EXPECT_TRUE(Calculation(session, progress, notifier).run());
        std::string error;
        const RaceChances chances = *RaceChances::from(state.winEstimates, error);
        return *PrizeChanceCalculation(chances).reach(state.finalBets, session.reductionShown,
                                                      budgetTarget(type, true), progress);
    }
    bool onlyConditioned() const {
        for (int32_t k = 1; k <= session.reductionShown; ++k) {
            bool found = false;
            for (int32_t c = 1; c <= state.conditionedCount && !found; ++c)
                found = std::equal(state.finalBets.row(k), state.finalBets.row(k) + 6,
                                   state.conditionedBets.row(c));
            if (!found) return false;
        }
        return true;
    }

    AppState state;
    Session session{state};
    test::RecordingNotifier notifier;
};

// "Nº Columnas" with "Optimizar": at most C conditioned bets, and a chance of the aimed-at prize
// above that of the cycles' list.
TEST_F(BudgetOnChances, OptimizedListIsLikelierWithinTheColumns) {
    for (const char* columns : {"3", "6", "10"}) {
        SCOPED_TRACE(columns);
        const double start = calculate(false, 1, columns);
        const double optimized = calculate(true, 1, columns);
        EXPECT_LE(session.reductionShown, std::atoi(columns));
        EXPECT_TRUE(onlyConditioned());
        EXPECT_GT(optimized, start + 1e-6);
        EXPECT_TRUE(notifier.errors.empty());
    }
}

// "Al directo" reduces nothing, but with "Optimizar" the columns still go to the likeliest whole
// results (the list was every conditioned bet, whatever the columns).
TEST_F(BudgetOnChances, AlDirectoSpendsTheColumnsOnTheLikeliestResults) {
    const double all = calculate(false, 0, "4");
    EXPECT_EQ(session.reductionShown, state.conditionedCount);
    const double optimized = calculate(true, 0, "4");
    EXPECT_EQ(session.reductionShown, 4);
    EXPECT_TRUE(onlyConditioned());
    std::string error;
    const RaceChances chances = *RaceChances::from(state.winEstimates, error);
    std::vector<double> each;
    for (int32_t k = 1; k <= state.conditionedCount; ++k) {
        Horses bet{};
        std::copy(state.conditionedBets.row(k), state.conditionedBets.row(k) + 6, bet.begin());
        each.push_back(resultChance(chances, bet, true));
    }
    std::sort(each.begin(), each.end(), std::greater<>());
    EXPECT_NEAR(optimized, each[0] + each[1] + each[2] + each[3], 1e-12);
    EXPECT_LT(optimized, all);
}

// Without estimates "Optimizar" shortens by coverage as before; the chances never enter.
TEST(BudgetChances, OnlyColumnsModeWithAcceptedEstimatesUsesThem) {
    ReductionSettings settings;
    settings.optimize = true;
    settings.byColumns = true;
    const WinEstimates estimates = unevenEstimates();
    EXPECT_TRUE(budgetChances(settings, estimates));
    EXPECT_FALSE(budgetChances(settings, WinEstimates{}));
    WinEstimates refused = estimates;
    refused.percent[2][1] = 50;
    EXPECT_FALSE(budgetChances(settings, refused));
    settings.byColumns = false;
    EXPECT_FALSE(budgetChances(settings, estimates));
    settings.byColumns = true;
    settings.optimize = false;
    EXPECT_FALSE(budgetChances(settings, estimates));
}

BetList listOf(const std::vector<Horses>& bets) {
    BetList list;
    list.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k) list.setRow(int64_t(k) + 1, bets[k].data());
    return list;
}

// Aiming at the whole result, the best list is the C likeliest candidates: from any start the
// optimizer reaches it, and never ends below where it started.
TEST(BudgetOptimizer, ReachesTheLikeliestResultsFromAnyStart) {
    std::string error;
    const RaceChances chances = *RaceChances::from(unevenEstimates(), error);
    std::vector<Horses> candidates;
    for (int a : {2, 5, 9})
        for (int b : {2, 5, 9})
            for (int e : {2, 5, 9})
                for (int f : {2, 5, 9})
                    if (e != f)
                        candidates.push_back(
                            {uint8_t(a), uint8_t(b), 2, 5, uint8_t(e), uint8_t(f)});
    std::vector<double> chance;
    for (const Horses& c : candidates) chance.push_back(resultChance(chances, c, true));
    std::vector<double> sorted = chance;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const int budget = 7;
    double best = 0;
    for (int k = 0; k < budget; ++k) best += sorted[size_t(k)];
    const BetList all = listOf(candidates);
    // Starts of 3 bets, and one of 12 (cycles stopped on a list longer than the budget): the
    // list never ends above the budget.
    for (auto [first, length] : {std::pair{0L, 3}, {20L, 3}, {40L, 3}, {10L, 12}}) {
        SCOPED_TRACE(::testing::Message() << first << ", " << length);
        BetList list = listOf(
            {candidates.begin() + first, candidates.begin() + first + static_cast<long>(length)});
        Progress progress;
        BudgetOptimizer optimizer(chances, PrizeLevel::FivePlusColocado);
        BudgetOutcome outcome =
            optimizer.run(list, length, budget, all, int32_t(candidates.size()), progress);
        EXPECT_EQ(outcome.count, budget);
        EXPECT_NEAR(outcome.chance, best, 1e-12);
        if (length <= budget) {
            EXPECT_GE(outcome.chance, outcome.startChance);
        }
        EXPECT_NEAR(*PrizeChanceCalculation(chances).reach(list, outcome.count,
                                                           PrizeLevel::FivePlusColocado, progress),
                    outcome.chance, 1e-12);
    }
}

// "Detener" before the first step leaves the start list as it was.
TEST(BudgetOptimizer, AStopAtOnceKeepsTheStartList) {
    std::string error;
    const RaceChances chances = *RaceChances::from(unevenEstimates(), error);
    const std::vector<Horses> start{{2, 2, 2, 2, 5, 2}, {9, 9, 9, 9, 9, 5}};
    const BetList candidates = listOf({{2, 2, 2, 2, 2, 5}, {5, 2, 2, 2, 2, 9}});
    BetList list = listOf(start);
    Progress progress;
    progress.requestStop();
    BudgetOptimizer optimizer(chances, PrizeLevel::Four);
    BudgetOutcome outcome = optimizer.run(list, 2, 2, candidates, 2, progress);
    EXPECT_EQ(outcome.count, 2);
    EXPECT_EQ(outcome.swaps, 0);
    EXPECT_DOUBLE_EQ(outcome.chance, outcome.startChance);
    EXPECT_TRUE(std::equal(start[1].begin(), start[1].end(), list.row(2)));
}

}  // namespace
}  // namespace galopex
