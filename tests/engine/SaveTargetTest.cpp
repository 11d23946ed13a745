/*
 * Checks writeFileReplacing on each kind of save target. Links are followed to the file they lead
 * to, even when it does not exist yet, and a loop of links is an error. FIFOs and character
 * devices are written in place, and a regular file keeps its permission bits. A report sent to
 * /dev/fd/1 lands after the program's printed output. The fixture keeps everything in a temporary
 * folder and counts its entries to show that no extra file is left behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRun.h"
#include "TestFiles.h"
#include "files/AtomicFile.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

// Everything happens in a scratch folder: a save must never be tried on the real /dev.
class SaveTarget : public ::testing::Test {
  protected:
    void write(const fs::path& path, const std::string& bytes) {
        std::string error;
        ASSERT_TRUE(writeFileReplacing(path.string(), bytes, error)) << error;
    }
    mode_t typeOf(const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        // lstat reports a link as a link rather than its target, and the mask keeps only the file
        // type bits.
        return st.st_mode & S_IFMT;
    }
    // No file but the ones the test made: no temporary file left behind.
    size_t entries() {
        // Counts only the folder's top-level entries; files inside subfolders are not counted.
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), {}));
    }

    test::TempFolder dir{"save_target"};
};

TEST_F(SaveTarget, ALinkIsFollowedAndItsRealFileReplaced) {
    { std::ofstream(dir / "real.txt") << "viejo"; }
    fs::create_symlink("real.txt", dir / "link.txt");
    write(dir / "link.txt", "nuevo");
    EXPECT_EQ(typeOf(dir / "link.txt"), S_IFLNK);
    EXPECT_EQ(fileBytes(dir / "real.txt"), "nuevo");

    // A chain of links, the last one leading nowhere yet: the file is made where it points.
    fs::create_directory(dir / "sub");
    fs::create_symlink("sub/next.txt", dir / "first.txt");
    fs::create_symlink("../nuevo.txt", dir / "sub" / "next.txt");
    write(dir / "first.txt", "creado");
    EXPECT_EQ(typeOf(dir / "first.txt"), S_IFLNK);
    EXPECT_EQ(typeOf(dir / "sub" / "next.txt"), S_IFLNK);
    EXPECT_EQ(fileBytes(dir / "nuevo.txt"), "creado");
    // The five entries are real.txt, link.txt, sub, first.txt and nuevo.txt; sub/next.txt is
    // inside sub and not counted.
    EXPECT_EQ(entries(), 5u);
}

TEST_F(SaveTarget, ALoopOfLinksIsAnErrorAndStaysALoop) {
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    std::string error;
    EXPECT_FALSE(writeFileReplacing((dir / "a").string(), "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(typeOf(dir / "a"), S_IFLNK);
    // Only the two links remain, so nothing was created while following the loop.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(SaveTarget, AFifoIsWrittenInPlace) {
    fs::path fifo = dir / "tuberia";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Held open for reading (and writing, so that neither side waits) while the save runs.
    int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    write(fifo, "010203040506\r\n");
    char got[64] = {};
    // The reader is non-blocking, so read returns whatever the save put into the pipe without
    // waiting.
    ssize_t n = ::read(reader, got, sizeof got);
    ::close(reader);
    EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), "010203040506\r\n");
    EXPECT_EQ(typeOf(fifo), S_IFIFO);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SaveTarget, ADeviceIsWrittenInPlace) {
    fs::path device = dir / "nulo";
    // Making a device node needs privileges, so the test is skipped when mknod fails.
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "no permission to make a device node here";
    write(device, "x");
    EXPECT_EQ(typeOf(device), S_IFCHR);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SaveTarget, ARegularFileKeepsItsPermissions) {
    fs::path file = dir / "bets.txt";
    { std::ofstream(file) << "viejo"; }
    ::chmod(file.c_str(), 0640);
    write(file, "nuevo");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // 07777 keeps the permission bits together with the setuid, setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(fileBytes(file), "nuevo");
}

TEST_F(SaveTarget, AReportToTheProcessOwnOutputFollowsWhatWasPrinted) {
    test::CliResult r = test::runCli("scrutiny '" + test::fixture("scrutiny_bets.txt") +
                                     "' --winning 010203040506 --report /dev/fd/1");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string report = fileBytes(test::fixture("scrutiny_premios.txt"));
    ASSERT_GT(r.out.size(), report.size());
    // 14 is the length of "Apuestas : 14\n", the first printed line.
    EXPECT_EQ(r.out.substr(0, 14), "Apuestas : 14\n");
    // The report must be appended after the printed summary, not written over it.
    EXPECT_EQ(r.out.substr(r.out.size() - report.size()), report);
}

}  // namespace
}  // namespace galopex
