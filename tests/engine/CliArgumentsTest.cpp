#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::runCli;

const std::string kBase = std::string(GALOPEX_EXAMPLES_DIR) + "/modesta_con_filtros.xml";

class CliArguments : public ::testing::Test {
  protected:
    std::string quoted(const fs::path& path) const { return "'" + path.string() + "'"; }

    test::TempFolder dir{"cli_args"};
    fs::path output = dir / "bets.txt";
};

// A time limit too large to convert is no limit at all: the cycle limit ends the run.
TEST_F(CliArguments, AHugeTimeLimitMeansNoTimeLimit) {
    for (const char* seconds : {"1e10", "1e400", "99999999999999999999", "1E+30"}) {
        fs::remove(output);
        test::CliResult r = runCli("calculate '" + kBase + "' --cycles 2 --seconds " + seconds +
                                   " --output " + quoted(output));
        ASSERT_EQ(r.status, 0) << seconds << "\n" << r.err;
        EXPECT_NE(r.out.find("NºCiclos : 2\n"), std::string::npos) << seconds << "\n" << r.out;
        EXPECT_FALSE(fileBytes(output).empty()) << seconds;
    }
}

TEST_F(CliArguments, ATimeLimitThatIsNoDecimalNumberIsAUsageError) {
    for (const char* seconds : {"inf", "INF", "infinity", "nan", "0x10", "0x1p4", "-1", "0", "1e",
                                ".", "", " 5", "5s", "1e-400"}) {
        test::CliResult r = runCli("calculate '" + kBase + "' --seconds \"" + seconds +
                                   "\" --output " + quoted(output));
        EXPECT_EQ(r.status, 2) << seconds << "\n" << r.err;
        EXPECT_NE(r.err.find("--seconds"), std::string::npos) << seconds << "\n" << r.err;
        EXPECT_FALSE(fs::exists(output)) << seconds;
    }
}

// A time limit shorter than the first cycle ends with no bet: the old file stays.
TEST_F(CliArguments, NoBetToWriteIsAnErrorAndKeepsTheOldFile) {
    { std::ofstream(output) << "010203040506\r\n"; }
    test::CliResult r =
        runCli("calculate '" + kBase + "' --seconds 1e-9 --output " + quoted(output));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ERROR: No hay apuestas generadas"), std::string::npos) << r.err;
    EXPECT_EQ(fileBytes(output), "010203040506\r\n");
}

}  // namespace
}  // namespace galopex
