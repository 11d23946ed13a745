#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "printing/painter/PaperDocument.h"

class QIODevice;
class QPainter;

namespace galopex {

// How a run of pages ended: the pages finished, whether a stop ended it early, and why it
// failed (empty when it did not).
struct PageRun {
    int32_t pages = 0;
    bool stopped = false;
    std::string error;
};

// The pages of one document: `count` of them, page i (0-based) painted by paintPage(painter, i)
// once goOn(i) has allowed it; a false goOn ends the document there, a stop and not a failure.
struct PageSource {
    int32_t count = 1;
    std::function<bool(int32_t)> goOn = [](int32_t) { return true; };
    std::function<void(QPainter&, int32_t)> paintPage;
};

// Writes the pages as one PDF document into `out`. A stop before the first page writes
// nothing.
PageRun paintDocument(QIODevice& out, const PaperSetup& paper, const std::string& title,
                      const PageSource& source);

// Writes the pages as one PDF file at `path`: aside and renamed over it once whole, so a
// failure or a stop before the first page leaves the previous file as it was and no temporary
// file; a device or pipe is written in place. Every write is checked.
PageRun writePdfFile(const std::string& path, const PaperSetup& paper, const std::string& title,
                     const PageSource& source);

}  // namespace galopex
