/*
 * Writes the rows in batches of threads_ blocks of blockRows_ rows each. format() fills one string
 * per block, each on its own thread where one starts, and write() sends the non-empty strings in
 * order and updates the percentage. writeTo() keeps two batches: while one is written, the
 * following one is formatted beside it, and then the two are swapped.
 */
#include "files/bets/BetLineBlocks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <optional>
#include <thread>

#include "core/Progress.h"
#include "core/WorkBeside.h"
#include "files/AtomicFile.h"
#include "files/bets/BetLines.h"

namespace galopex {

namespace {

int formatThreads() {
    // The clamp also turns the 0 that hardware_concurrency may report into 1 thread.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

}  // namespace

// Rows are clamped to the list's capacity, so no block reads past the list.
BetLineBlocks::BetLineBlocks(const BetList& list, int64_t rows, Progress& progress,
                             int64_t blockRows, StartThread start)
    : list_(list),
      rows_(std::clamp<int64_t>(rows, 0, std::max<int64_t>(list.capacity(), 0))),
      progress_(progress),
      blockRows_(std::max<int64_t>(blockRows, 1)),
      threads_(formatThreads()),
      start_(start) {}

bool BetLineBlocks::format(int64_t first, Batch& batch) const {
    batch.resize(static_cast<size_t>(threads_));
    std::atomic<bool> failed{false};
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads_));  // no growing once a helper runs
    for (int t = 0; t < threads_; ++t) {
        const int64_t from = first + t * blockRows_;
        // Example: blockRows 1000, rows 2500, 4 threads, first 1 gives blocks 1..1000, 1001..2000
        // and 2001..2500, and the fourth (3001 > 2500) stays empty.
        const int64_t to = std::min(rows_, from + blockRows_ - 1);
        std::string& block = batch[static_cast<size_t>(t)];
        block.clear();  // keeps its memory for the next batch
        if (from > to) continue;
        // bad_alloc is caught inside the thread, since an exception escaping a thread's function
        // ends the program; the flag is atomic because helpers set it concurrently.
        auto fill = [this, from, to, &block, &failed] {
            try {
                appendBetLines(list_, from, to, block);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
        };
        if (t + 1 < threads_) {
            std::thread helper = startIfGiven(start_, fill);
            if (helper.joinable()) {
                helpers.push_back(std::move(helper));
                continue;
            }
        }
        fill();  // the last block, or one no thread was to be had for
    }
    // Every helper writes into a string of `batch`, so all must finish before it is read.
    for (std::thread& helper : helpers) helper.join();
    return !failed;
}

bool BetLineBlocks::formatCaught(int64_t first, Batch& batch) const {
    try {
        return format(first, batch);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool BetLineBlocks::write(int fd, const Batch& batch) {
    for (const std::string& block : batch) {
        if (block.empty()) continue;
        if (!writeAll(fd, block.data(), block.size())) return false;
    }
    // Counts a full batch at a time, capped at rows_: 2500 rows in batches of 4000 read 100%.
    written_ = std::min(rows_, written_ + threads_ * blockRows_);
    progress_.setPercent(static_cast<int>(written_ * 100 / std::max<int64_t>(rows_, 1)));
    return true;
}

bool BetLineBlocks::writeTo(int fd) {
    const int64_t batchRows = threads_ * blockRows_;
    Batch ready;
    Batch next;
    bool formatted = formatCaught(1, ready);
    for (int64_t first = 1; first <= rows_; first += batchRows) {
        // A batch that failed to format is reported only when its turn to be written comes.
        if (!formatted) {
            errno = ENOMEM;
            return false;
        }
        if (progress_.stopRequested()) {
            errno = ECANCELED;
            return false;
        }
        // The next batch is formatted while this one goes out.
        const int64_t following = first + batchRows;
        std::optional<WorkBeside<bool>> formatting;
        if (following <= rows_)
            formatting.emplace(start_,
                               [this, following, &next] { return formatCaught(following, next); });
        const bool ok = write(fd, ready);
        // Waiting for the formatting thread could overwrite errno from the failed write.
        const int savedErrno = errno;
        if (formatting) formatted = formatting->result();
        if (!ok) {
            errno = savedErrno;
            return false;
        }
        // Swapping rather than copying keeps both batches' string memory for reuse.
        std::swap(ready, next);
    }
    return true;
}

}  // namespace galopex
