#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RecordingNotifier.h"
#include "TestFiles.h"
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

const WinningColumn kWinning{0, 1, 2, 3, 4, 5, 6};

using test::fileBytes;
using test::fixture;

struct CategoryCase {
    std::array<uint8_t, 6> bet;
    PrizeCategory category;
    std::string label;
    bool prize;
};

TEST(PrizeCategory, ClassifiesByHitsAmongTheFirstFiveAndTheColocadoOnlyFromFourHits) {
    using enum PrizeCategory;
    const CategoryCase cases[] = {
        {{1, 2, 3, 4, 5, 6}, FivePlusColocado, "5+C", true},
        {{1, 2, 3, 4, 5, 7}, Five, "5", true},
        {{1, 2, 3, 4, 9, 6}, FourPlusColocado, "4+C", true},  // race-5 first is one of the five
        {{9, 2, 3, 4, 5, 6}, FourPlusColocado, "4+C", true},
        {{1, 2, 3, 9, 5, 7}, Four, "4", true},
        {{1, 2, 3, 4, 6, 5}, Four, "4", true},    // race-5 pair swapped
        {{1, 2, 3, 9, 9, 6}, Hits3, "3", false},  // the colocado adds nothing below 4 hits
        {{1, 2, 9, 9, 9, 9}, Hits2, "2", false},
        {{9, 9, 9, 9, 5, 6}, Hits1, "1", false},
        {{9, 9, 9, 9, 9, 6}, Hits0, "0", false},  // only the colocado
        {{20, 20, 20, 20, 20, 20}, Hits0, "0", false},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bet));
        PrizeCategory category = classifyBet(c.bet.data(), kWinning);
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(prizeCategoryLabel(category), c.label);
        EXPECT_EQ(isPrize(category), c.prize);
    }
}

TEST(PrizeCategory, ColoursRowsByPrize) {
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::FivePlusColocado), (RgbColour{255, 192, 128}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Five), (RgbColour{255, 192, 128}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::FourPlusColocado), (RgbColour{255, 255, 192}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Four), (RgbColour{255, 255, 192}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Hits3), (RgbColour{224, 224, 224}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Hits0), (RgbColour{224, 224, 224}));
}

class Scrutiny : public ::testing::Test {
  protected:
    void SetUp() override {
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
    EXPECT_EQ(result.counts, (PrizeCounts{3, 1, 1, 1, 2, 2, 2, 2}));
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
    EXPECT_EQ(scrutinise(state.finalBets, 3, kWinning).counts, (PrizeCounts{1, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(scrutinise(state.finalBets, 1000, kWinning).betCount(), 14);
    EXPECT_EQ(scrutinise(BetList{}, 5, kWinning).betCount(), 0);
}

TEST_F(Scrutiny, WritesThePrizesReportByteForByte) {
    fs::path path = fs::temp_directory_path() / "galopex_scrutiny_test_premios.txt";
    ScrutinyResult result = scrutinise(state.finalBets, state.finalCount, kWinning);
    ASSERT_TRUE(writeReport(path.string(), prizesReportText(result), notifier));
    EXPECT_EQ(fileBytes(path.string()), fileBytes(fixture("scrutiny_premios.txt")));
    fs::remove(path);
}

TEST(PrizesReport, HoldsOnlyTheHeadingWithoutPrizes) {
    ScrutinyResult result;
    result.categories.assign(4, PrizeCategory::Hits3);
    EXPECT_EQ(prizesReportText(result), "APUESTA PREMIO\r\n");
}

TEST(PrizesReport, WritesBetNumbersWiderThanSixDigitsWhole) {
    ScrutinyResult result;
    result.categories.assign(1234568, PrizeCategory::Hits0);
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
    EXPECT_GT(notifier.errors[0].size(), 51u);  // the system's description is there
}

TEST(ForecastCoverage, TellsWhichWinningHorsesTheForecastMarks) {
    ForecastGrid grid;
    grid.mark(1, 1);
    grid.mark(2, 7);  // not the winner
    grid.mark(5, 5);
    grid.mark(6, 6);
    grid.mark(6, 9);
    std::array<bool, 7> covered = forecastCoverage(grid, kWinning);
    EXPECT_EQ(covered, (std::array<bool, 7>{false, true, false, false, false, true, true}));
    EXPECT_FALSE(forecastCoverage(grid, WinningColumn{0, 0, 21, 255, 4, 5, 6})[1]);
}

TEST(WinningColumnText, AcceptsTwelveDigitsOfHorses01To20) {
    std::string problem;
    EXPECT_EQ(parseWinningColumn("012003040506", problem), (WinningColumn{0, 1, 20, 3, 4, 5, 6}));
    const char* refused[] = {"",
                             "01020304050",
                             "0102030405060",
                             "000203040506",
                             "012103040506",
                             "01020304050a",
                             " 10203040506",
                             "+10203040506"};
    for (const char* text : refused) {
        problem.clear();
        EXPECT_FALSE(parseWinningColumn(text, problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
    parseWinningColumn("010203042106", problem);
    EXPECT_EQ(problem, "el caballo \"21\" de la posición 5 no está entre 01 y 20");
}

}  // namespace
}  // namespace galopex
