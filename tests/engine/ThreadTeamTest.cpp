/*
 * Exercises ThreadTeam::run in three cases. A member's exception stops the others and is rethrown
 * once they have ended. A stop requested on the run's Progress reaches the team's stop flag. When
 * a thread factory refuses threads, the run carries on with the members it started and returns how
 * many that was.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "RationedThreads.h"
#include "core/Progress.h"
#include "reduction/ThreadTeam.h"

namespace galopex {
namespace {

// Members that work until the team stops: what ends them is what the test is about.
void untilStopped(const ThreadTeam& team, std::atomic<int>& ended) {
    // Spins on the team's stop flag, so a member ends only when something raises it.
    while (!team.stop().load()) {
    }
    ++ended;
}

TEST(ThreadTeam, AFailureStopsTheOthersAndIsRethrownOnceAllHaveEnded) {
    ThreadTeam team(3);
    std::atomic<int> ended{0};
    Progress progress;
    const auto work = [&](int member) {
        if (member == 1) throw std::runtime_error("member 1");
        untilStopped(team, ended);
    };
    EXPECT_THROW(team.run(work, progress, [] {}), std::runtime_error);
    // Members 0 and 2 were both counted, so the throw came only after each of them had seen the
    // stop.
    EXPECT_EQ(ended.load(), 2);
}

TEST(ThreadTeam, TheRunsStopRequestReachesEveryMemberAndTheWatchSeesTheEnd) {
    ThreadTeam team(2);
    std::atomic<int> ended{0};
    Progress progress;
    int watched = 0;
    bool sawAllFinished = false;
    const auto watch = [&] {
        if (++watched == 3) progress.requestStop();
        // This is overwritten on every call, so it holds what the last watch saw; true means the
        // watch ran once more after both members had finished.
        sawAllFinished = team.finished(0) && team.finished(1);
    };
    team.run([&](int) { untilStopped(team, ended); }, progress, watch);
    EXPECT_EQ(ended.load(), 2);
    EXPECT_GE(watched, 3);
    EXPECT_TRUE(sawAllFinished);
}

TEST(ThreadTeam, GoesOnWithTheMembersItCouldStartWhenTheSystemRefusesAThread) {
    for (int given : {0, 1, 2, 3}) {
        SCOPED_TRACE(given);
        threadsLeft = given;
        ThreadTeam team(3, &rationedThread);
        std::vector<std::atomic<bool>> ran(3);
        Progress progress;
        int watched = 0;
        const int started = team.run([&](int member) { ran[static_cast<size_t>(member)] = true; },
                                     progress, [&] { ++watched; });
        EXPECT_EQ(started, given);
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(ran[static_cast<size_t>(m)].load(), m < given);
            EXPECT_TRUE(team.finished(m));
        }
        // With no member started the watch is never called, and with at least one it is called.
        EXPECT_EQ(watched > 0, given > 0);
    }
}

}  // namespace
}  // namespace galopex
