/*
 * Runs the guarantees command against a fixture base and bets file and compares its printed
 * summary and written report with expected text. A table of failures checks each exit status and
 * message. A last test runs the command under an address-space cap. SetUp forces LC_ALL=C because
 * the percentages are printed with a decimal point.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AddressSanitized.h"
#include "CliRun.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

const std::string kFixtures = GALOPEX_FIXTURES_DIR;

class CliGuarantees : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set in the test process, it is inherited by every command the test starts.
        setenv("LC_ALL", "C", 1);  // the decimal point, whatever the machine's settings
    }
    // Ready-quoted argument fragments spliced into each command string.
    const std::string base = "--base '" + kFixtures + "/guarantees_base.xml'";
    const std::string bets = "'" + kFixtures + "/guarantees_bets.txt'";
    test::TempFolder dir{"guar"};
    std::string report = (dir / "garantias.txt").string();
};

// Two results, one equal to the only bet and one a position away from it.
TEST_F(CliGuarantees, PrintsTheSummaryAndWritesTheReport) {
    test::CliResult r = runCli("guarantees " + bets + " " + base + " --report '" + report + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // One line per prize level from 5 down to 1: only one of the two results hits 5, hence 50 %,
    // and both hit 4 or fewer.
    EXPECT_EQ(r.out,
              "050.000% al 5  1-1 de 5, 0-0 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1\n"
              "100.000% al 4  1-1 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1\n"
              "100.000% al 3\n"
              "100.000% al 2\n"
              "100.000% al 1\n");
    // The written report is compared byte for byte with a stored fixture.
    EXPECT_EQ(fileBytes(report), fileBytes(kFixtures + "/guarantees_cli_report.txt"));
}

TEST_F(CliGuarantees, FailuresExitWithTheirStatusAndMessage) {
    // Twins that no bet of the forecast has: nothing is left after conditioning.
    std::string eliminating = fileBytes(kFixtures + "/guarantees_base.xml");
    // Inserted just before "</BASE>", so the filter is read as part of the base.
    eliminating.insert(eliminating.find("</BASE>"),
                       "<Filtros><Filtro nombre='GEMELAS' activado='1'><gemelas valores='5-7'/>"
                       "</Filtro></Filtros>\n");
    const std::string nothingLeft = (dir / "nada.xml").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // any case reads it.
    std::ofstream(nothingLeft) << eliminating;
    struct Case {
        const char* name;
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"no base", "guarantees " + bets, 2, "falta --base"},
        {"no bets file", "guarantees " + base, 2, "falta el fichero de apuestas"},
        {"unknown universe", "guarantees " + bets + " " + base + " --universe todo", 2,
         "--universe"},
        {"missing base", "guarantees " + bets + " --base '" + (dir / "no.xml").string() + "'", 1,
         "FICHERO"},
        {"missing bets file", "guarantees '" + (dir / "no.txt").string() + "' " + base, 1,
         "ERROR AL IMPORTAR EL FICHERO"},
        {"report folder missing",
         "guarantees " + bets + " " + base + " --report '" + (dir / "no" / "r.txt").string() + "'",
         1, "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("},
        {"nothing left after conditioning",
         "guarantees " + bets + " --base '" + nothingLeft + "' --universe conditioned --report '" +
             report + "'",
         1, "ERROR: Se han generado 0 apuestas después de condicionar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    }
    // The report path is passed to two cases, and neither may leave a file behind.
    EXPECT_FALSE(fs::exists(report));  // no report of figures that say nothing
}

// Out of memory the command says so and fails, where it used to abort. Four million bets need
// far more than the 180 MB of address space it is given.
TEST_F(CliGuarantees, OutOfMemoryIsAMessageNotAnAbort) {
#ifdef GALOPEX_ADDRESS_SANITIZED
    // Skipped under AddressSanitizer.
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than any cap";
#endif
    const std::string many = (dir / "many.txt").string();
    {
        std::ofstream out(many, std::ios::binary);
        std::string line = "010203040506\r\n";
        // A linear congruential step with a fixed seed, so the 4,000,000 lines are the same on
        // every run.
        uint64_t seed = 7;
        for (int k = 0; k < 4'000'000; ++k) {
            for (size_t p = 0; p < 6; ++p) {
                seed = seed * 6364136223846793005u + 1442695040888963407u;
                // The top bits of the state give a horse from 1 to 20, written as two digits;
                // horse 7 becomes "07" and horse 20 becomes "20".
                const int horse = static_cast<int>(seed >> 33) % 20 + 1;
                line[2 * p] = static_cast<char>('0' + horse / 10);
                line[2 * p + 1] = static_cast<char>('0' + horse % 10);
            }
            out << line;
        }
    }
    // The third argument prefixes the command with prlimit, capping its address space at
    // 180,000,000 bytes; {} keeps the default working directory.
    test::CliResult r = runCli("guarantees '" + many + "' " + base + " --report '" + report + "'",
                               {}, "prlimit --as=180000000 ");
    EXPECT_EQ(r.status, 1) << r.err;
    // Standard error must hold exactly this one line.
    EXPECT_EQ(r.err, "ERROR: No hay memoria suficiente para terminar el proceso.\n");
}

}  // namespace
}  // namespace galopex
