/*
 * Turns the print window's coupon choices into a range first..last within 1..coupons, or into a
 * refusal that carries the message, the box to focus and whether to select its text. Each public
 * function parses its texts with parseWholeNumber and returns through chosen or refused, so a
 * choice holds either a range or an error.
 */
#include "printing/CouponChoice.h"

#include "core/WholeNumber.h"

namespace galopex {

namespace {

bool isBlank(const std::string& text) {
    return trimSpaces(text).empty();
}

CouponChoice refused(std::string message, CouponBox focus, bool selectText) {
    CouponChoice choice;
    choice.error = std::move(message);
    choice.focus = focus;
    choice.selectText = selectText;
    return choice;
}

CouponChoice chosen(int64_t first, int64_t last) {
    CouponChoice choice;
    choice.range = CouponRange{static_cast<int32_t>(first), static_cast<int32_t>(last)};
    return choice;
}

}  // namespace

CouponChoice allCoupons(int32_t coupons) {
    return chosen(1, coupons);
}

CouponChoice couponInterval(const std::string& first, const std::string& last, int32_t coupons) {
    // A blank box is refused before parsing, with its own message and no selection.
    if (isBlank(first) || isBlank(last))
        return refused("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS", CouponBox::First,
                       false);
    std::optional<int64_t> f = parseWholeNumber(first);
    std::optional<int64_t> l = parseWholeNumber(last);
    // Both numbers must parse and satisfy 1 <= first <= last <= coupons: with 10 coupons, 3..12 is
    // refused and 4..4 is accepted.
    if (!f || !l || *f < 1 || *l < *f || *l > coupons)
        return refused(
            "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y " + std::to_string(coupons),
            CouponBox::First, true);
    return chosen(*f, *l);
}

CouponChoice singleCoupon(const std::string& number, int32_t coupons) {
    std::optional<int64_t> n = parseWholeNumber(number);
    if (!n || *n < 1 || *n > coupons)
        return refused("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y " + std::to_string(coupons),
                       CouponBox::Single, true);
    return chosen(*n, *n);
}

NextCoupon nextCoupon(const std::string& number, int32_t coupons) {
    std::optional<int64_t> n = parseWholeNumber(number);
    // A next coupon exists only below the last one: with 10 coupons, 9 gives 10 and 10 is refused.
    if (!n || *n < 1 || *n >= coupons) return {std::nullopt, "ERROR: NO HAY SIGUIENTE BOLETO"};
    return {static_cast<int32_t>(*n + 1), {}};
}

}  // namespace galopex
