#include "printing/painter/CouponPrintJob.h"

#include "core/Progress.h"
#include "printing/PrintFailure.h"
#include "printing/painter/CouponPainter.h"
#include "printing/painter/PaperDocument.h"
#include "printing/painter/SummaryPainter.h"

namespace galopex {

namespace {

std::string couponTitle(int32_t coupon, int32_t coupons) {
    return "GALOPEX boleto " + std::to_string(coupon) + " de " + std::to_string(coupons);
}

void paintCouponOf(PaperDocument& document, const CouponPrint& print, int32_t coupon) {
    paintCoupon(document.painter(), couponSheet(*print.bets, print.coupons, coupon, print.style),
                QPoint(print.left, print.top));
}

// Whether the print goes on to coupon k; shows how far it has come.
bool goOn(Progress* progress, const CouponPrint& print, int32_t k) {
    if (progress == nullptr) return true;
    const int64_t done = k - print.range.first;
    const int64_t all = int64_t{print.range.last} - print.range.first + 1;
    progress->setPercent(static_cast<int>(done * 100 / all));
    return !progress->stopRequested();
}

// A printer gets every coupon as a document of its own.
PrintOutcome printEachAlone(const CouponPrint& print, const PrintDestination& destination,
                            Progress* progress) {
    PrintOutcome outcome;
    for (int32_t k = print.range.first; k <= print.range.last && goOn(progress, print, k); ++k) {
        PaperDocument document(destination, print.landscape);
        if (!document.begin(couponTitle(k, print.coupons))) {
            outcome.error = printFailureMessage(document.error());
            break;
        }
        paintCouponOf(document, print, k);
        if (!document.end()) {
            outcome.error = printFailureMessage(document.error());
            break;
        }
        ++outcome.sent;
    }
    return outcome;
}

// A PDF file gets one page per coupon.
PrintOutcome printAsPages(const CouponPrint& print, const PrintDestination& destination,
                          Progress* progress) {
    PrintOutcome outcome;
    PaperDocument document(destination, print.landscape);
    bool going = document.begin(couponTitle(print.range.first, print.coupons));
    int32_t pages = 0;
    for (int32_t k = print.range.first; going && k <= print.range.last; ++k) {
        if (!goOn(progress, print, k)) break;
        if (k > print.range.first && !document.newPage()) going = false;
        if (going) paintCouponOf(document, print, k);
        if (going) ++pages;
    }
    if (going) going = document.end();
    if (!going)
        outcome.error = printFailureMessage(document.error());
    else
        outcome.sent = pages;
    return outcome;
}

}  // namespace

PrintOutcome printCoupons(const CouponPrint& print, const PrintDestination& destination,
                          Progress* progress) {
    if (print.bets == nullptr || print.range.first < 1 || print.range.last < print.range.first)
        return {};
    if (destination.kind == PrintDestination::Kind::PdfFile)
        return printAsPages(print, destination, progress);
    return printEachAlone(print, destination, progress);
}

PrintOutcome printSummaryPage(const std::vector<std::string>& lines,
                              const PrintDestination& destination) {
    PaperDocument document(destination, false);
    if (!document.begin("GALOPEX resumen")) return {0, printFailureMessage(document.error())};
    paintSummary(document.painter(), lines);
    if (!document.end()) return {0, printFailureMessage(document.error())};
    return {1, {}};
}

}  // namespace galopex
