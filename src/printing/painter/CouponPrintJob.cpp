#include "printing/painter/CouponPrintJob.h"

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

// A printer gets every coupon as a document of its own.
PrintOutcome printEachAlone(const CouponPrint& print, const PrintDestination& destination) {
    PrintOutcome outcome;
    for (int32_t k = print.range.first; k <= print.range.last; ++k) {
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
PrintOutcome printAsPages(const CouponPrint& print, const PrintDestination& destination) {
    PrintOutcome outcome;
    PaperDocument document(destination, print.landscape);
    bool going = document.begin(couponTitle(print.range.first, print.coupons));
    for (int32_t k = print.range.first; going && k <= print.range.last; ++k) {
        if (k > print.range.first && !document.newPage()) going = false;
        if (going) paintCouponOf(document, print, k);
    }
    if (going) going = document.end();
    if (!going)
        outcome.error = printFailureMessage(document.error());
    else
        outcome.sent = print.range.last - print.range.first + 1;
    return outcome;
}

}  // namespace

PrintOutcome printCoupons(const CouponPrint& print, const PrintDestination& destination) {
    if (print.bets == nullptr || print.range.first < 1 || print.range.last < print.range.first)
        return {};
    if (destination.kind == PrintDestination::Kind::PdfFile)
        return printAsPages(print, destination);
    return printEachAlone(print, destination);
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
