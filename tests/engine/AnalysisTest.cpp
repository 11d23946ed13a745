#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "checking/AnalysisReport.h"
#include "checking/ListToCheck.h"
#include "checking/PairCounts.h"
#include "checking/PercentText.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::fixture;

struct PercentCase {
    int32_t count, total;
    const char* text;
};

TEST(PercentText, RoundsToTwoDecimalsHalvesToEvenWithoutTrailingZeros) {
    const PercentCase cases[] = {
        {1, 1, "100 %"},
        {3, 8, "37,5 %"},
        {1, 16, "6,25 %"},
        {1, 3, "33,33 %"},
        {2, 3, "66,67 %"},
        {1, 7, "14,29 %"},
        {1, 800, "0,12 %"},
        {3, 800, "0,38 %"},
        {1, 160, "0,62 %"},
        {57, 20000, "0,28 %"},
        {1, 10, "10 %"},
        {1, 20000, "0 %"},
        {3, 20000, "0,02 %"},
        {0, 5, "0 %"},
        {1, 0, ""},
        {-1, 5, ""},
        {2147483647, 2147483647, "100 %"},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(percentText(c.count, c.total, ","), c.text) << c.count << " / " << c.total;
    EXPECT_EQ(percentText(3, 8, "."), "37.5 %");
}

class Analysis : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(importListToCheck(session, fixture("analysis_bets.txt"), notifier), 8);
    }
    AnalysisTable table(const std::string& separator = ",") const {
        return AnalysisTable(PositionCounts(state.finalBets, state.finalCount), separator);
    }
    AppState state;
    Session session{state};
    test::RecordingNotifier notifier;
};

TEST_F(Analysis, CountsEachHorseAtEachPosition) {
    PositionCounts counts(state.finalBets, state.finalCount);
    EXPECT_EQ(counts.betCount(), 8);
    EXPECT_EQ(counts.count(7, 1), 3);
    EXPECT_EQ(counts.count(1, 1), 4);
    EXPECT_EQ(counts.count(20, 1), 1);
    EXPECT_EQ(counts.count(20, 5), 1);
    EXPECT_EQ(counts.count(1, 6), 1);
    EXPECT_EQ(counts.count(7, 2), 0);
    int32_t total = 0;
    for (int h = 1; h <= kHorses; ++h)
        for (int p = 1; p <= kPositions; ++p) total += counts.count(h, p);
    EXPECT_EQ(total, 8 * kPositions);
}

TEST_F(Analysis, ListsEveryRace5PairThatOccursInHorseOrder) {
    PairCounts pairs(state.finalBets, state.finalCount);
    EXPECT_EQ(pairs.text(), "03-11: 2\r\n05-06: 4\r\n05-11: 1\r\n20-01: 1\r\n");
    EXPECT_EQ(PairCounts(state.finalBets, 1).lines(), std::vector<std::string>{"05-06: 1"});
}

TEST_F(Analysis, ShowsCountsOrPercentagesAndSwitchesBackExactly) {
    AnalysisTable t = table();
    EXPECT_EQ(t.switchCaption(), "%");
    EXPECT_EQ(t.caption(7, 1), "3");
    EXPECT_EQ(t.caption(7, 2), "");
    EXPECT_FALSE(t.isUsed(7, 2));
    t.toggleDisplay();
    EXPECT_EQ(t.switchCaption(), "Nº");
    EXPECT_EQ(t.caption(7, 1), "37,5 %");
    EXPECT_EQ(t.caption(7, 2), "");
    t.toggleDisplay();
    EXPECT_EQ(analysisReportText(t), analysisReportText(table()));
}

TEST_F(Analysis, OneBetShowsOneOrAHundredPercent) {
    AnalysisTable t(PositionCounts(state.finalBets, 1), ",");
    EXPECT_EQ(t.caption(7, 1), "1");
    t.toggleDisplay();
    EXPECT_EQ(t.caption(7, 1), "100 %");
}

TEST_F(Analysis, WritesTheReportInItsDisplayModeByteForByte) {
    fs::path path = fs::temp_directory_path() / "galopex_analysis_test.txt";
    AnalysisTable t = table();
    ASSERT_TRUE(writeReport(path.string(), analysisReportText(t), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("analysis_counts.txt")));
    t.setDisplay(AnalysisDisplay::Percentages);
    ASSERT_TRUE(writeReport(path.string(), analysisReportText(t), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("analysis_percent.txt")));
    fs::remove(path);
}

TEST(AnalysisCounts, IgnoreCellsThatHoldNoHorse) {
    BetList list;
    list.allocate(2);
    const uint8_t bets[2][6] = {{0, 21, 255, 4, 0, 6}, {1, 2, 3, 4, 25, 6}};
    list.setRow(1, bets[0]);
    list.setRow(2, bets[1]);
    PositionCounts counts(list, 2);
    EXPECT_EQ(counts.count(4, 4), 2);
    EXPECT_EQ(counts.count(6, 6), 2);
    EXPECT_EQ(counts.count(1, 1), 1);
    EXPECT_TRUE(PairCounts(list, 2).lines().empty());
    EXPECT_EQ(PositionCounts(list, 99).betCount(), 2);
}

}  // namespace
}  // namespace galopex
