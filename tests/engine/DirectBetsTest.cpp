#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "RationedThreads.h"
#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "files/base/BaseReader.h"
#include "files/bets/BetLines.h"
#include "files/bets/BetSourceLines.h"
#include "pipeline/Calculation.h"
#include "pipeline/DirectBets.h"

namespace galopex {
namespace {

const std::string kExamples = GALOPEX_EXAMPLES_DIR;

// What a run leaves: its bets as lines and the counters it shows.
struct RunResult {
    std::string lines;
    int32_t totalDev = 0, conditioned = 0, shown = 0;
    int32_t groups = 0, twins = 0, ratings = 0;
    std::vector<std::string> errors;

    bool operator==(const RunResult&) const = default;
};

RunResult resultOf(const Session& session, std::string lines, std::vector<std::string> errors) {
    const AppState& s = session.state();
    return {std::move(lines),  s.totalDev,       s.conditionedCount, session.reductionShown,
            s.groupsDiscarded, s.twinsDiscarded, s.ratingsDiscarded, std::move(errors)};
}

// The example base with its filters, run "Al directo" at 100 %, the colocado as given.
struct DirectRun {
    DirectRun(bool reduceColocado, std::vector<int> colocados, bool filters = true) {
        loadBase(session, kExamples + "/modesta_con_filtros.xml");
        if (!filters) state.resetConditions();
        session.options.typeIndex = 0;
        session.options.percentageText = "100";
        markOnly(kColocado, colocados);
        session.setReduceColocadoChecked(reduceColocado);
    }

    // Only `horses` marked at position p.
    void markOnly(int p, const std::vector<int>& horses) {
        for (int h = 1; h <= kHorses; ++h) {
            const bool wanted = std::find(horses.begin(), horses.end(), h) != horses.end();
            if (session.grid.isMarked(p, h) != wanted) session.clickCell(p, h);
        }
    }

    RunResult byCalculation() {
        Progress progress;
        Calculation calculation(session, progress, notifier);
        calculation.run();
        return resultOf(session, betLinesText(state.finalBets, session.reductionShown),
                        notifier.errors);
    }

    // Blocks of a few rows, so the walk resumes in the middle of the development many times.
    RunResult byBlocks(int64_t blockRows) {
        Progress progress;
        Calculation calculation(session, progress, notifier);
        std::optional<ReductionSettings> settings = calculation.prepare();
        EXPECT_TRUE(settings && DirectBets::suits(session, *settings));
        DirectBets bets(session, progress);
        BetList block;
        block.allocate(blockRows);
        std::string lines;
        while (int64_t rows = bets.next(block)) {
            EXPECT_LE(rows, blockRows);
            appendBetLines(block, 1, rows, lines);
        }
        bets.finish(notifier);
        return resultOf(session, lines, notifier.errors);
    }

