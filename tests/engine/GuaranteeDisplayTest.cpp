#include <gtest/gtest.h>

#include <filesystem>

#include "CliRun.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeReport.h"
#include "guarantees/Pad.h"
#include "guarantees/PercentPattern.h"

namespace galopex {
namespace {

// 20 results: 2 at level 6, none at 5, 5 at 4, 3 at 3, 4 at 2 and 6 below.
GuaranteeStats sampleStats() {
    GuaranteeStats s;
    s.results = 20;
    s.count = {0, 0, 4, 3, 5, 0, 2};
    auto cell = [&](int k, int j, int32_t least, int32_t most) {
        s.cellMin[k][j] = least;
        s.cellMax[k][j] = most;
    };
    cell(6, 6, 1, 2);
    cell(6, 5, 0, 3);
    cell(6, 4, 2, 2);
    cell(6, 3, 10, 15);
    cell(6, 2, 4, 123456);
    cell(4, 4, 1, 1);
    cell(4, 3, 0, 7);
    cell(4, 2, 3, 9);
    cell(3, 3, 1, 4);
    cell(3, 2, 2, 2);
    cell(2, 2, 1, 1234567);
    return s;
}

TEST(GuaranteeDisplay, ShowsCumulativePercentagesTheReachedRowsAndTheSummary) {
    GuaranteeDisplay display('.');
    display.showResults(sampleStats());
    const char* percent[] = {"070.000% al 1", "050.000% al 2", "035.000% al 3", "010.000% al 4",
                             "010.000% al 5"};
    const char* count[] = {"4", "3", "5", "0", "2"};
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(display.percentCaption(k), percent[k - 2]);
        EXPECT_EQ(display.countCaption(k), count[k - 2]);
    }
    EXPECT_EQ(display.residueCountCaption(), "6");
    EXPECT_EQ(display.residuePercentCaption(), " 030.000% de 1 a 0 aciertos");
    EXPECT_EQ(display.cellCaption(6, 2), "4-123456");
    EXPECT_EQ(display.cellCaption(3, 2), "2-2");
    for (int j = 2; j <= 5; ++j) EXPECT_EQ(display.cellCaption(5, j), "") << j;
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
    s.count[6] = 4;
    for (int j = 2; j <= 6; ++j) s.cellMin[6][j] = s.cellMax[6][j] = 1;
    GuaranteeDisplay display(',');
    display.showResults(s);
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(display.percentCaption(k), "100,000% al " + std::to_string(k - 1));
    EXPECT_EQ(display.residueCountCaption(), "0");
    EXPECT_EQ(display.residuePercentCaption(), " 000,000% de 1 a 0 aciertos");
}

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

TEST(PercentPattern, ThreeIntegerDigitsAndThreeDecimalsHalvesAwayFromZero) {
    struct Case {
        double value;
        char separator;
        const char* text;
    } cases[] = {
        {12.5, '.', "012.500"},   {100.0, '.', "100.000"},     {0.0, '.', "000.000"},
        {0.0625, '.', "000.063"}, {200.0 / 3, ',', "066,667"}, {99.9996, '.', "100.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(percentPattern(c.value, c.separator), c.text) << c.value;
}

TEST(Pad, FillsToTheWidthOnTheSideAskedAndBlanksWhatDoesNotFit) {
    struct Case {
        const char* text;
        size_t width;
        char side;
        const char* padded;
    } cases[] = {
        {"12", 10, 'D', "12        "}, {"7", 3, 'I', "  7"}, {"7", 3, 'i', "  7"},
        {"ab", 2, 'd', "ab"},          {"", 4, 'D', "    "}, {"abcde", 4, 'I', "    "},
        {"ñu", 3, 'D', "ñu "},         {"7", 3, 'X', ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pad(c.text, c.width, c.side), c.padded) << c.text;
}

class GuaranteeReportFile : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove(path); }
    std::string written(const GuaranteeDisplay& display, const GuaranteeStats& stats) {
        std::string error;
        EXPECT_TRUE(writeGuaranteeReport(path.string(), display, stats, error)) << error;
        return test::fileBytes(path);
    }
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / "galopex_guarantees_report_test.txt";
};

TEST_F(GuaranteeReportFile, LinesUpTheShownCellsUnderTheirColumns) {
    GuaranteeDisplay display('.');
    GuaranteeStats stats = sampleStats();
    display.showResults(stats);
    // Numbers wider than their field (123456 fits, 1234567 does not) are written in full.
    EXPECT_EQ(written(display, stats),
              test::fileBytes(std::string(GALOPEX_FIXTURES_DIR) + "/guarantees_report.txt"));
}

TEST_F(GuaranteeReportFile, BeforeAnyCalculationHoldsOnlyBlanks) {
    GuaranteeDisplay display('.');
    std::string expected;
    for (int k = 6; k >= 2; --k) expected += std::string(26 + 13 * (6 - k), ' ') + "\r\n";
    EXPECT_EQ(written(display, GuaranteeStats{}), expected + "\r\n");
}

}  // namespace
}  // namespace galopex
