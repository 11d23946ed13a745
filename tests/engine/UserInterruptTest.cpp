/*
 * Tests the SIGINT handling that UserInterrupt installs. The first Ctrl-C requests a stop on its
 * Progress. The handler it replaced comes back when the object is destroyed. A second Ctrl-C
 * removes the registered temporary files and ends the process by SIGINT.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestFiles.h"
#include "cli/UserInterrupt.h"
#include "core/Progress.h"
#include "files/TempFileRegistry.h"

namespace galopex {
namespace {

int otherSignals = 0;
void countSignal(int) {
    ++otherSignals;
}

TEST(UserInterrupt, TheFirstCtrlCStopsEveryLaterPhaseOfTheRun) {
    Progress progress;
    UserInterrupt interrupt(progress);
    EXPECT_FALSE(interrupt.happened());
    ::raise(SIGINT);
    EXPECT_TRUE(interrupt.happened());
    EXPECT_TRUE(progress.stopRequested());
    // A phase that begins afterwards (the list shortening) does not start afresh.
    progress.startPhase();
    EXPECT_TRUE(progress.stopRequested());
}

TEST(UserInterrupt, TheHandlingItReplacedComesBack) {
    struct sigaction counting {};
    counting.sa_handler = countSignal;
    sigemptyset(&counting.sa_mask);
    struct sigaction before {};
    ::sigaction(SIGINT, &counting, &before);
    {
        Progress progress;
        UserInterrupt interrupt(progress);
    }
    // Reset after the UserInterrupt is gone, so only this raise is counted, by the restored
    // handler.
    otherSignals = 0;
    ::raise(SIGINT);
    EXPECT_EQ(otherSignals, 1);
    ::sigaction(SIGINT, &before, nullptr);
}

TEST(UserInterrupt, TheSecondCtrlCEndsAtOnceRemovingTemporaryFiles) {
    test::TempFolder dir("user_interrupt");
    const std::string temporary = (dir / "guardando.tmp").string();
    // The block runs in a child process. Exit code 3 would mean the first Ctrl-C had already
    // removed the file, and that fails the expected death by SIGINT.
    EXPECT_EXIT(
        {
            std::ofstream(temporary) << "a medias";
            TempFileRegistry::add(temporary.c_str());
            Progress progress;
            UserInterrupt interrupt(progress);
            ::raise(SIGINT);
            if (!std::filesystem::exists(temporary)) std::_Exit(3);
            ::raise(SIGINT);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
    // Checked from the test process after the child has died.
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
}  // namespace galopex