    AppState state;
    Session session{state};
    test::RecordingNotifier notifier;
};

TEST(DirectBets, GiveTheBetsAndCountersOfTheWholeCalculation) {
    struct Case {
        const char* name;
        bool reduceColocado;
        std::vector<int> colocados;
        int64_t blockRows;
        bool filters = true;
    } cases[] = {
        {"colocado reduced", true, {2, 4, 6, 9}, 20},
        {"colocado handed out", false, {2, 4, 6}, 23},
        {"one colocado horse", false, {2}, 1000},
        {"no filter, colocado reduced", true, {2, 4, 6, 9}, 40, false},
        {"no filter, colocado handed out", false, {2, 4, 6}, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult whole = DirectRun(c.reduceColocado, c.colocados, c.filters).byCalculation();
        ASSERT_GT(whole.shown, 0);
        // The filters or the same-horse rule do eliminate, but for a colocado handed out
        // with no filter.
        if (c.filters || c.reduceColocado) {
            ASSERT_LT(whole.conditioned, whole.totalDev);
        }
        EXPECT_EQ(DirectRun(c.reduceColocado, c.colocados, c.filters).byBlocks(c.blockRows), whole);
    }
}

TEST(DirectBets, SuitOnlyARunFromScratchThatReducesNothing) {
    AppState state;
    Session session(state);
    EXPECT_TRUE(DirectBets::suits(session, {.radius = 0, .percentage = 100}));
    EXPECT_FALSE(DirectBets::suits(session, {.radius = 1, .percentage = 100}));
    EXPECT_FALSE(DirectBets::suits(session, {.radius = 0, .percentage = 99}));
    session.baseSource = 1;
    EXPECT_FALSE(DirectBets::suits(session, {.radius = 0, .percentage = 100}));
}

TEST(DirectBets, NoBetLeftEndsWithTheMessageOfTheCalculation) {
    // Horse 1 alone first and second in race 5: every bet has the same horse in both.
    DirectRun whole(true, {1}), direct(true, {1});
    whole.markOnly(kRace5Winner, {1});
    direct.markOnly(kRace5Winner, {1});
    RunResult expected = whole.byCalculation();
    RunResult result = direct.byBlocks(50);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(result.shown, 0);
    ASSERT_EQ(result.errors.size(), 1u);
}

TEST(DirectBets, AStopEndsTheBlockEarlyButNeverEmpty) {
    AppState state;
    Session session(state);
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= 10; ++h) session.clickCell(p, h);
    Progress progress;
    DirectBets bets(session, progress);
    BetList block;
    block.allocate(200'000);
    const int64_t whole = bets.next(block);
    ASSERT_GT(whole, 150'000);
    progress.requestStop();
    // An empty block would tell the writer the walk is over, and the file would pass for whole.
    const int64_t stopped = bets.next(block);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, whole / 2);
}

// A source of `total` copies of one bet, in blocks as large as the list it is given.
BetSource repeatedBet(int64_t total) {
    return [left = total](BetList& block) mutable {
        const int64_t rows = std::min(left, block.capacity());
        const uint8_t bet[kPositions] = {1, 2, 3, 4, 5, 20};
        for (int64_t k = 1; k <= rows; ++k) block.setRow(k, bet);
        left -= rows;
        return rows;
    };
}

TEST(BetSourceLines, WritesEveryBetTheSourceGivesAndNothingWhenItGivesNone) {
    test::TempFolder dir("source_lines");
    const std::string path = (dir / "bets.txt").string();
    Progress progress;
    int64_t lines = 0;
    std::string error;
    // More than one block, the last one short.
    const int64_t total = 1'200'001;
    ASSERT_TRUE(streamBetSource(repeatedBet(total), path, progress, lines, error)) << error;
    EXPECT_EQ(lines, total);
    const std::string text = test::fileBytes(path);
    ASSERT_EQ(text.size(), static_cast<size_t>(total) * 14);
    EXPECT_EQ(text.substr(0, 14), "010203040520\r\n");
    EXPECT_EQ(text.substr(text.size() - 14), "010203040520\r\n");

    // Nothing to write: the file stays as it was and no error is given.
    EXPECT_FALSE(streamBetSource(repeatedBet(0), path, progress, lines, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(test::fileBytes(path).size(), text.size());

    // A folder that is not there is the system's error.
    EXPECT_FALSE(
        streamBetSource(repeatedBet(5), (dir / "no" / "b.txt").string(), progress, lines, error));
    EXPECT_NE(error, "");

    // A stop leaves the old file and says nothing.
    progress.requestStop();
    EXPECT_FALSE(streamBetSource(repeatedBet(5), path, progress, lines, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(test::fileBytes(path).size(), text.size());
}

// Without threads the next block is made after the write: the same file, more slowly.
TEST(BetSourceLines, WritesTheSameWhenTheSystemRefusesItsThreads) {
    test::TempFolder dir("source_lines_refused");
    const std::string path = (dir / "bets.txt").string();
    Progress progress;
    int64_t lines = 0;
    std::string error;
    const int64_t total = 1'200'001;  // three blocks
    for (int given : {0, 1}) {
        SCOPED_TRACE(given);
        threadsLeft = given;
        ASSERT_TRUE(
            streamBetSource(repeatedBet(total), path, progress, lines, error, &rationedThread))
            << error;
        EXPECT_EQ(lines, total);
        EXPECT_EQ(test::fileBytes(path).size(), static_cast<size_t>(total) * 14);
    }
}

}  // namespace
}  // namespace galopex
