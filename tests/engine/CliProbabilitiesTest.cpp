#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "CliRun.h"

namespace galopex {
namespace {

using test::fileBytes;
using test::runCli;

class CliProbabilities : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("LC_ALL", "C", 1);  // the decimal point, whatever the machine's settings
        // Horse 1 wins each race half of the time; in race 5 horse 2 has 25 %.
        std::ofstream(dir / "base.xml") << "<XML><BASE><PROBABILIDADES>"
                                           "<carrera numero='1' valores='1-50' />"
                                           "<carrera numero='2' valores='1-50' />"
                                           "<carrera numero='3' valores='1-50' />"
                                           "<carrera numero='4' valores='1-50' />"
                                           "<carrera numero='5' valores='1-50,2-25' />"
                                           "</PROBABILIDADES></BASE></XML>";
        std::ofstream(dir / "plain.xml") << "<XML><BASE></BASE></XML>";
        std::ofstream(dir / "bets.txt") << "010101010102\r\n";
    }
    std::string quoted(const std::string& name) const { return "'" + (dir / name).string() + "'"; }

    test::TempFolder dir{"probabilities"};
};

// One bet: "5+C" needs the five winners (1/32) and then horse 2 second (25 % / 50 %); "5" is
// the rest of 1/32; four of five races or more is 6/32.
TEST_F(CliProbabilities, PrintsEachCategoryAndWritesTheReport) {
    const std::string report = (dir / "informe.txt").string();
    test::CliResult r = runCli("probabilities " + quoted("bets.txt") + " --base " +
                               quoted("base.xml") + " --report '" + report + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("5+C : 1.562500 %\n5 : 1.562500 %\n4+C : ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nAlgún premio : 18.750000 %\n"), std::string::npos) << r.out;
    std::string lines = r.out;
    std::string expected;
    for (char c : lines) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string inReport = fileBytes(report);
    // "Algún" is one Windows-1252 byte in the report.
    EXPECT_EQ(inReport.size() + 1, expected.size());
    EXPECT_EQ(inReport.substr(0, 16), "5+C : 1.562500 %");
}

TEST_F(CliProbabilities, ABaseWithoutValuesOrABadCallFails) {
    test::CliResult none =
        runCli("probabilities " + quoted("bets.txt") + " --base " + quoted("plain.xml"));
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("sin probabilidades"), std::string::npos) << none.err;
    test::CliResult noBase = runCli("probabilities " + quoted("bets.txt"));
    EXPECT_EQ(noBase.status, 2);
    EXPECT_NE(noBase.err.find("falta --base"), std::string::npos) << noBase.err;
}

}  // namespace
}  // namespace galopex
