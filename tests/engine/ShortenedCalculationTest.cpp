#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "core/TimedProgress.h"
#include "pipeline/Calculation.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

// Ends the cycles after a number of them, as a limit of the command line does, and the
// shortening after a number of looks at the stop request (-1: never), as a press of "Detener"
// would at some moment. Counts the looks of the shortening.
class ScriptedStops : public Progress {
  public:
    ScriptedStops(int64_t cycles, int64_t shorteningChecks)
        : cycles_(cycles), checksLeft_(shorteningChecks) {}

    bool stopRequested() override {
        if (shortening_) {
            ++checks_;
            if (checksLeft_ >= 0 && checksLeft_-- == 0) requestStop();
        }
        return Progress::stopRequested();
    }
    void cycleCompleted(int64_t cycles) override {
        Progress::cycleCompleted(cycles);
        if (cycles >= cycles_) requestStop();
    }
    void startPhase() override {
        shortening_ = true;
        Progress::startPhase();
    }
    int64_t shorteningChecks() const { return checks_; }

  private:
    int64_t cycles_;
    int64_t checksLeft_;
    bool shortening_ = false;
    int64_t checks_ = 0;
};

using Bet = std::array<uint8_t, 6>;

class ShortenedCalculation : public ::testing::Test {
  protected:
    // Three horses everywhere (486 bets once the same horse first and second in race 5 goes),
    // "Al 4 (n-1)", all the conditioned bets to cover.
    void SetUp() override {
        for (int p = 1; p <= 6; ++p)
            for (int h : {2, 5, 9}) session.clickCell(p, h);
        session.options.typeIndex = 1;
        session.options.optimizeSecondsText = "3600";
        // One search, on the run's thread: a stop after so many looks is then one moment of it.
        session.options.optimizeThreads = 1;
    }
    // Runs with the cycles ended after `cycles`; returns the final list.
    std::vector<Bet> calculate(bool optimize, int64_t cycles, int64_t shorteningChecks = -1) {
        session.options.optimize = optimize;
        progress = std::make_unique<ScriptedStops>(cycles, shorteningChecks);
        Calculation calculation(session, *progress, notifier);
        EXPECT_TRUE(calculation.run());
        std::vector<Bet> list(static_cast<size_t>(session.reductionShown));
        for (size_t k = 0; k < list.size(); ++k)
            std::copy_n(state.finalBets.row(static_cast<int64_t>(k) + 1), 6, list[k].begin());
        return list;
    }
    std::vector<Bet> conditioned() const {
        std::vector<Bet> out(static_cast<size_t>(state.conditionedCount));
        for (size_t k = 0; k < out.size(); ++k)
            std::copy_n(state.conditionedBets.row(static_cast<int64_t>(k) + 1), 6, out[k].begin());
        return out;
    }
    // Conditioned bets within `radius` positions of some listed bet, counted one by one.
    int64_t covered(const std::vector<Bet>& list, int radius) const {
        int64_t n = 0;
        for (const Bet& c : conditioned())
            n +=
                std::any_of(list.begin(), list.end(),
                            [&](const Bet& b) { return betDistance(b.data(), c.data()) <= radius; })
                    ? 1
                    : 0;
        return n;
    }
    bool onlyConditioned(const std::vector<Bet>& list) const {
        const std::vector<Bet> all = conditioned();
        return std::all_of(list.begin(), list.end(), [&](const Bet& b) {
            return std::find(all.begin(), all.end(), b) != all.end();
        });
    }

    AppState state;
    Session session{state};
    std::unique_ptr<ScriptedStops> progress;
    test::RecordingNotifier notifier;
};

