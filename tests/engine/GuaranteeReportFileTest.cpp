/*
 * Writes the report text built from a display and its stats to a file in a temporary folder
 * through writeReport, then compares the raw file bytes. A filled display must match a stored
 * fixture byte for byte, and an untouched display must give only blank lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SampleGuaranteeStats.h"
#include "TestFiles.h"
#include "files/reports/ReportFile.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeReport.h"

namespace galopex {
namespace {

using test::sampleStats;

class GuaranteeReportFile : public ::testing::Test {
  protected:
    // Any write failure shows its error text, and the bytes read back from disk are returned.
    std::string written(const GuaranteeDisplay& display, const GuaranteeStats& stats) {
        std::string error;
        EXPECT_TRUE(writeReport(path.string(), guaranteeReportFileText(display, stats), error))
            << error;
        return test::fileBytes(path);
    }
    test::TempFolder folder{"guarantees_report"};
    std::filesystem::path path = folder / "GALOPEX_GARANTIAS.txt";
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
    // The blank line for each level is 13 characters wider than the one above it: 26 spaces for
    // level 6, then 39, 52, 65 and 78 for level 2. Each line ends in CRLF, and one more CRLF
    // closes the report.
    for (int k = 6; k >= 2; --k) expected += std::string(26 + 13 * (6 - k), ' ') + "\r\n";
    EXPECT_EQ(written(display, GuaranteeStats{}), expected + "\r\n");
}

}  // namespace
}  // namespace galopex
