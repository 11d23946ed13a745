/*
 * Runs the command-line summary with a fixture base and a two-bet file to import. It checks the
 * exit status, that standard output is just the report path, and that the report holds the
 * imported file's name, its bet count, its horses and the base's twins filter.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CliRun.h"
#include "TestFiles.h"

namespace galopex {
namespace {

using test::fileBytes;

// The fixtures folder comes from a build-time definition.
const std::string kFixtures = GALOPEX_FIXTURES_DIR;

TEST(SummaryCli, WritesTheReportOfAnImportedBase) {
    test::TempFolder dir("summary_cli");
    std::string bets = (dir / "jugadas.txt").string();
    std::string report = (dir / "resumen.txt").string();
    { std::ofstream(bets, std::ios::binary) << "010305070911\r\n020305070911\r\n"; }
    // The paths are wrapped in single quotes for the shell command line.
    test::CliResult r = test::runCli("summary '" + kFixtures + "/summary_filters.xml' --import '" +
                                     bets + "' --report '" + report + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // Standard output must be the report path and a newline, nothing more.
    EXPECT_EQ(r.out, report + "\n");
    std::string text = fileBytes(report);
    // The imported bets, their name and their horses; the conditions of the base.
    for (const char* line :
         {"Nombre combinaci\xF3n : jugadas.txt\r\n", "N\xBA de Apuestas     : 2\r\n",
          " Carrera 1      - 01 02 \r\n", " Colocado       - 11 \r\n", "Filtro GEMELAS:\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace galopex
