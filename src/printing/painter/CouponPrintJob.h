#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "printing/CouponChoice.h"
#include "printing/CouponSheet.h"
#include "printing/painter/PrintDestination.h"

namespace galopex {

class Progress;

// One press of a print button: which coupons of the final list, how they look, where the
// picture lands on the page (twips) and the page's orientation.
struct CouponPrint {
    const BetList* bets = nullptr;
    int32_t coupons = 0;  // N, the number of coupons of the final list
    CouponRange range;
    CouponStyle style;
    int32_t top = 0;
    int32_t left = 0;
    bool landscape = false;
};

// How a print ended: the coupons sent, and the message to show when it failed.
struct PrintOutcome {
    int32_t sent = 0;
    std::string error;  // empty when everything was sent
    bool ok() const { return error.empty(); }
};

// Prints coupons range.first..range.last. On a printer every coupon is a print job of its
// own; into a PDF file every coupon is a page of the one file. A failure stops the print
// there: the coupons already sent stay sent. With a `progress`, its percentage follows the
// coupons and a stop request ends the print before the next coupon (a stop is no error).
PrintOutcome printCoupons(const CouponPrint& print, const PrintDestination& destination,
                          Progress* progress = nullptr);

// Prints the summary lines as a one-page document.
PrintOutcome printSummaryPage(const std::vector<std::string>& lines,
                              const PrintDestination& destination);

}  // namespace galopex
