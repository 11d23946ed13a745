/*
 * Checks the scrutiny of a 14-bet list against the winning column kWinning. It covers each bet's
 * prize category, the counts per category, the summary text, the limit on how many bets are read,
 * and the prizes report written to a file. Each test starts from the fixture list that SetUp
 * imports into the session's state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "WinningOneToSix.h"
#include "checking/ForecastCoverage.h"
#include "checking/ListToCheck.h"
#include "checking/PrizeSummary.h"
#include "checking/PrizesReport.h"
#include "checking/ScrutinyResult.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::kWinning;

using test::fileBytes;
using test::fixture;

class Scrutiny : public ::testing::Test {
  protected:
    void SetUp() override {
        // The import must report exactly 14 bets; otherwise every count below would be
        // meaningless.
        ASSERT_EQ(importListToCheck(session, fixture("scrutiny_bets.txt"), notifier), 14);
    }
    AppState state;
    Session session{state};
    test::RecordingNotifier notifier;
};

TEST_F(Scrutiny, CountsEveryCategoryOfTheListInOrder) {
    ScrutinyResult result = scrutinise(state.finalBets, state.finalCount, kWinning);
    ASSERT_EQ(result.betCount(), 14);
    EXPECT_EQ(result.category(12), PrizeCategory::FivePlusColocado);
    EXPECT_EQ(result.category(13), PrizeCategory::Hits0);
    // The counts run from no hits upward, matching the summary below read from the bottom: three
    // with 0 hits, then 1, 1, 1, and two each of 4, 4+C, 5 and 5+C.
    EXPECT_EQ(result.counts, (PrizeCounts{3, 1, 1, 1, 2, 2, 2, 2}));
    // The summary lists the top categories first, then a dashed rule, then the lower ones. Lines
    // end in CRLF, with none after the last.
    EXPECT_EQ(prizeSummaryText(result.betCount(), result.counts),
              "Apuestas : 14\r\n"
              "De 5+C   : 2\r\n"
              "De 5     : 2\r\n"
              "De 4+C   : 2\r\n"
              "De 4     : 2\r\n"
              "----------\r\n"
              "De 3     : 1\r\n"
              "De 2     : 1\r\n"
              "De 1     : 1\r\n"
              "De 0     : 3");
}

TEST_F(Scrutiny, ChecksOnlyTheFirstNBetsAndNeverReadsPastTheList) {
    // Only the first three bets are counted.
    EXPECT_EQ(scrutinise(state.finalBets, 3, kWinning).counts, (PrizeCounts{1, 0, 0, 0, 0, 1, 1}));
    // Asking for 1000 bets stops at the 14 the list holds.
    EXPECT_EQ(scrutinise(state.finalBets, 1000, kWinning).betCount(), 14);
    // An empty list yields no bets, whatever count is asked for.
    EXPECT_EQ(scrutinise(BetList{}, 5, kWinning).betCount(), 0);
}

TEST_F(Scrutiny, WritesThePrizesReportByteForByte) {
    const test::TempFolder folder("prizes_report");
    const fs::path path = folder / "GALOPEX_PREMIOS.txt";
    ScrutinyResult result = scrutinise(state.finalBets, state.finalCount, kWinning);
    // The report goes to a temporary folder and must match the fixture file exactly.
    ASSERT_TRUE(writeReport(path.string(), prizesReportText(result), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("scrutiny_premios.txt")));
}

}  // namespace
}  // namespace galopex
