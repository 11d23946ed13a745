/*
 * Paints a run of pages from a PageSource into a PaperDocument on any output device. writePdfFile
 * writes such a document through writeFileReplacing, so an earlier file is replaced only by a
 * whole one.
 */
#include "printing/painter/PageDocuments.h"

#include <cerrno>

#include "core/QuotedExcerpt.h"
#include "files/AtomicFile.h"
#include "printing/painter/DescriptorDevice.h"

namespace galopex {

PageRun paintDocument(QIODevice& out, const PaperSetup& paper, const std::string& title,
                      const PageSource& source) {
    PageRun run;
    // With no pages nothing is begun and the run stays empty and not stopped; a stop before page 0
    // marks the run stopped without creating a document.
    if (source.count < 1 || !source.goOn(0)) {
        run.stopped = source.count >= 1;
        return run;
    }
    PaperDocument document(out, paper, title);
    bool going = document.begin();
    for (int32_t i = 0; going && i < source.count; ++i) {
        // goOn(0) was already asked above, so it is asked again only from page 1 on.
        if (i > 0 && !source.goOn(i)) {
            run.stopped = true;
            break;
        }
        // Page 0 comes with begin, and each later page needs newPage; a failed newPage ends the
        // loop and its error is reported.
        going = i == 0 || document.newPage();
        if (going) {
            source.paintPage(document.painter(), i);
            ++run.pages;
        }
    }
    // end runs only when no step failed; a stop still ends the document, so the pages already
    // painted form a whole file.
    if (going) going = document.end();
    if (!going) run.error = document.error();
    return run;
}

PageRun writePdfFile(const std::string& path, const PaperSetup& paper, const std::string& title,
                     const PageSource& source) {
    PageRun run;
    std::string error;
    const bool written = writeFileReplacing(
        path,
        [&](int fd) {
            DescriptorDevice out(fd);
            run = paintDocument(out, paper, title, source);
            const bool flushed = out.flushBlock();
            // errno carries the cause of a refused write: the device's failure, ECANCELED when no
            // page was painted, or EIO for a painting error.
            if (!flushed) errno = out.failure();
            // Nothing painted: the stop came first, and the old file stays.
            if (flushed && run.error.empty() && run.pages == 0) errno = ECANCELED;
            if (flushed && !run.error.empty()) errno = EIO;
            // Only a flushed document with no error and at least one page is kept.
            return flushed && run.error.empty() && run.pages > 0;
        },
        error);
    // A stop before any page is no failure, so the run is returned without an error.
    if (written || (run.stopped && run.pages == 0)) return run;
    // A painting error is named before writeFileReplacing's own message; otherwise its message,
    // such as that of a full disk, is the cause.
    const std::string cause = run.error.empty() ? error : run.error;
    run.error = "no se puede escribir el fichero \"" + quotedExcerpt(path) + "\": " + cause;
    run.pages = 0;
    return run;
}

}  // namespace galopex
