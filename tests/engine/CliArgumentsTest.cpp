/*
 * Checks how galopex-cli reads its command line by running the built program through runCli and
 * looking at its exit status, standard output, standard error and the files it leaves behind. The
 * CliArguments fixture gives each test its own TempFolder, with `output` naming bets.txt inside
 * it, so a test can assert that a refused command created nothing. Usage errors are expected to
 * exit with 2, failed runs with 1 and successful runs with 0. Error texts are matched as
 * substrings. Most tests loop over a table of cases and tag each failure with the case's name or
 * value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

// A known-good base, so only the arguments under test can make a run fail; like every path in
// these command strings, it is wrapped in single quotes to stay one argument.
const std::string kBase = std::string(GALOPEX_EXAMPLES_DIR) + "/modesta_con_filtros.xml";

class CliArguments : public ::testing::Test {
  protected:
    std::string quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    // `output` is built from `dir`, so `dir` must stay declared first: members are initialised in
    // declaration order.
    test::TempFolder dir{"cli_args"};
    fs::path output = dir / "bets.txt";
};

// A time limit too large to convert is no limit at all: the cycle limit ends the run.
TEST_F(CliArguments, AHugeTimeLimitMeansNoTimeLimit) {
    // Each value is a well-formed decimal number too large to serve as a limit, and 1e400 is
    // beyond the range of a double; with --cycles 2 the run must still stop after exactly two
    // cycles and write a file.
    for (const char* seconds : {"1e10", "1e400", "99999999999999999999", "1E+30"}) {
        // Clears the previous iteration's file, so the emptiness check below only sees what this
        // run wrote.
        fs::remove(output);
        test::CliResult r = runCli("calculate '" + kBase + "' --cycles 2 --seconds " + seconds +
                                   " --output " + quoted(output));
        ASSERT_EQ(r.status, 0) << seconds << "\n" << r.err;
        EXPECT_NE(r.out.find("NºCiclos : 2\n"), std::string::npos) << seconds << "\n" << r.out;
        EXPECT_FALSE(fileBytes(output).empty()) << seconds;
    }
}

// None of these may be taken as a time limit: infinities, NaN and hexadecimal forms that strtod
// would accept, zero and negative values, incomplete numbers, surrounding text, and 1e-400, which
// underflows to zero.
TEST_F(CliArguments, ATimeLimitThatIsNoDecimalNumberIsAUsageError) {
    for (const char* seconds : {"inf", "INF", "infinity", "nan", "0x10", "0x1p4", "-1", "0", "1e",
                                ".", "", " 5", "5s", "1e-400"}) {
        // The double quotes let the empty string and " 5" reach the program as one argument each.
        test::CliResult r = runCli("calculate '" + kBase + "' --seconds \"" + seconds +
                                   "\" --output " + quoted(output));
        EXPECT_EQ(r.status, 2) << seconds << "\n" << r.err;
        EXPECT_NE(r.err.find("--seconds"), std::string::npos) << seconds << "\n" << r.err;
        // A usage error is found before anything is written.
        EXPECT_FALSE(fs::exists(output)) << seconds;
    }
}

// A time limit shorter than the first cycle ends with no bet: the old file stays.
TEST_F(CliArguments, NoBetToWriteIsAnErrorAndKeepsTheOldFile) {
    { std::ofstream(output) << "010203040506\r\n"; }
    // 1e-9 seconds runs out before the first cycle ends, so the command must exit with 1, print
    // nothing on standard output and leave the old file byte for byte, CRLF included.
    test::CliResult r =
        runCli("calculate '" + kBase + "' --seconds 1e-9 --output " + quoted(output));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ERROR: No hay apuestas generadas"), std::string::npos) << r.err;
    EXPECT_EQ(fileBytes(output), "010203040506\r\n");
}

// Each row is run with `dir` as the working directory, so any file a misread option created would
// appear there.
TEST_F(CliArguments, AnOptionInPlaceOfAValueOrARepeatedOptionIsAUsageError) {
    struct Case {
        const char* name;
        std::string args;
        std::string message;
    } cases[] = {
        {"option as value", "calculate '" + kBase + "' --output --cycles 3",
         "falta el valor de --output"},
        {"option as last value", "calculate '" + kBase + "' --cycles 3 --output",
         "falta el valor de --output"},
        {"repeated valued option", "calculate '" + kBase + "' --cycles 1 --cycles 2 --output b.txt",
         "opción repetida --cycles"},
        {"repeated output", "calculate '" + kBase + "' --output a.txt --output b.txt",
         "opción repetida --output"},
        {"repeated flag", "analysis x.txt --percent --percent", "opción repetida --percent"},
        {"repeated joined option", "calculate '" + kBase + "' --output=a.txt --output b.txt",
         "opción repetida --output"},
        {"cycles beyond 64 bits",
         "calculate '" + kBase + "' --cycles 99999999999999999999 --output b.txt",
         "--cycles está fuera del intervalo de 1 a 9223372036854775807"},
        {"cycles not a number", "calculate '" + kBase + "' --cycles 9x --output b.txt",
         "--cycles necesita un número entero mayor que 0"},
    };
    for (const Case& c : cases) {
        test::CliResult r = runCli(c.args, dir.path().string());
        EXPECT_EQ(r.status, 2) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.name;
    }
    // Neither a.txt nor b.txt exists either: every one of these errors is caught before any output
    // is opened.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 0);  // no "--cycles" file
}

// A value joined to its option may be any text, even one that starts with "--".
TEST_F(CliArguments, AValueJoinedToItsOptionMayStartWithDashes) {
    // The joined form takes "--salida.txt" as the output name instead of reading it as an option.
    test::CliResult r =
        runCli("calculate '" + kBase + "' --cycles=1 --output=--salida.txt", dir.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fileBytes(dir / "--salida.txt").empty());
}

// Writing the output over an input would destroy what is being read, whatever name leads to it.
TEST_F(CliArguments, AnOutputThatIsAnInputIsRefused) {
    // The inputs are reached by their own name, by a symbolic link, by a hard link and with a "./"
    // prefix, so comparing the name strings would not catch every case.
    fs::path base = dir / "base.xml";
    fs::path bets = dir / "bets.txt";
    fs::copy_file(kBase, base);
    { std::ofstream(bets) << "010203040506\r\n020304050607\r\n"; }
    // The link's target is relative, so it resolves inside `dir` and not against the test's
    // working directory.
    fs::create_symlink("base.xml", dir / "enlace.xml");
    fs::create_hard_link(bets, dir / "otro.txt");
    // Snapshots of both inputs, compared once all cases have run.
    const std::string baseBytes = fileBytes(base);
    const std::string betsBytes = fileBytes(bets);
    struct Case {
        const char* name;
        std::string args;
    } cases[] = {
        {"calculate over its base", "calculate base.xml --output base.xml"},
        {"calculate over its base by a link", "calculate base.xml --output enlace.xml"},
        {"calculate over its import",
         "calculate base.xml --import bets.txt --cycles 1 --output ./otro.txt"},
        {"analysis over its bets", "analysis bets.txt --report bets.txt"},
        {"scrutiny over its bets", "scrutiny bets.txt --winning 010203040506 --report otro.txt"},
        {"guarantees over its base", "guarantees bets.txt --base base.xml --report enlace.xml"},
        {"summary over its base", "summary base.xml --report base.xml"},
        {"own system over its system", "own-system bets.txt --base base.xml --output bets.txt"},
    };
    for (const Case& c : cases) {
        test::CliResult r = runCli(c.args, dir.path().string());
        EXPECT_EQ(r.status, 2) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find("es el mismo que"), std::string::npos) << c.name << "\n" << r.err;
    }
    EXPECT_EQ(fileBytes(base), baseBytes);
    EXPECT_EQ(fileBytes(bets), betsBytes);
    // Only base.xml, bets.txt and its two links remain: no refused command created a file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 4);
}

TEST_F(CliArguments, AFileNameStartingWithADashFollowsTheEndOfOptions) {
    { std::ofstream(dir / "-apuestas.txt") << "010203040506\r\n"; }
    // "--" ends the options, so the name after it is read as the bets file even though it starts
    // with a dash.
    test::CliResult r =
        runCli("analysis --report informe.txt -- -apuestas.txt", dir.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "informe.txt"));
    // Without "--" the name is taken for an option.
    r = runCli("analysis -apuestas.txt", dir.path().string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("opción desconocida -apuestas.txt"), std::string::npos) << r.err;
}

// --help is honoured wherever it appears: after other options, in place of the value --output
// awaits, and before the required --base.
TEST_F(CliArguments, HelpAnywhereShowsTheCommandUsage) {
    for (const std::string& args :
         std::vector<std::string>{"calculate '" + kBase + "' --cycles 1 --help", "calculate --help",
                                  "calculate --output --help", "own-system --help --base x.xml"}) {
        test::CliResult r = runCli(args, dir.path().string());
        EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
        // rfind with position 0 checks that the usage text is at the very start of standard
        // output.
        EXPECT_EQ(r.out.rfind("Uso: galopex-cli ", 0), 0u) << args << "\n" << r.out;
        EXPECT_EQ(r.out.find("scrutiny"), std::string::npos) << args;  // only the command's
        EXPECT_EQ(r.err, "") << args;
    }
    // Run without a working directory; it only checks that analysis lists its own synopsis.
    test::CliResult r = runCli("analysis --help");
    EXPECT_NE(r.out.find("analysis APUESTAS.txt [--percent]"), std::string::npos) << r.out;
    // Asking for help never creates a file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
}  // namespace galopex
