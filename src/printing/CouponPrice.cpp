/*
 * Formats the price of a number of coupons at kEurosPerBet each, in euros with two fixed decimals
 * and in pesetas using only integer arithmetic.
 */
#include "printing/CouponPrice.h"

#include <algorithm>

#include "core/Positions.h"

namespace galopex {

std::string couponPriceText(int32_t coupons, std::string_view decimalSeparator) {
    std::string text = std::to_string(int64_t{coupons} * kEurosPerBet);
    text += decimalSeparator;
    return text + "00 Euros";
}

std::string couponPesetasText(int32_t coupons, std::string_view decimalSeparator) {
    // In thousandths of a peseta the product is exact; a double would print 4159.650000000001.
    const int64_t thousandths =
        std::max<int64_t>(0, int64_t{coupons} * kEurosPerBet * kPesetasPerEuroThousandths);
    std::string text = std::to_string(thousandths / 1000);
    // Adding 1000 and dropping the leading digit pads the thousandths to three digits: 4159650
    // gives 4159 and "650", then trimmed to "65".
    std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // A whole number of pesetas prints with no separator.
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += fraction;
    }
    return text + " Pts";
}

}  // namespace galopex