// The stop that ended the cycles is theirs: the shortening still searches, and its list is
// shorter, still covers every conditioned bet and lists only conditioned bets.
TEST_F(ShortenedCalculation, CyclesEndedByTheirLimitAreFollowedByTheShortening) {
    const std::vector<Bet> plain = calculate(false, 1);
    ASSERT_EQ(covered(plain, 1), state.conditionedCount);
    const std::vector<Bet> shortened = calculate(true, 1, 200000);
    EXPECT_GT(progress->shorteningChecks(), 100000);
    EXPECT_LT(shortened.size(), plain.size());
    EXPECT_EQ(covered(shortened, 1), state.conditionedCount);
    EXPECT_TRUE(onlyConditioned(shortened));
    EXPECT_EQ(session.reductionShown, progress->bestCount());
    EXPECT_TRUE(notifier.errors.empty());
}

// "Detener" at any moment of the shortening keeps the best list so far: never longer than
// the cycles' list, still covering, and the same list for the same moment.
TEST_F(ShortenedCalculation, AStopDuringTheShorteningKeepsTheBestListSoFar) {
    const std::vector<Bet> plain = calculate(false, 1);
    for (int64_t checks : {0, 1, 50, 5000, 50000}) {
        SCOPED_TRACE(checks);
        const std::vector<Bet> first = calculate(true, 1, checks);
        EXPECT_LE(first.size(), plain.size());
        EXPECT_EQ(covered(first, 1), state.conditionedCount);
        EXPECT_TRUE(onlyConditioned(first));
        EXPECT_EQ(calculate(true, 1, checks), first);
    }
}

// "Nº Columnas": at most C bets, and at least the coverage the cycles reached with them.
TEST_F(ShortenedCalculation, ByColumnsTheShorteningCoversMoreWithinTheColumns) {
    session.options.byColumns = true;
    session.options.columnsText = "40";
    session.options.cyclesOn = false;
    const std::vector<Bet> plain = calculate(false, 1);
    ASSERT_EQ(plain.size(), 40u);
    const std::vector<Bet> shortened = calculate(true, 1, 100000);
    EXPECT_LE(shortened.size(), 40u);
    EXPECT_GT(covered(shortened, 1), covered(plain, 1));
    EXPECT_TRUE(onlyConditioned(shortened));
}

// With the colocado not reduced the search works on five positions; the colocado horses are
// handed out over its list afterwards, never equal to the race 5 winner.
TEST_F(ShortenedCalculation, TheColocadoIsHandedOutOverTheShortenedList) {
    session.setReduceColocadoChecked(false);
    const std::vector<Bet> plain = calculate(false, 1);
    const std::vector<Bet> shortened = calculate(true, 1, 100000);
    EXPECT_LT(shortened.size(), plain.size());
    for (const Bet& b : shortened) {
        EXPECT_NE(b[4], b[5]);
        EXPECT_TRUE(b[5] == 2 || b[5] == 5 || b[5] == 9);
    }
}

// "Al directo" has nothing to shorten: the cycles already take the fewest bets.
TEST_F(ShortenedCalculation, AtRadiusZeroTheCyclesListStands) {
    session.options.typeIndex = 0;
    session.options.percentageText = "50";
    const std::vector<Bet> plain = calculate(false, 2);
    EXPECT_EQ(calculate(true, 2), plain);
    EXPECT_EQ(progress->shorteningChecks(), 0);
}

TEST(ProgressPhases, ANewPhaseForgetsTheStopOfTheLastButNotACancel) {
    Progress progress;
    progress.requestStop();
    progress.startPhase();
    EXPECT_FALSE(progress.stopRequested());
    progress.requestStop();
    EXPECT_TRUE(progress.stopRequested());
    progress.cancel();
    progress.startPhase();
    EXPECT_TRUE(progress.stopRequested());
}

TEST(ProgressPhases, ATimedPhaseEndsOnItsBudgetOrOnTheRunsStopAndReportsToTheRun) {
    Progress run;
    TimedProgress spent(run, 0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(spent.stopRequested());
    EXPECT_FALSE(run.stopRequested());

    TimedProgress stopped(run, 1e12);
    EXPECT_FALSE(stopped.stopRequested());
    stopped.setBestCount(17);
    EXPECT_EQ(run.bestCount(), 17);
    run.requestStop();
    EXPECT_TRUE(stopped.stopRequested());
}

}  // namespace
}  // namespace galopex
