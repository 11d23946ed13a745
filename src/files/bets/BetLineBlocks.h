#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "core/ThreadStart.h"

namespace galopex {

class Progress;

// Writes bets 1..rows of a list as ASCII lines to a descriptor without ever holding the whole
// text: the lines are formatted in blocks, several blocks at once on their own threads, while
// the blocks formatted before are written in order with large writes. Memory stays at a few
// blocks whatever the size of the list.
class BetLineBlocks {
  public:
    static constexpr int64_t kDefaultBlockRows = 1 << 20;

    BetLineBlocks(const BetList& list, int64_t rows, Progress& progress,
                  int64_t blockRows = kDefaultBlockRows, StartThread start = &startThread);

    // Returns false with errno set when a write fails, or with ECANCELED when a stop was
    // requested between two blocks. The percentage written goes to the progress.
    bool writeTo(int fd);

  private:
    using Batch = std::vector<std::string>;

    // Formats the blocks of the batch starting at `first` into `batch`, one thread per block
    // (a block whose thread the system refuses is formatted on the calling thread). Returns
    // false when a block's memory is not there.
    bool format(int64_t first, Batch& batch) const;
    // The same, false as well when the batch itself cannot be had.
    bool formatCaught(int64_t first, Batch& batch) const;
    bool write(int fd, const Batch& batch);

    const BetList& list_;
    const int64_t rows_;
    Progress& progress_;
    const int64_t blockRows_;
    const int threads_;
    StartThread start_;
    int64_t written_ = 0;
};

}  // namespace galopex
