#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestFiles.h"
#include "files/AtomicFile.h"
#include "files/TempFileRegistry.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

TEST(TempFile, ANameOfTheLongestLegalLengthCanBeSaved) {
    test::TempFolder dir("temp_name");
    fs::path path = dir / std::string(255, 'a');
    std::string error;
    ASSERT_TRUE(writeFileReplacing(path.string(), "nuevo", error)) << error;
    ASSERT_TRUE(writeFileReplacing(path.string(), "otra vez", error)) << error;
    EXPECT_EQ(test::fileBytes(path), "otra vez");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

TEST(TempFile, AFailedSaveLeavesNothingNoted) {
    std::string error;
    EXPECT_FALSE(writeFileReplacing("/nonexistent-folder/x.txt", "x", error));
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

// A child process notes a file and is then ended by the signal: the file must be gone and the
// child must have died of that very signal.
TEST(TempFile, ASignalRemovesTheNotedFilesAndStillEndsTheProcess) {
    test::TempFolder dir("temp_signal");
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        fs::path path = dir / (".galopex-" + std::to_string(signal));
        { std::ofstream(path) << "a medio escribir"; }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            removeTempFilesOnSignals();
            TempFileRegistry::add(path.c_str());
            ::raise(signal);
            ::_exit(0);  // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(fs::exists(path)) << signal;
    }
}

TEST(TempFile, RemovingAllForgetsTheFilesAndKeepsTheOthers) {
    test::TempFolder dir("temp_registry");
    fs::path noted = dir / "noted";
    fs::path dropped = dir / "dropped";
    { std::ofstream(noted) << "x"; }
    { std::ofstream(dropped) << "x"; }
    TempFileRegistry::add(noted.c_str());
    TempFileRegistry::drop(TempFileRegistry::add(dropped.c_str()));
    EXPECT_EQ(TempFileRegistry::count(), 1);
    TempFileRegistry::removeAll();
    EXPECT_FALSE(fs::exists(noted));
    EXPECT_TRUE(fs::exists(dropped));
    EXPECT_EQ(TempFileRegistry::count(), 0);
}

}  // namespace
}  // namespace galopex
