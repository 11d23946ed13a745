/*
 * Drives a coupon print from a CouponPrint to either a CUPS queue or a PDF file. printCoupons
 * checks the request and the fonts. For a queue it then checks the queue's refusal and sends each
 * coupon as a PDF job of its own through sendDocument; for a file it paints every coupon as a page
 * of one document through writePdfFile. goOn is the step both routes share: it updates the
 * progress, honours a stop and announces each coupon before it is painted. printSummaryPage takes
 * the same two routes for a single summary page.
 */
#include "printing/painter/CouponPrintJob.h"

#include <QBuffer>

#include "core/Progress.h"
#include "printing/PrintFailure.h"
#include "printing/painter/CouponFonts.h"
#include "printing/painter/CouponPainter.h"
#include "printing/painter/CupsQueue.h"
#include "printing/painter/PageDocuments.h"
#include "printing/painter/SummaryPainter.h"

namespace galopex {

namespace {

// couponTitle(3, 12) gives "GALOPEX boleto 3 de 12".
std::string couponTitle(int32_t coupon, int32_t coupons) {
    return "GALOPEX boleto " + std::to_string(coupon) + " de " + std::to_string(coupons);
}

void paintCouponOf(QPainter& painter, const CouponPrint& print, int32_t coupon) {
    // Each coupon's sheet is built anew from the bet list, the coupon's number and the style, then
    // placed at the print's left and top offsets in twips.
    paintCoupon(painter, couponSheet(*print.bets, print.coupons, coupon, print.style),
                QPoint(print.left, print.top));
}

// Whether the print goes on to coupon k; shows how far it has come.
bool goOn(Progress* progress, const CouponStarted& started, const CouponPrint& print, int32_t k) {
    if (progress != nullptr) {
        // The percentage counts the coupons finished before k: for range 5..14 at k=10, done is 5
        // and all is 10, so 50%. The 64-bit arithmetic keeps a range near the 32-bit limits from
        // overflowing.
        const int64_t done = k - print.range.first;
        const int64_t all = int64_t{print.range.last} - print.range.first + 1;
        progress->setPercent(static_cast<int>(done * 100 / all));
        // The stop is checked before `started`, so a stopped coupon is never announced.
        if (progress->stopRequested()) return false;
    }
    if (started) started(k);
    return true;
}

// One document of the given pages for a queue, sent as a job of its own.
PageRun sendDocument(const CupsQueue& queue, const PaperSetup& paper, const std::string& title,
                     const PageSource& source) {
    // The document is painted into memory first, so a painting failure sends nothing to the queue.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    PageRun run = paintDocument(buffer, paper, title, source);
    // Only a document painted without error and with at least one page is sent; a failed send's
    // text becomes the run's error.
    if (run.error.empty() && run.pages > 0) run.error = queue.send(title, pdf);
    // A run with an error counts no pages, so a coupon the queue did not accept is never counted
    // as sent.
    if (!run.error.empty()) run.pages = 0;
    return run;
}

// A printer gets every coupon as a job of its own.
PrintOutcome printEachAlone(const CouponPrint& print, const CupsQueue& queue, Progress* progress,
                            const CouponStarted& started) {
    PrintOutcome outcome;
    // The paper is asked of CUPS once and used for every coupon's job.
    const PaperSetup paper = queue.paper(print.landscape);
    for (int32_t k = print.range.first; k <= print.range.last; ++k) {
        // goOn runs before each coupon, so after a stop the coupons already accepted stay counted
        // in sent.
        if (!goOn(progress, started, print, k)) {
            outcome.stopped = true;
            break;
        }
        PageSource page;
        // The lambda captures k by reference; it is used only within this pass's sendDocument
        // call.
        page.paintPage = [&](QPainter& painter, int32_t) { paintCouponOf(painter, print, k); };
        const PageRun run = sendDocument(queue, paper, couponTitle(k, print.coupons), page);
        // The first coupon that fails ends the loop, and later coupons are not attempted.
        if (!run.error.empty()) {
            outcome.error = printFailureMessage(run.error);
            break;
        }
        ++outcome.sent;
    }
    return outcome;
}

// A PDF file gets one page per coupon.
PrintOutcome printAsPages(const CouponPrint& print, const std::string& path, Progress* progress,
                          const CouponStarted& started) {
    PageSource pages;
    // Range 5..14 gives 10 pages, and page i paints coupon 5+i.
    pages.count = print.range.last - print.range.first + 1;
    pages.goOn = [&](int32_t i) { return goOn(progress, started, print, print.range.first + i); };
    pages.paintPage = [&](QPainter& painter, int32_t i) {
        paintCouponOf(painter, print, print.range.first + i);
    };
    PaperSetup paper;
    paper.landscape = print.landscape;
    // The file's title names only the first coupon of the range.
    const PageRun run =
        writePdfFile(path, paper, couponTitle(print.range.first, print.coupons), pages);
    PrintOutcome outcome;
    outcome.sent = run.pages;
    outcome.stopped = run.stopped;
    if (!run.error.empty()) outcome.error = printFailureMessage(run.error);
    return outcome;
}

}  // namespace

PrintOutcome printCoupons(const CouponPrint& print, const PrintDestination& destination,
                          Progress* progress, const CouponStarted& started) {
    // A missing bet list or an inverted range, or one starting below 1, returns the default
    // outcome: nothing sent, no error, not stopped.
    if (print.bets == nullptr || print.range.first < 1 || print.range.last < print.range.first)
        return {};
    // A mark stands where the font's widths put it: drawn with other widths, it would mark
    // another horse.
    if (const QString problem = couponFontProblem(); !problem.isEmpty())
        return {0, printFailureMessage(problem.toStdString())};
    // A PDF file needs no queue, so the queue checks below are skipped for it.
    if (destination.kind == PrintDestination::Kind::PdfFile)
        return printAsPages(print, destination.name, progress, started);
    const CupsQueue queue(destination.name);
    // The refusal is asked for before any coupon, so a missing or stopped printer fails with
    // nothing sent.
    if (const std::string refusal = queue.refusal(); !refusal.empty())
        return {0, printFailureMessage(refusal)};
    return printEachAlone(print, queue, progress, started);
}

PrintOutcome printSummaryPage(const std::vector<std::string>& lines,
                              const PrintDestination& destination) {
    const std::string title = "GALOPEX resumen";
    PageSource page;
    page.paintPage = [&](QPainter& painter, int32_t) { paintSummary(painter, lines); };
    PageRun run;
    if (destination.kind == PrintDestination::Kind::PdfFile) {
        // The summary page uses the default PaperSetup, while coupons follow print.landscape.
        run = writePdfFile(destination.name, PaperSetup{}, title, page);
    } else {
        const CupsQueue queue(destination.name);
        run.error = queue.refusal();
        // Only a queue that does not refuse gets the document, on its default paper in portrait.
        if (run.error.empty()) run = sendDocument(queue, queue.paper(false), title, page);
    }
    if (!run.error.empty()) return {0, printFailureMessage(run.error)};
    // sent reports the run's page count.
    return {run.pages, {}};
}

}  // namespace galopex
