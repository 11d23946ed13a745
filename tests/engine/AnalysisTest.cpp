/*
 * Loads an eight-bet fixture as the final list in SetUp, then checks the per-position counts, the
 * race 5 pair lines, the table's switch between counts and percentages, and the report bytes
 * written in each display mode.
 */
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
#include "core/Session.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::fixture;

class Analysis : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(importListToCheck(session, fixture("analysis_bets.txt"), notifier), 8);
    }
    // Each call builds a new table in count mode over the whole final list; the separator shows up
    // as the decimal mark in percentage captions, as in "37,5 %".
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
    // Each bet puts one horse in each of the six places, so the counts summed over every horse and
    // place must come to 8 × kPositions.
    int32_t total = 0;
    for (int h = 1; h <= kHorses; ++h)
        for (int p = 1; p <= kPositions; ++p) total += counts.count(h, p);
    EXPECT_EQ(total, 8 * kPositions);
}

TEST_F(Analysis, ListsEveryRace5PairThatOccursInHorseOrder) {
    PairCounts pairs(state.finalBets, state.finalCount);
    // Pairs are sorted by the first horse and then by the second, each with its count and a CR LF
    // line end; 20-01 comes after 05-11 because of its first horse.
    EXPECT_EQ(pairs.text(), "03-11: 2\r\n05-06: 4\r\n05-11: 1\r\n20-01: 1\r\n");
    // A bet count of 1 takes only the first bet, which holds the pair 05-06.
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
    // Horse 7 is first in 3 of the 8 bets: 3 / 8 = 37,5 %. An empty cell stays empty in both
    // modes.
    EXPECT_EQ(t.caption(7, 1), "37,5 %");
    EXPECT_EQ(t.caption(7, 2), "");
    t.toggleDisplay();
    // Switching twice must give back exactly the count-mode report, compared here with a table
    // that was never switched.
    EXPECT_EQ(analysisReportText(t), analysisReportText(table()));
}

TEST_F(Analysis, OneBetShowsOneOrAHundredPercent) {
    AnalysisTable t(PositionCounts(state.finalBets, 1), ",");
    EXPECT_EQ(t.caption(7, 1), "1");
    t.toggleDisplay();
    // One bet out of one is shown as "100 %", with no decimal part.
    EXPECT_EQ(t.caption(7, 1), "100 %");
}

TEST_F(Analysis, WritesTheReportInItsDisplayModeByteForByte) {
    const test::TempFolder folder("analysis_report");
    const fs::path path = folder / "GALOPEX_ANALISIS.txt";
    AnalysisTable t = table();
    // The same path is written twice, first in counts and then in percentages, and each time it is
    // compared byte for byte with its own fixture.
    ASSERT_TRUE(writeReport(path.string(), analysisReportText(t), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("analysis_counts.txt")));
    t.setDisplay(AnalysisDisplay::Percentages);
    ASSERT_TRUE(writeReport(path.string(), analysisReportText(t), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("analysis_percent.txt")));
}

}  // namespace
}  // namespace galopex
