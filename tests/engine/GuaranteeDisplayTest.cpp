/*
 * Checks the captions and summary text that a GuaranteeDisplay builds from a GuaranteeStats, with
 * the decimal separator given to its constructor. The cases are the shared sample stats, results
 * that all sit at the top level, counts whose hundredfold passes 32 bits, and empty stats. The
 * last case also checks that showStopped writes only into an empty summary and that clear empties
 * every caption.
 */
#include <gtest/gtest.h>

#include "SampleGuaranteeStats.h"
#include "guarantees/GuaranteeDisplay.h"

namespace galopex {
namespace {

using test::sampleStats;

TEST(GuaranteeDisplay, ShowsCumulativePercentagesTheReachedRowsAndTheSummary) {
    GuaranteeDisplay display('.');
    display.showResults(sampleStats());
    // Level k is captioned "al k-1", and its share is cumulative, so it falls as k grows: 70%
    // reach at least 1, 10% reach 5.
    const char* percent[] = {"070.000% al 1", "050.000% al 2", "035.000% al 3", "010.000% al 4",
                             "010.000% al 5"};
    const char* count[] = {"4", "3", "5", "0", "2"};
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(display.percentCaption(k), percent[k - 2]);
        EXPECT_EQ(display.countCaption(k), count[k - 2]);
    }
    // The residue holds the results that reached no level: 6, which is the 30% left after the 70%
    // that reached 1.
    EXPECT_EQ(display.residueCountCaption(), "6");
    EXPECT_EQ(display.residuePercentCaption(), " 030.000% de 1 a 0 aciertos");
    // A cell is addressed by level then column, and column j appears as "de j-1" in the summary.
    // So cell (6,2) is the "4-123456 de 1" that ends the "al 5" line.
    EXPECT_EQ(display.cellCaption(6, 2), "4-123456");
    EXPECT_EQ(display.cellCaption(3, 2), "2-2");
    // Level 5 has no cells, which matches the bare "010.000% al 4" line of the summary.
    for (int j = 2; j <= 5; ++j) EXPECT_EQ(display.cellCaption(5, j), "") << j;
    // The summary lists levels from highest to lowest, each line with its cells from the highest
    // column down. Lines are joined by CRLF, with none after the last.
    EXPECT_EQ(display.summary(),
              "010.000% al 5  1-2 de 5, 0-3 de 4, 2-2 de 3, 10-15 de 2, 4-123456 de 1\r\n"
              "010.000% al 4\r\n"
              "035.000% al 3  1-1 de 3, 0-7 de 2, 3-9 de 1\r\n"
              "050.000% al 2  1-4 de 2, 2-2 de 1\r\n"
              "070.000% al 1  1-1234567 de 1");
}

TEST(GuaranteeDisplay, EveryResultAtTheTopLevelGivesAHundredEverywhere) {
    GuaranteeStats s;
    s.results = 4;
    // With count[6] equal to results, every result sits at the top level.
    s.count[6] = 4;
    for (int j = 2; j <= 6; ++j) s.cellMin[6][j] = s.cellMax[6][j] = 1;
    GuaranteeDisplay display(',');
    display.showResults(s);
    // Because shares are cumulative, every level, not only the top one, shows 100%.
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(display.percentCaption(k), "100,000% al " + std::to_string(k - 1));
    EXPECT_EQ(display.residueCountCaption(), "0");
    EXPECT_EQ(display.residuePercentCaption(), " 000,000% de 1 a 0 aciertos");
}

// 25000000 × 100 = 2.5e9 is past 2147483647, yet the share must still come out as
// 25000000/30000000 = 83.333%. Level 5 adds its 5000000 to reach 100%.
TEST(GuaranteeDisplay, CountsPastThirtyTwoBitsTimesAHundredStillGiveTheirShare) {
    GuaranteeStats s;
    s.results = 30000000;
    s.count[6] = 25000000;
    s.count[5] = 5000000;
    GuaranteeDisplay display('.');
    display.showPercentages(s);
    EXPECT_EQ(display.percentCaption(6), "083.333% al 5");
    EXPECT_EQ(display.percentCaption(5), "100.000% al 4");
}

// With no results every caption stays empty. showStopped then writes its message only because the
// summary is empty, and it leaves a shown summary untouched.
TEST(GuaranteeDisplay, NothingIsShownWithoutResultsAndAStopWritesOnlyIntoAnEmptyBox) {
    GuaranteeDisplay display('.');
    display.showResults(GuaranteeStats{});
    EXPECT_EQ(display.percentCaption(6), "");
    EXPECT_EQ(display.summary(), "");
    display.showStopped();
    EXPECT_EQ(display.summary(), "Proceso de cálculo de porcentajes/garantías detenido");

    display.showResults(sampleStats());
    const std::string shown = display.summary();
    display.showStopped();
    EXPECT_EQ(display.summary(), shown);
    display.clear();
    EXPECT_EQ(display.summary(), "");
    EXPECT_EQ(display.cellCaption(6, 6), "");
    EXPECT_EQ(display.residuePercentCaption(), "");
}

}  // namespace
}  // namespace galopex
