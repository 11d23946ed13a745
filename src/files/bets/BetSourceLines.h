#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/BetList.h"
#include "core/ThreadStart.h"

namespace galopex {

class Progress;

// Fills rows 1.. of `block` with the next bets in order and returns how many; 0 when there
// are no more.
using BetSource = std::function<int64_t(BetList& block)>;

// Writes the bets a source makes as ASCII lines to `path`, never holding more than two blocks
// of them: the next block is made on a thread of its own while the last one is formatted and
// written (after it, when the system refuses the thread). The file is replaced only once it is
// complete, and only when the source gave at least one bet. Returns false with the system's
// description in `error` when it cannot be written, or with an empty `error` when the source gave
// nothing or the progress asked to stop (the old file then stays as it was). `lines` counts the
// bets the source gave.
bool streamBetSource(const BetSource& source, const std::string& path, Progress& progress,
                     int64_t& lines, std::string& error, StartThread start = &startThread);

}  // namespace galopex
