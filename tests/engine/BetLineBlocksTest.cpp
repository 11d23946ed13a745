/*
 * Checks that BetLineBlocks, which formats a BetList in blocks of rows and writes them to an open
 * file descriptor, gives byte for byte the text betLinesText builds in one piece, whatever the
 * block size or the threads granted. It also checks the stop paths: a stop between blocks makes
 * writeTo fail with ECANCELED and leaves a short file, and a stopped streamBetLines keeps the old
 * file with no ".galopex-" file beside it. Every comparison uses betLinesText as the reference
 * text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BetListFiles.h"
#include "RationedThreads.h"
#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "files/bets/BetLineBlocks.h"
#include "files/bets/BetLines.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::contentOf;

// Every horse 1..20 turns up, and each row differs from its neighbours, so a block written
// twice, dropped or out of order shows in the text.
BetList numberedList(int64_t rows) {
    BetList list;
    list.allocate(rows);
    for (int64_t k = 1; k <= rows; ++k)
        for (int p = 1; p <= kPositions; ++p)
            list.at(k, p) = static_cast<uint8_t>((k * 7 + p * 3) % 20 + 1);
    return list;
}

// A progress that asks to stop once the written share reaches `stopAt` percent.
class StopAtPercent : public Progress {
  public:
    explicit StopAtPercent(int stopAt) : stopAt_(stopAt) {}
    void setPercent(int percent) override {
        Progress::setPercent(percent);
        // The base class records the percent first, so the value that triggers the stop is still
        // reported.
        if (percent >= stopAt_) requestStop();
    }

  private:
    int stopAt_;
};

class BetLineBlocksFile : public ::testing::Test {
  protected:
    std::string writtenThroughBlocks(const BetList& list, int64_t rows, int64_t blockRows,
                                     StartThread start = &startThread) {
        // O_TRUNC empties the file on each call, so a longer text from one case never lingers
        // under a shorter one from the next.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        Progress progress;
        EXPECT_TRUE(BetLineBlocks(list, rows, progress, blockRows, start).writeTo(fd));
        ::close(fd);
        EXPECT_EQ(progress.percent(), 100);
        return contentOf(path);
    }

    // Its own folder: the check for temporary files left behind sees only this test's.
    test::TempFolder folder{"bet_line_blocks"};
    fs::path path = folder / "bets.txt";
};

TEST_F(BetLineBlocksFile, BlocksComeOutInListOrder) {
    const BetList list = numberedList(23);
    struct Case {
        const char* name;
        int64_t rows;
        int64_t blockRows;
    };
    // Worked splits: 23 rows in blocks of 4 make five full blocks and one of 3 rows; 20 in blocks
    // of 5 end exactly on a block's end; 40 rows asked of a 23-row list must give the text
    // betLinesText caps at the list's end.
    for (const Case& c : std::vector<Case>{{"one block holds all", 23, 100},
                                           {"blocks of one row", 23, 1},
                                           {"last block partly filled", 23, 4},
                                           {"rows end on a block's end", 20, 5},
                                           {"one row", 1, 3},
                                           {"count beyond the list", 40, 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writtenThroughBlocks(list, c.rows, c.blockRows), betLinesText(list, c.rows));
    }
}

// Threads the system refuses are done without: the blocks are formatted on the writing thread
// and the text is the same.
TEST_F(BetLineBlocksFile, RefusedThreadsGiveTheSameText) {
    const BetList list = numberedList(23);
    // The counts run from none to five, all fewer than the 12 blocks that 23 rows make in blocks
    // of 2.
    for (int given : {0, 1, 2, 5}) {
        SCOPED_TRACE(given);
        threadsLeft = given;
        EXPECT_EQ(writtenThroughBlocks(list, 23, 2, &rationedThread), betLinesText(list, 23));
    }
}

TEST_F(BetLineBlocksFile, AStopBetweenBlocksEndsTheWrite) {
    const BetList list = numberedList(40);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    StopAtPercent progress(1);
    // Cleared first, so ECANCELED can only have come from this write.
    errno = 0;
    EXPECT_FALSE(BetLineBlocks(list, 40, progress, 2).writeTo(fd));
    EXPECT_EQ(errno, ECANCELED);
    ::close(fd);
    // Strictly shorter than the whole text: the stop left some blocks unwritten.
    EXPECT_LT(contentOf(path).size(), betLinesText(list, 40).size());
}

TEST_F(BetLineBlocksFile, AStoppedSaveLeavesTheOldFile) {
    { std::ofstream(path) << "010101010101\r\n"; }
    const BetList list =
        numberedList(5'000'000);  // more than one batch of default blocks on four cores
    StopAtPercent progress(1);
    // Pre-filled, so the check below proves streamBetLines cleared it: a stop returns false with
    // an empty error.
    std::string error = "unchanged";
    EXPECT_FALSE(streamBetLines(list, 5'000'000, path.string(), progress, error));
    EXPECT_EQ(error, "");  // a stop is no error
    EXPECT_EQ(contentOf(path), "010101010101\r\n");
    // rfind at position 0 is a prefix test, so any entry whose name starts with ".galopex-" fails
    // the check.
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename().string().rfind(".galopex-", 0), std::string::npos)
            << "temporary file left: " << entry.path();
}

TEST_F(BetLineBlocksFile, ALargeListStreamedEqualsItsText) {
    const BetList list = numberedList(2'500'000);  // three blocks of the default size
    Progress progress;
    std::string error;
    ASSERT_TRUE(streamBetLines(list, 2'500'000, path.string(), progress, error)) << error;
    EXPECT_EQ(contentOf(path), betLinesText(list, 2'500'000));
    EXPECT_EQ(progress.percent(), 100);
}

TEST_F(BetLineBlocksFile, TheViewedBetsSayWhatFailedAsAReport) {
    const BetList list = numberedList(3);
    test::RecordingNotifier notifier;
    Progress progress;
    // One good write, then a missing folder and a count of 0; each refusal returns false and adds
    // one notifier error, in that order.
    ASSERT_TRUE(writeBetLinesReport(list, 3, path.string(), progress, notifier));
    EXPECT_EQ(contentOf(path), betLinesText(list, 3));
    const fs::path missing = path.parent_path() / "galopex-no-such-folder" / "APUESTAS.txt";
    EXPECT_FALSE(writeBetLinesReport(list, 3, missing.string(), progress, notifier));
    EXPECT_FALSE(writeBetLinesReport(list, 0, path.string(), progress, notifier));
    EXPECT_EQ(notifier.errors,
              (std::vector<std::string>{"ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (No "
                                        "existe el fichero o la carpeta)",
                                        "ERROR: No hay apuestas generadas"}));
    // The count-0 call left the file from the first write untouched.
    EXPECT_EQ(contentOf(path), betLinesText(list, 3));
}

}  // namespace
}  // namespace galopex
