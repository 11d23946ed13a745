#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace galopex {

// The coupons one press of the print button sends: numbers first..last, coupon k showing
// bet k of the final list.
struct CouponRange {
    int32_t first = 1;
    int32_t last = 1;
};

// The box the user is sent back to after a refused choice.
enum class CouponBox { None, First, Single };

// A choice of coupons as the print window validates it: the range, or the message to show and
// the box to focus with its text selected.
struct CouponChoice {
    std::optional<CouponRange> range;
    std::string error;
    CouponBox focus = CouponBox::None;
    // The interval's "empty" message selects nothing: the user has not typed there yet.
    bool selectText = false;
};

// Every coupon 1..coupons.
CouponChoice allCoupons(int32_t coupons);
// The interval typed in txtPriBoleto and txtUltBoleto.
CouponChoice couponInterval(const std::string& first, const std::string& last, int32_t coupons);
// The single coupon typed in txtNBoleto.
CouponChoice singleCoupon(const std::string& number, int32_t coupons);
// "Imp. Sigu.": the number after the one typed, when there is one; the caller puts it in the
// box and prints it as a single coupon.
struct NextCoupon {
    std::optional<int32_t> number;
    std::string error;
};
NextCoupon nextCoupon(const std::string& number, int32_t coupons);

}  // namespace galopex
