/*
 * Assembles one coupon picture from the CouponRows helpers: the mark rows and the number text
 * always, and the title and wrapped base name only when the style asks for a header.
 */
#include "printing/CouponSheet.h"

#include "printing/CouponRows.h"

namespace galopex {

CouponSheet couponSheet(const BetList& list, int32_t coupons, int32_t coupon,
                        const CouponStyle& style) {
    CouponSheet sheet;
    sheet.rows = couponRows(list, coupons, coupon);
    sheet.numberText = couponNumberText(coupon, coupons);
    sheet.numberShown = style.header;
    if (style.header) {
        sheet.title = "GALOPEX";
        sheet.baseName = couponBaseName(style.baseName);
    }
    return sheet;
}

}  // namespace galopex
