/*
 * Tests the --progress lines on standard error and what galopex-cli does on SIGINT. Short runs go
 * through runCli. Interrupted runs use BackgroundCli, which starts the binary with posix_spawn and
 * sends its standard output and error to files. The test then polls the error file for a progress
 * line, sends SIGINT once it appears, waits, and checks the exit status, output and files. A
 * stopped guarantees run must fail with no report, a stopped cycle reduction must succeed and
 * write its best list, and a list stopped before it is whole must fail and write nothing.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CliRun.h"
#include "TestFiles.h"

// Passed to posix_spawn, so the child gets the test's environment, XDG_DATA_HOME included.
extern char** environ;

namespace galopex {
namespace {

using test::fileBytes;

// A base with every horse, which makes these calculations long enough to interrupt.
const std::string kEveryHorse = std::string(GALOPEX_FIXTURES_DIR) + "/every_horse_base.xml";
const std::string kFourteenBets = std::string(GALOPEX_FIXTURES_DIR) + "/scrutiny_bets.txt";
const std::string kFiltered = std::string(GALOPEX_EXAMPLES_DIR) + "/modesta_con_filtros.xml";
const std::string kStopped = "Proceso detenido por el usuario";

// galopex-cli started in the background with its outputs in files, so a test can press Ctrl+C
// (send SIGINT) while it works.
class BackgroundCli {
  public:
    BackgroundCli(const test::TempFolder& dir, std::vector<std::string> args)
        : out_((dir / "out").string()), err_((dir / "err").string()) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Descriptors 1 and 2 of the child are opened on the two files, truncated first.
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // argv[0] is the binary's path. The char pointers point into `args`, which lives until
        // posix_spawn has returned.
        args.insert(args.begin(), GALOPEX_CLI_PATH);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Changes the test process's own environment before the spawn; the value stays set after
        // the constructor returns.
        setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        // spawned_ is true only when posix_spawn returns 0.
        spawned_ = posix_spawn(&pid_, GALOPEX_CLI_PATH, &files, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~BackgroundCli() {
        // If a failed assertion left the test before wait(), the child is killed and reaped here,
        // so it does not outlive the test.
        if (!ended_ && spawned_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool spawned() const { return spawned_; }
    // Waits until standard error holds `text`, at most a minute.
    bool waitForError(const std::string& text) const {
        // 600 tries 100 ms apart make the one-minute limit; the whole file is read again on each
        // try.
        for (int i = 0; i < 600; ++i) {
            if (err().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // SIGINT is what Ctrl+C sends.
    void interrupt() const { ::kill(pid_, SIGINT); }
    // The raw wait status once it has ended.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // After the child has been reaped, the destructor leaves it alone.
        ended_ = true;
        return status;
    }
    std::string out() const { return fileBytes(out_); }
    std::string err() const { return fileBytes(err_); }

  private:
    std::string out_;
    std::string err_;
    pid_t pid_ = 0;
    bool spawned_ = false;
    bool ended_ = false;
};

class CliInterrupt : public ::testing::Test {
  protected:
    test::TempFolder dir{"cli_interrupt"};
    std::string report = (dir / "garantias.txt").string();
};

TEST_F(CliInterrupt, ProgressGoesToStandardErrorAsLinesOfPhaseAndPercent) {
    test::CliResult r =
        test::runCli("guarantees '" + std::string(GALOPEX_FIXTURES_DIR) +
                     "/guarantees_bets.txt' --base '" + std::string(GALOPEX_FIXTURES_DIR) +
                     "/guarantees_base.xml' --report '" + report + "' --progress");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each progress line is a phase name, a percentage and " %".
    EXPECT_NE(r.err.find("Preparando las garantías 0 %\n"), std::string::npos) << r.err;
    // Preparation's 100 % is followed directly by calculation's 0 %, so the phases come in that
    // order.
    EXPECT_NE(r.err.find("Preparando las garantías 100 %\nCalculando garantías 0 %\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Calculando garantías 100 %\n"), std::string::npos) << r.err;
    // Without --progress standard error stays quiet.
    test::CliResult quiet = test::runCli(
        "guarantees '" + std::string(GALOPEX_FIXTURES_DIR) + "/guarantees_bets.txt' --base '" +
        std::string(GALOPEX_FIXTURES_DIR) + "/guarantees_base.xml' --report '" + report + "'");
    EXPECT_EQ(quiet.err, "");
    // --progress changes only standard error, never what is printed on standard output.
    EXPECT_EQ(quiet.out, r.out);
}

TEST_F(CliInterrupt, TheCommandsThatReadAListShowItsImport) {
    const std::string fixtures = std::string(GALOPEX_FIXTURES_DIR) + "/";
    const std::string out = (dir / "salida.txt").string();
    for (const std::string& command :
         {"scrutiny '" + fixtures + "scrutiny_bets.txt' --winning 010203040506 --report '" + out +
              "'",
          "analysis '" + fixtures + "analysis_bets.txt' --report '" + out + "'",
          "own-system '" + fixtures + "ownsystem_system.txt' --base '" + fixtures +
              "ownsystem_base.xml' --output '" + out + "'"}) {
        test::CliResult r = test::runCli(command + " --progress");
        EXPECT_EQ(r.status, 0) << command << "\n" << r.err;
        // The import's 0 % must be the first thing written to standard error.
        EXPECT_TRUE(r.err.starts_with("Importando apuestas 0 %\n")) << command << "\n" << r.err;
        EXPECT_NE(r.err.find("Importando apuestas 100 %\n"), std::string::npos) << command;
    }
}

TEST_F(CliInterrupt, TheFirstCtrlCStopsTheGuaranteesWithoutAReport) {
    BackgroundCli cli(dir, {"guarantees", kFourteenBets, "--base", kEveryHorse, "--report", report,
                            "--progress"});
    ASSERT_TRUE(cli.spawned());
    // Waiting for 1 % makes the signal arrive in the middle of the calculation.
    ASSERT_TRUE(cli.waitForError("Calculando garantías 1 %")) << cli.err();
    cli.interrupt();
    const int status = cli.wait();
    ASSERT_TRUE(WIFEXITED(status)) << cli.err();
    // An interrupted guarantees run exits with 1, prints nothing on standard output and writes no
    // report.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(cli.err().find(kStopped + "\n"), std::string::npos) << cli.err();
    EXPECT_EQ(cli.out(), "");
    EXPECT_FALSE(std::filesystem::exists(report));
}

TEST_F(CliInterrupt, TheFirstCtrlCEndsTheCyclesAndWritesTheBestList) {
    const std::string output = (dir / "apuestas.txt").string();
    // Cycles with no limit of their own, then a shortening of a day that never starts.
    std::string base = fileBytes(kFiltered);
    // With a 1e6-second limit and a day of optimisation, only the interrupt can end this run
    // within the test's time.
    base.insert(base.find("</Reduccion>"), "<Optimizar valor='1' segundos='86400' />\n");
    const std::string optimizing = (dir / "base.xml").string();
    std::ofstream(optimizing, std::ios::binary) << base;
    BackgroundCli cli(
        dir, {"calculate", optimizing, "--seconds", "1e6", "--progress", "--output", output});
    ASSERT_TRUE(cli.spawned());
    ASSERT_TRUE(cli.waitForError("Reduciendo")) << cli.err();
    // Long enough for the first cycles to end: a stop before them would leave no list.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    cli.interrupt();
    const int status = cli.wait();
    ASSERT_TRUE(WIFEXITED(status)) << cli.err();
    // Stopping the cycles is a success: the command exits with 0 and writes the best list found so
    // far.
    EXPECT_EQ(WEXITSTATUS(status), 0) << cli.err();
    EXPECT_NE(cli.err().find(kStopped + "\n"), std::string::npos) << cli.err();
    const std::string out = cli.out();
    const size_t shown = out.find("Apu. reducción : ");
    ASSERT_NE(shown, std::string::npos) << out;
    // In UTF-8 the prefix is 18 bytes, so offset 17 lands on its last space, which stoi skips.
    const int count = std::stoi(out.substr(shown + 17));
    EXPECT_GT(count, 0);
    // The file holds exactly the bets the counter shows, 14 bytes each.
    EXPECT_EQ(fileBytes(output).size(), static_cast<size_t>(count) * 14);
}

TEST_F(CliInterrupt, ACtrlCBeforeTheListIsWholeWritesNoFile) {
    // "Al directo" at 100 % is written as it is made; at 99 % the whole list is made first.
    const std::string base = fileBytes(kEveryHorse);
    for (const char* percentage : {"100", "99"}) {
        std::string changed = base;
        const std::string field = "<Porcentaje valor='100' />";
        // If the fixture lacked this field, find would return npos and replace would throw.
        changed.replace(changed.find(field), field.size(),
                        "<Porcentaje valor='" + std::string(percentage) + "' />");
        // Both iterations reuse the same paths; the first leaves no output file, so the second
        // starts from a clean folder.
        const std::string path = (dir / "base.xml").string();
        std::ofstream(path, std::ios::binary) << changed;
        const std::string output = (dir / "apuestas.txt").string();
        BackgroundCli cli(dir, {"calculate", path, "--progress", "--output", output});
        ASSERT_TRUE(cli.spawned());
        // Matches 1 % of any phase, so the run is stopped before its list is complete.
        ASSERT_TRUE(cli.waitForError(" 1 %")) << percentage << cli.err();
        cli.interrupt();
        const int status = cli.wait();
        ASSERT_TRUE(WIFEXITED(status)) << cli.err();
        EXPECT_EQ(WEXITSTATUS(status), 1) << percentage << cli.err();
        // The stop message must be followed directly by the notice that no file was written.
        EXPECT_NE(cli.err().find(kStopped + "\nNo se ha escrito ningún fichero"), std::string::npos)
            << percentage << cli.err();
        EXPECT_EQ(cli.out(), "") << percentage;
        EXPECT_FALSE(std::filesystem::exists(output)) << percentage;
    }
}

}  // namespace
}  // namespace galopex
