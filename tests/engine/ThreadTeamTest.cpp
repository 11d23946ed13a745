#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "core/Progress.h"
#include "reduction/ThreadTeam.h"

namespace galopex {
namespace {

// Members that work until the team stops: what ends them is what the test is about.
void untilStopped(const ThreadTeam& team, std::atomic<int>& ended) {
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
        sawAllFinished = team.finished(0) && team.finished(1);
    };
    team.run([&](int) { untilStopped(team, ended); }, progress, watch);
    EXPECT_EQ(ended.load(), 2);
    EXPECT_GE(watched, 3);
    EXPECT_TRUE(sawAllFinished);
}

}  // namespace
}  // namespace galopex
