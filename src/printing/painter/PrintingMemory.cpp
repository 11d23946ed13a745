#include "printing/painter/PrintingMemory.h"

#include <malloc.h>

namespace galopex {

namespace {

constexpr int kTrimThreshold = 256 * 1024 * 1024;
constexpr int kTopPad = 64 * 1024 * 1024;
constexpr int kMmapThreshold = 32 * 1024 * 1024;

}  // namespace

void keepPrintingMemory() {
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kTopPad);
    // Page buffers come from the heap, not from a fresh mapping each time.
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
}

}  // namespace galopex
