/*
 * Runs the calculate command end to end on the example bases and checks the counters it prints,
 * the bet file it writes and the failures it reports. Each bet is a 12-character line ended by
 * CRLF, 14 bytes in all, so the file size divided by 14 must equal the number shown after "Apu.
 * reducción". One test also runs Calculation in process on the same base and expects the command
 * to print and write exactly what that run gives. Each test writes into its own TempFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliRun.h"
#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "files/base/BaseReader.h"
#include "files/bets/BetLines.h"
#include "pipeline/Calculation.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

const std::string kExamples = GALOPEX_EXAMPLES_DIR;

class CliCalculate : public ::testing::Test {
  protected:
    test::TempFolder dir{"calc"};
    std::string output = (dir / "bets.txt").string();
};

TEST_F(CliCalculate, ReducesTheExampleBaseAndWritesTheBetsAndCounters) {
    test::CliResult r = runCli("calculate '" + kExamples +
                               "/modesta_con_filtros.xml' --cycles 3 --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // Everything before the first "Apu." must match exactly: 648 initial bets, none imported, 297
    // left after conditioning.
    EXPECT_EQ(r.out.substr(0, r.out.find("Apu.")),
              "Ap. Iniciales : 648\nAp. Importadas : 0\nAp. Condiciona. : 297\n");
    EXPECT_NE(r.out.find("NºCiclos : 3\n"), std::string::npos);
    std::string bets = fileBytes(output);
    // The offset 18 is the byte length of "Apu. reducción : " in UTF-8, where "ó" takes two bytes,
    // so stoul starts right at the count.
    size_t reduced = std::stoul(r.out.substr(r.out.find("Apu. reducción : ") + 18));
    ASSERT_GT(reduced, 0u);
    // Each bet takes 14 bytes: twelve characters and CRLF.
    EXPECT_EQ(bets.size(), reduced * 14);
    // Bytes 12 and 13 hold the first line's CRLF.
    EXPECT_EQ(bets.substr(12, 2), "\r\n");
    // Same inputs, same run: the generator is seeded from the cycle counter.
    std::string again = (dir / "again.txt").string();
    // A second run with the same arguments must write a file identical to the first.
    ASSERT_EQ(runCli("calculate '" + kExamples + "/modesta_con_filtros.xml' --cycles 3 --output '" +
                     again + "'")
                  .status,
              0);
    EXPECT_EQ(fileBytes(again), bets);
}

// The example base "Al directo": nothing to reduce, so the command writes as it develops.
TEST_F(CliCalculate, ARunThatReducesNothingWritesWhatTheWholeCalculationGives) {
    // Replaces the "Al 4 (n-1)" type with "Al directo". The ASSERT makes a change in the example
    // file fail the test instead of quietly leaving the base unchanged.
    std::string base = fileBytes(kExamples + "/modesta_con_filtros.xml");
    const std::string al4 = "<Tipo descripcion='Al 4 (n-1)' valor='1' />";
    ASSERT_NE(base.find(al4), std::string::npos);
    base.replace(base.find(al4), al4.size(), "<Tipo descripcion='Al directo' valor='0' />");
    const std::string basePath = (dir / "directo.xml").string();
    { std::ofstream(basePath, std::ios::binary) << base; }

    // The same base is calculated in process to get the expected counters and list, and
    // reductionShown must be positive so the comparison is not of two empty outputs.
    AppState state;
    Session session(state);
    loadBase(session, basePath);
    Progress progress;
    test::RecordingNotifier notifier;
    ASSERT_TRUE(Calculation(session, progress, notifier).run());
    ASSERT_GT(session.reductionShown, 0);

    test::CliResult r = runCli("calculate '" + basePath + "' --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // No --cycles was given, so the cycle counter prints 0, and every other counter must equal the
    // in-process run's.
    EXPECT_EQ(r.out, "Ap. Iniciales : 648\nAp. Importadas : 0\nAp. Condiciona. : " +
                         std::to_string(state.conditionedCount) + "\nApu. reducción : " +
                         std::to_string(session.reductionShown) + "\nNºCiclos : 0\n");
    // The file must hold the first reductionShown final bets of the in-process run, formatted by
    // betLinesText.
    EXPECT_EQ(fileBytes(output), betLinesText(state.finalBets, session.reductionShown));
}

TEST_F(CliCalculate, ImportsASystemAsTheBase) {
    test::CliResult r =
        runCli("calculate '" + kExamples + "/filtros_para_sistema.xml' --import '" + kExamples +
               "/sistema_domingo.txt' --cycles 2 --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // All 97 bets of the system file are counted as imported.
    EXPECT_NE(r.out.find("Ap. Importadas : 97\n"), std::string::npos);
    EXPECT_NE(r.out.find("NºCiclos : 2\n"), std::string::npos);
}

// The seconds are the reduction's: an import that takes longer than they do leaves the
// reduction its whole time (it once found the limit spent before it began, and gave no list).
TEST_F(CliCalculate, TheSecondsCountFromTheStartOfTheReduction) {
    // The first 14 bytes are one bet line with its CRLF.
    const std::string line = fileBytes(kExamples + "/sistema_domingo.txt").substr(0, 14);
    const std::string many = (dir / "muchas.txt").string();
    {
        std::ofstream out(many, std::ios::binary);
        for (int k = 0; k < 2000000; ++k) out << line;  // far more than 20 ms to import
    }
    test::CliResult r = runCli("calculate '" + kExamples + "/filtros_para_sistema.xml' --import '" +
                               many + "' --seconds 0.02 --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // Every repeated line is counted, so the import shows all 2000000.
    EXPECT_NE(r.out.find("Ap. Importadas : 2000000\n"), std::string::npos);
    // The output is that single line, written once.
    EXPECT_EQ(fileBytes(output), line);
}

// "Al directo" with "Nº Columnas", "Optimizar" and win estimates picks the likeliest bets: the
// command must calculate them, not write every conditioned bet as it develops them.
TEST_F(CliCalculate, AlDirectoWithEstimatesWritesOnlyItsColumns) {
    // A small base: three picks in race 1 and two in each of the other five gives 3·2·2·2·2·2 = 96
    // bets, of which NColumnas asks for 4; Tipo valor 0 is the same "Al directo" value used above.
    const std::string basePath = (dir / "directo.xml").string();
    std::ofstream(basePath, std::ios::binary)
        << "<XML><BASE><PRONOSTICO><carrera numero='1' pronosticos='01,02,03'/>"
           "<carrera numero='2' pronosticos='01,02'/><carrera numero='3' pronosticos='01,02'/>"
           "<carrera numero='4' pronosticos='01,02'/><carrera numero='5-1' pronosticos='01,02'/>"
           "<carrera numero='5-2' pronosticos='01,02'/></PRONOSTICO><Reduccion>"
           "<Tipo valor='0'/><NColumnas valor='4'/><ReducirColocado valor='1'/>"
           "<Optimizar valor='1' segundos='2'/></Reduccion><PROBABILIDADES>"
           "<carrera numero='1' valores='1-60,2-30'/><carrera numero='5' valores='1-50,2-30'/>"
           "</PROBABILIDADES></BASE></XML>";
    test::CliResult r =
        runCli("calculate '" + basePath + "' --stop-by columns --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Apu. reducción : 4\n"), std::string::npos) << r.out;
    // Four bets of 14 bytes each.
    EXPECT_EQ(fileBytes(output).size(), 4u * 14);
}

// Status 1 marks files or data that cannot be used, and status 2 marks usage errors; in every case
// nothing goes to standard output and no output file is created.
TEST_F(CliCalculate, ErrorsPrintNothingOnStandardOutputAndWriteNoFile) {
    fs::path notXml = dir / "nota.xml";
    { std::ofstream(notXml) << "esto no es XML"; }
    fs::path empty = dir / "vacio.txt";
    { std::ofstream(empty) << ""; }
    struct Case {
        const char* name;
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"base is no XML", "calculate '" + notXml.string() + "' --output '" + output + "'", 1,
         "FICHERO : Error al abrir el fichero."},
        {"empty import",
         "calculate '" + kExamples + "/filtros_para_sistema.xml' --import '" + empty.string() +
             "' --output '" + output + "'",
         1, "ERROR: Apuestas del sistema TOTAL igual a 0."},
        {"no output", "calculate '" + kExamples + "/modesta_con_filtros.xml'", 2, "--output"},
        {"cycles not a number",
         "calculate '" + kExamples + "/modesta_con_filtros.xml' --cycles x --output o", 2,
         "--cycles"},
        {"unknown command", "frobnicate", 2, "Orden desconocida"},
    };
    for (const Case& c : cases) {
        // Tags every failed expectation inside the loop with the case's name.
        SCOPED_TRACE(c.name);
        test::CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_FALSE(fs::exists(output)) << c.args;
    }
}

}  // namespace
}  // namespace galopex
