/*
 * Checks the prizes report text and the writing of a report file. Only bets with a prize are
 * listed under the heading. A failed write reports exactly one error that carries the system's
 * description.
 */
#include <gtest/gtest.h>

#include "RecordingNotifier.h"
#include "checking/PrizesReport.h"
#include "checking/ScrutinyResult.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

TEST(PrizesReport, HoldsOnlyTheHeadingWithoutPrizes) {
    ScrutinyResult result;
    result.categories.assign(4, PrizeCategory::Hits3);
    // Three hits are no prize, so four such bets leave only the heading.
    EXPECT_EQ(prizesReportText(result), "APUESTA PREMIO\r\n");
}

TEST(PrizesReport, WritesBetNumbersWiderThanSixDigitsWhole) {
    ScrutinyResult result;
    result.categories.assign(1234568, PrizeCategory::Hits0);
    // The printed bet number is the index in categories, and numbers of seven digits are not cut.
    result.categories[999999] = PrizeCategory::Five;
    result.categories[1234567] = PrizeCategory::FourPlusColocado;
    EXPECT_EQ(prizesReportText(result), "APUESTA PREMIO\r\n999999  5 \r\n1234567  4+C \r\n");
}

TEST(PrizesReport, TellsTheUserWhenTheFileCannotBeWritten) {
    test::RecordingNotifier notifier;
    EXPECT_FALSE(writeReport("/nonexistent-folder/GALOPEX_PREMIOS.txt", "x", notifier));
    ASSERT_EQ(notifier.errors.size(), 1u);
    EXPECT_TRUE(
        notifier.errors[0].starts_with("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("));
    EXPECT_TRUE(notifier.errors[0].ends_with(")"));
    // Longer than the fixed text around it, so the message holds something between the
    // parentheses.
    EXPECT_GT(notifier.errors[0].size(), 51u);  // the system's description is there
}

}  // namespace
}  // namespace galopex
