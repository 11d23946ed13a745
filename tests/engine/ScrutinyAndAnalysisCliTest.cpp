/*
 * Runs the command line's scrutiny and analysis commands through runCli. It compares the printed
 * text and written reports with fixture files. Percentages must follow the decimal separator of
 * the locale in the environment. Bad arguments and files must give the program's messages and exit
 * statuses. Paths are wrapped in single quotes before going into the command string.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CliRun.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

// The fixtures folder comes from the GALOPEX_FIXTURES_DIR macro, which the test build must define.
const std::string kFixtures = GALOPEX_FIXTURES_DIR;

// Sets an environment variable for the programs a test starts, and puts it back afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is kept only when the variable exists. The destructor restores it, or
        // removes the variable when there was none.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name passed in must outlive the object; every caller here
    // passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

class ScrutinyAndAnalysisCli : public ::testing::Test {
  protected:
    std::string quoted(const std::string& path) const { return "'" + path + "'"; }
    std::string fixture(const std::string& name) const { return quoted(kFixtures + "/" + name); }

    test::TempFolder dir{"check_cli"};
    // dir is declared before report, so the folder exists before its path is read.
    std::string report = (dir / "informe.txt").string();
};

TEST_F(ScrutinyAndAnalysisCli, ScrutinyPrintsThePrizesAndWritesTheReport) {
    // The winning column is 12 digits, two per position, each horse between 01 and 20.
    test::CliResult r = runCli("scrutiny " + fixture("scrutiny_bets.txt") +
                               " --winning 010203040506 --report " + quoted(report));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "Apuestas : 14\nDe 5+C   : 2\nDe 5     : 2\nDe 4+C   : 2\nDe 4     : 2\n"
              "----------\nDe 3     : 1\nDe 2     : 1\nDe 1     : 1\nDe 0     : 3\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(fileBytes(report), fileBytes(kFixtures + "/scrutiny_premios.txt"));
}

TEST_F(ScrutinyAndAnalysisCli, AnalysisPrintsThePairsAndWritesTheCounts) {
    test::CliResult r =
        runCli("analysis " + fixture("analysis_bets.txt") + " --report " + quoted(report));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "03-11: 2\n05-06: 4\n05-11: 1\n20-01: 1\n");
    EXPECT_EQ(fileBytes(report), fileBytes(kFixtures + "/analysis_counts.txt"));
}

TEST_F(ScrutinyAndAnalysisCli, PercentagesTakeTheDecimalSeparatorOfTheEnvironment) {
    std::string command =
        "analysis " + fixture("analysis_bets.txt") + " --percent --report " + quoted(report);
    {
        ScopedEnvironment c("LC_ALL", "C");
        ASSERT_EQ(runCli(command).status, 0);
        // Under the C locale the separator is a point, as in "37.5".
        EXPECT_NE(fileBytes(report).find("37.5 %   "), std::string::npos);
    }
    // A Spanish locale built for this test alone, so the test needs no installed locale.
    fs::path locales = dir / "locales";
    fs::create_directories(locales);
    std::string build = "localedef -i es_ES -f UTF-8 " +
                        quoted((locales / "es_ES.UTF-8").string()) + " >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef cannot build es_ES.UTF-8";
    // LOCPATH makes the C library look for locales in the folder just built.
    ScopedEnvironment path("LOCPATH", locales.string());
    ScopedEnvironment spanish("LC_ALL", "es_ES.UTF-8");
    ASSERT_EQ(runCli(command).status, 0);
    EXPECT_EQ(fileBytes(report), fileBytes(kFixtures + "/analysis_percent.txt"));
}

struct FailureCase {
    const char* name;
    std::string arguments;  // FIXTURES and EMPTY stand for paths
    int status;
    std::string message;
};

TEST_F(ScrutinyAndAnalysisCli, RefusesBadArgumentsAndFilesWithTheProgramsMessages) {
    std::string empty = (dir / "vacio.txt").string();
    // Creates an empty bets file for the EMPTY placeholder.
    std::ofstream(empty).close();
    const FailureCase cases[] = {
        {"winning horse out of range", "scrutiny FIXTURES/scrutiny_bets.txt --winning 010203040521",
         2, "el caballo \"21\" de la posición 6 no está entre 01 y 20"},
        {"winning column too short", "scrutiny FIXTURES/scrutiny_bets.txt --winning 0102", 2,
         "12 cifras"},
        {"no winning column", "scrutiny FIXTURES/scrutiny_bets.txt", 2, "falta --winning"},
        {"no bets file", "scrutiny --winning 010203040506", 2, "falta el fichero de apuestas"},
        {"unknown option", "analysis FIXTURES/analysis_bets.txt --porcentaje", 2,
         "opción desconocida --porcentaje"},
        {"missing bets file", "scrutiny FIXTURES/no_existe.txt --winning 010203040506", 1,
         "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ("},
        {"scrutiny of no bets", "scrutiny EMPTY --winning 010203040506", 1,
         "ERROR: No hay apuestas generadas.\n"},
        {"analysis of no bets", "analysis EMPTY", 1, "ERROR: No hay apuestas generadas.\n"},
        {"report folder missing",
         "analysis FIXTURES/analysis_bets.txt --report /no-existe/informe.txt", 1,
         "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        // Only the first occurrence of each placeholder is replaced; 8 and 5 are the lengths of
        // "FIXTURES" and "EMPTY".
        if (size_t at = arguments.find("FIXTURES"); at != std::string::npos)
            arguments.replace(at, 8, quoted(kFixtures));
        if (size_t at = arguments.find("EMPTY"); at != std::string::npos)
            arguments.replace(at, 5, quoted(empty));
        test::CliResult r = runCli(arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Status 2 marks argument errors, which print nothing to standard output. File errors use
        // status 1.
        if (c.status == 2) {
            EXPECT_EQ(r.out, "");
        }
    }
}

}  // namespace
}  // namespace galopex
