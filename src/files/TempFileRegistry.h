#pragma once

namespace galopex {

// The temporary files that saves have made and not yet renamed or removed. A signal handler,
// or the desktop program as it closes, removes them, so that an interrupted save of a large
// file leaves nothing beside its target. Fixed slots and atomics only, so removeAll() may run
// inside a signal handler.
class TempFileRegistry {
  public:
    static constexpr int kSlots = 16;

    // Notes `path`; returns its slot, or -1 when every slot is taken (that file is then only
    // removed by the save itself).
    static int add(const char* path) noexcept;
    // Forgets the file of `slot` (from add(); -1 is ignored).
    static void drop(int slot) noexcept;
    // Removes every noted file and forgets it. Async-signal-safe.
    static void removeAll() noexcept;
    // How many files are noted.
    static int count() noexcept;
};

// Makes SIGINT, SIGTERM, SIGHUP and every other catchable signal that ends the process remove
// the noted temporary files before they end it as they would have; SIGXFSZ and SIGPIPE are
// ignored, so that a write beyond the size limit or into a closed pipe fails with an error the
// program reports.
void removeTempFilesOnSignals();

}  // namespace galopex
