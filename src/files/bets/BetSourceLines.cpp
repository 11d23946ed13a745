/*
 * Writes the bets a source makes to a file as text lines through writeFileReplacing, so the old
 * file goes only when the new one is complete. writeSource keeps two blocks: while one is
 * formatted and written, WorkBeside runs the source to fill the other, and then the two are
 * swapped. streamBetSource turns an empty source or a stop into a quiet failure with an empty
 * error.
 */
#include "files/bets/BetSourceLines.h"

#include <cerrno>
#include <exception>

#include "core/Progress.h"
#include "core/WorkBeside.h"
#include "files/AtomicFile.h"
#include "files/bets/BetLines.h"

namespace galopex {

namespace {

// 1 << 19 = 524,288 rows per block; two such blocks are allocated.
constexpr int64_t kBlockRows = 1 << 19;

// Formats and writes block after block while the source makes the next one.
bool writeSource(const BetSource& source, int fd, Progress& progress, int64_t& lines,
                 StartThread start) {
    BetList ready, next;
    ready.allocate(kBlockRows);
    next.allocate(kBlockRows);
    std::string text;
    // The first block is made on this thread. A source that gives 0 at once skips the loop,
    // leaving `lines` at 0 and errno at ENODATA.
    int64_t rows = source(ready);
    while (rows > 0) {
        if (progress.stopRequested()) {
            errno = ECANCELED;
            return false;
        }
        lines += rows;
        WorkBeside<int64_t> making(start, [&source, &next] { return source(next); });
        text.clear();
        appendBetLines(ready, 1, rows, text);
        const bool ok = writeAll(fd, text.data(), text.size());
        // result() can run the source on this thread when no thread was started, so the write's
        // errno is kept to report it.
        const int savedErrno = errno;
        // The next block is waited for even after a failed write, so the other thread is done with
        // `next` and `source` before they go out of scope.
        rows = making.result();
        if (!ok) {
            errno = savedErrno;
            return false;
        }
        // The block just made becomes the one to write, and the written one is refilled next.
        std::swap(ready, next);
    }
    if (lines == 0) errno = ENODATA;
    return lines > 0;
}

}  // namespace

bool streamBetSource(const BetSource& source, const std::string& path, Progress& progress,
                     int64_t& lines, std::string& error, StartThread start) {
    lines = 0;
    bool madeNothing = false;
    auto content = [&](int fd) {
        try {
            const bool written = writeSource(source, fd, progress, lines, start);
            madeNothing = lines == 0;
            return written;
        } catch (const std::exception&) {
            errno = ENOMEM;  // no memory for the blocks
            return false;
        }
    };
    if (writeFileReplacing(path, content, error)) return true;
    // Clearing `error` marks a source that gave nothing or a requested stop as a quiet end rather
    // than a system failure.
    if (madeNothing || progress.stopRequested()) error.clear();
    return false;
}

}  // namespace galopex
