/*
 * Tests the command line's list shortening by running "calculate" on the example base with and
 * without the optimizing options. The written lists are read back as bets of six horse numbers and
 * compared with the base's conditioned bets, which are computed in process by a Calculation that
 * reduces nothing. The fixture's calculate helper also checks that the printed "Apu. reducción"
 * count equals the number of lines written. The tests check coverage and subset rules, that a
 * fixed number of steps gives a repeatable list and a printed lower bound, and that bad numbers
 * are usage errors (status 2) that write no file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "RecordingNotifier.h"
#include "core/Progress.h"
#include "files/base/BaseReader.h"
#include "pipeline/Calculation.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

using test::fileBytes;
using test::runCli;
using Bet = std::array<uint8_t, 6>;

const std::string kBase = std::string(GALOPEX_EXAMPLES_DIR) + "/modesta_con_filtros.xml";

// Each line holds six two-digit horse numbers at offsets 0, 2, …, 10; for example "010101010102"
// gives {1, 1, 1, 1, 1, 2}. A trailing "\r" lies past the twelfth character and is never read.
std::vector<Bet> betLines(const std::string& bytes) {
    std::vector<Bet> bets;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        Bet b{};
        for (int p = 0; p < 6; ++p) b[p] = static_cast<uint8_t>(std::stoi(line.substr(2 * p, 2)));
        bets.push_back(b);
    }
    return bets;
}

// The base's conditioned bets in horse numbers: the same base with no reduction asked for.
std::vector<Bet> conditionedBets() {
    AppState state;
    Session session(state);
    loadBase(session, kBase);
    // Type 0 at 100 % asks for no reduction, so finalBets ends up holding every conditioned bet,
    // which is the reference the shortened lists are checked against.
    session.options.typeIndex = 0;
    session.options.percentageText = "100";
    Progress progress;
    test::RecordingNotifier notifier;
    EXPECT_TRUE(Calculation(session, progress, notifier).run());
    // finalBets rows are numbered from 1, hence the +1 when copying row k into out[k].
    std::vector<Bet> out(static_cast<size_t>(session.reductionShown));
    for (size_t k = 0; k < out.size(); ++k)
        std::copy_n(state.finalBets.row(static_cast<int64_t>(k) + 1), 6, out[k].begin());
    return out;
}

class CliOptimize : public ::testing::Test {
  protected:
    // Every run uses three cycles; extra adds the option under test, and the output goes into the
    // fixture's temporary folder under name.
    std::vector<Bet> calculate(const std::string& extra, const std::string& name) {
        const std::string output = (dir / name).string();
        test::CliResult r =
            runCli("calculate '" + kBase + "' --cycles 3 " + extra + " --output '" + output + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<Bet> bets = betLines(fileBytes(output));
        // The count printed by the command must equal the number of lines written to the file.
        EXPECT_NE(r.out.find("Apu. reducción : " + std::to_string(bets.size()) + "\n"),
                  std::string::npos)
            << r.out;
        return bets;
    }
    test::TempFolder dir{"cli_optimize"};
};

// The shortened list is never longer than the cycles' one, and it still lies within one
// position of every conditioned bet ("Al 4 (n-1)" at 100 %), listing only conditioned bets.
TEST_F(CliOptimize, TheShortenedListIsNoLongerAndStillCovers) {
    const std::vector<Bet> plain = calculate("", "plain.txt");
    const std::vector<Bet> shortened = calculate("--optimize 2", "shortened.txt");
    const std::vector<Bet> conditioned = conditionedBets();
    // This pins the example base: if it ever conditions a different number of bets, the checks
    // below lose their meaning.
    ASSERT_EQ(conditioned.size(), 297u);
    ASSERT_FALSE(shortened.empty());
    EXPECT_LE(shortened.size(), plain.size());
    // Radius 1: each conditioned bet must differ in at most one position from some listed bet.
    for (const Bet& c : conditioned)
        EXPECT_TRUE(std::any_of(shortened.begin(), shortened.end(), [&](const Bet& b) {
            return betDistance(b.data(), c.data()) <= 1;
        }));
    // Shortening may only choose among conditioned bets, never add a bet the conditions reject.
    for (const Bet& b : shortened)
        EXPECT_NE(std::find(conditioned.begin(), conditioned.end(), b), conditioned.end());
}

// A number of steps gives the same list on every run, whatever the load, and the lower bound
// is printed with the counters: never above the list's length.
TEST_F(CliOptimize, StepsGiveTheSameListAndTheBoundIsPrinted) {
    std::vector<std::string> outs;
    std::vector<std::vector<Bet>> lists;
    // Two runs with the same step count on two threads must write identical lists, so the result
    // cannot depend on timing.
    for (const char* name : {"a.txt", "b.txt"}) {
        const std::string output = (dir / name).string();
        test::CliResult r =
            runCli("calculate '" + kBase +
                   "' --cycles 3 --optimize-steps 3000 --threads 2 --output '" + output + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        outs.push_back(r.out);
        lists.push_back(betLines(fileBytes(output)));
    }
    EXPECT_EQ(lists[0], lists[1]);
    const size_t at = outs[0].find("Mínimo posible : ");
    ASSERT_NE(at, std::string::npos) << outs[0];
    // The bound is read as the integer that directly follows the label in the first run's output.
    const int bound = std::stoi(outs[0].substr(at + std::string("Mínimo posible : ").size()));
    EXPECT_GE(bound, 1);
    EXPECT_LE(static_cast<size_t>(bound), lists[0].size());
    // The "shortest possible" message must appear exactly when the bound equals the list's length.
    EXPECT_EQ(outs[0].find("La lista es la más corta posible.") != std::string::npos,
              static_cast<size_t>(bound) == lists[0].size());
    // Without shortening there is no bound to print.
    test::CliResult plain =
        runCli("calculate '" + kBase + "' --cycles 1 --output '" + (dir / "c.txt").string() + "'");
    EXPECT_EQ(plain.out.find("Mínimo posible"), std::string::npos) << plain.out;
}

TEST_F(CliOptimize, StepsAndThreadsNeedAWholeNumberInRange) {
    const std::string output = (dir / "never.txt").string();
    // 0 and 257 fall outside the accepted thread range; the step values are zero, fractional or
    // negative, and "x" is not a number.
    for (const char* bad : {"--threads 0", "--threads 257", "--threads x", "--optimize-steps 0",
                            "--optimize-steps 1.5", "--optimize-steps -3"}) {
        test::CliResult r =
            runCli("calculate '" + kBase + "' " + bad + " --output '" + output + "'");
        EXPECT_EQ(r.status, 2) << bad << "\n" << r.err;
        // The error must name the offending option, taken as the text before the first space, e.g.
        // "--threads".
        EXPECT_NE(r.err.find(std::string(bad).substr(0, std::string(bad).find(' '))),
                  std::string::npos)
            << bad << "\n"
            << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(CliOptimize, ASecondsValueThatIsNoDecimalNumberIsAUsageError) {
    const std::string output = (dir / "never.txt").string();
    // Each of these values is rejected even where a looser parser would read it as a number, such
    // as hexadecimal, infinity or a unit suffix.
    for (const char* seconds : {"inf", "nan", "-1", "-0", "0x10", "", "2s"}) {
        test::CliResult r = runCli("calculate '" + kBase + "' --optimize \"" + seconds +
                                   "\" --output '" + output + "'");
        EXPECT_EQ(r.status, 2) << seconds << "\n" << r.err;
        EXPECT_NE(r.err.find("--optimize"), std::string::npos) << seconds << "\n" << r.err;
    }
    // A usage error must be raised before any output file is created.
    EXPECT_FALSE(std::filesystem::exists(output));
}

// "--optimize 0" is no shortening, whatever the base says: the cycles' list comes out as it is.
TEST_F(CliOptimize, ZeroSecondsMeansNoShortening) {
    std::string base = fileBytes(kBase);
    const std::string end = "</Reduccion>";
    // Inserting an Optimizar element before the closing tag makes the base itself ask for
    // shortening, so only the command-line "--optimize 0" can turn it off.
    base.insert(base.find(end), "<Optimizar valor='1' segundos='5' />\n");
    const std::string optimizing = (dir / "optimizing.xml").string();
    std::ofstream(optimizing, std::ios::binary) << base;
    const std::string output = (dir / "zero.txt").string();
    test::CliResult r =
        runCli("calculate '" + optimizing + "' --cycles 3 --optimize 0 --output '" + output + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    // The result must equal a plain three-cycle run with no shortening.
    EXPECT_EQ(betLines(fileBytes(output)), calculate("", "plain.txt"));
}

}  // namespace
}  // namespace galopex
