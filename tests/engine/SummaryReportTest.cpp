/*
 * Tests the summary report built from a Session. It checks fixture bases written byte for byte
 * against expected files, the bet count and price lines, the combination name, the tail written
 * for active twins with no pairs, and the error given when the file can't be written. Expected
 * files hold placeholders that expectedReport fills in; lineStarting pulls one line out of the
 * summary text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"
#include "RecordingNotifier.h"
#include "core/ProgramIdentity.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/reports/ReportFile.h"
#include "files/reports/SummaryReport.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

// The fixtures folder comes from a build-time definition.
const std::string kFixtures = GALOPEX_FIXTURES_DIR;

// The expected report of a fixture, with the program's version and web address filled in.
std::string expectedReport(const std::string& name) {
    std::string text = fileBytes(kFixtures + "/" + name);
    // Only the first occurrence of a mark is replaced; a fixture without the mark is returned
    // unchanged.
    auto fill = [&](const std::string& mark, const std::string& value) {
        size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, mark.size(), value);
    };
    fill("@VERSION@", kProgramVersion);
    fill("@WEB@", kPublisherWeb);
    return text;
}

class SummaryReport : public ::testing::Test {
  protected:
    // The lines of the summary that start with `start`.
    std::string lineStarting(const std::string& start) const {
        std::string text = summaryText(session);
        // Searching for CRLF plus the prefix matches only at the start of a line, so the first
        // line of the text can never match.
        size_t at = text.find("\r\n" + start);
        if (at == std::string::npos) return {};
        at += 2;
        // If no CRLF follows, the length overshoots and substr takes the rest of the text.
        return text.substr(at, text.find("\r\n", at) - at);
    }

    AppState state;
    Session session{state};
    test::RecordingNotifier notifier;
    test::TempFolder folder{"summary"};
    std::string path = (folder / "RESUMEN.txt").string();
};

TEST_F(SummaryReport, WritesTheFixturesByteForByte) {
    for (const char* name : {"summary_plain", "summary_filters"}) {
        SCOPED_TRACE(name);
        AppState fresh;
        Session loaded(fresh);
        // Each fixture loads into its own fresh state, so the fixtures don't affect each other.
        BaseLoadResult result = loadBase(loaded, kFixtures + "/" + name + ".xml");
        ASSERT_FALSE(result.fileUnreadable);
        ASSERT_TRUE(writeReport(path, summaryText(loaded), notifier));
        EXPECT_EQ(fileBytes(path), expectedReport(std::string(name) + ".txt"));
    }
    // The notifier is checked once, after both fixtures have been written.
    EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(SummaryReport, CountsTheBetsOfTheLastStep) {
    struct Case {
        const char* name;
        int32_t totalDev, importedCount, reductionShown;
        const char* bets;
    };
    // In these cases the count is totalDev while reductionShown is 0, and reductionShown
    // otherwise. The price line repeats the same number in euros.
    for (const Case& c :
         {Case{"before any calculation", 36, 0, 0, "36"},
          Case{"after a calculation", 36, 0, 5, "5"}, Case{"after an import", 0, 12, 12, "12"}}) {
        SCOPED_TRACE(c.name);
        state.totalDev = c.totalDev;
        state.importedCount = c.importedCount;
        session.reductionShown = c.reductionShown;
        EXPECT_EQ(lineStarting("Nº de Apuestas"), std::string("Nº de Apuestas     : ") + c.bets);
        EXPECT_EQ(lineStarting("Precio"), std::string("Precio             : ") + c.bets + " Euros");
    }
}

TEST_F(SummaryReport, NamesTheCombinationAfterItsBaseSource) {
    session.baseFileName = "domingo.xml";
    session.asciiFileName = "apuestas.txt";
    // With the default baseSource, the name comes from the base file; with 1, it comes from the
    // imported file.
    EXPECT_EQ(lineStarting("Nombre"), "Nombre combinación : domingo.xml");
    session.baseSource = 1;
    EXPECT_EQ(lineStarting("Nombre"), "Nombre combinación : apuestas.txt");
}

TEST_F(SummaryReport, ActiveTwinsWithoutPairsGiveOnlyTheirTitles) {
    state.conditions.filterActive[kTwinsSwitch] = 1;
    std::string text = summaryText(session);
    // The expected tail is an empty colocado line, the filters heading, the twins title and the
    // selected title, with no pair lines after it.
    std::string ending =
        " Colocado       - \r\n\r\nFILTROS\r\nFiltro GEMELAS:\r\n"
        "Gemelas seleccionadas\r\n\r\n";
    // This guard keeps substr below from being given a start beyond a shorter text.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(SummaryReport, TellsWhenTheFileCannotBeWritten) {
    // The path lies in a folder that doesn't exist, so the write must fail.
    EXPECT_FALSE(
        writeReport("/nonexistent-folder/GALOPEX_RESUMEN.txt", summaryText(session), notifier));
    ASSERT_EQ(notifier.errors.size(), 1u);
    // rfind from position 0 tests that the single error starts with the fixed prefix; its last
    // character closes the bracket.
    EXPECT_EQ(notifier.errors[0].rfind("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (", 0), 0u);
    EXPECT_EQ(notifier.errors[0].back(), ')');
}

}  // namespace
}  // namespace galopex
