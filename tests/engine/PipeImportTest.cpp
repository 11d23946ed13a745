#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "files/bets/ListGrowth.h"

namespace galopex {
namespace {

// From the two rows a pipe starts with to the largest list, the list is copied a few dozen
// times at most, and never more than three times the bets in all: reading stays linear.
TEST(ListGrowth, APipeGrowsTheListGeometrically) {
    int64_t capacity = 2;
    int64_t steps = 0;
    int64_t rowsCopied = 0;
    while (capacity < kMaxImportedBets) {
        int64_t next = grownCapacity(capacity, 2, kMaxImportedBets);
        ASSERT_GT(next, capacity);
        rowsCopied += capacity;
        capacity = next;
        ++steps;
    }
    EXPECT_EQ(capacity, kMaxImportedBets);
    EXPECT_LE(steps, 40);
    EXPECT_LE(rowsCopied, 3 * int64_t{kMaxImportedBets});
}

TEST(ListGrowth, TakesTheFileEstimateAndStopsAtTheLimit) {
    EXPECT_EQ(grownCapacity(100, 50000, kMaxImportedBets), 50000);
    EXPECT_EQ(grownCapacity(kMaxImportedBets - 10, 2, kMaxImportedBets), kMaxImportedBets);
    EXPECT_EQ(grownCapacity(-1, 0, 64), 64);  // an empty list, a small limit
}

// A pipe has no length: the list starts from nothing and must still take every line.
TEST(PipeImport, EveryLineOfAPipeIsRead) {
    test::TempFolder dir("pipe_import");
    std::string fifo = (dir / "tuberia").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int lines = 300000;
    std::thread writer([&] {
        int fd = ::open(fifo.c_str(), O_WRONLY);
        std::string text;
        for (int i = 1; i <= lines; ++i) text += i == lines ? "201918171615\n" : "010203040506\n";
        for (size_t done = 0; fd >= 0 && done < text.size();) {
            ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::close(fd);
    });
    AppState state;
    Session model(state);
    Progress progress;
    test::RecordingNotifier notifier;
    bool imported = importAsciiBets(model, fifo, "tuberia", progress, notifier);
    writer.join();
    ASSERT_TRUE(imported);
    EXPECT_EQ(state.importedCount, lines);
    EXPECT_EQ(betLine(state.finalBets.row(lines)), "201918171615");
    EXPECT_TRUE(notifier.warnings.empty());
}

}  // namespace
}  // namespace galopex
