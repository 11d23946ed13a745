#pragma once

#include <cstdint>
#include <functional>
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

// How a print ended: the coupons sent (accepted by the printer's queue, or pages of a PDF
// file written whole), whether a stop ended it early, and the message to show when it failed.
struct PrintOutcome {
    int32_t sent = 0;
    std::string error;  // empty when everything was sent
    bool stopped = false;
    bool ok() const { return error.empty(); }
};

// Told of coupon k as it starts printing ("boleto k de N").
using CouponStarted = std::function<void(int32_t coupon)>;

// Prints coupons range.first..range.last. On a printer every coupon is a print job of its
// own, counted once the queue has accepted it; into a PDF file every coupon is a page of the
// one file, which replaces an earlier one only once it is whole. A failure stops the print
// there: the coupons already accepted stay sent. With a `progress`, its percentage follows the
// coupons and a stop request ends the print before the next coupon (a stop is no error).
PrintOutcome printCoupons(const CouponPrint& print, const PrintDestination& destination,
                          Progress* progress = nullptr, const CouponStarted& started = {});

// Prints the summary lines as a one-page document.
PrintOutcome printSummaryPage(const std::vector<std::string>& lines,
                              const PrintDestination& destination);

}  // namespace galopex
