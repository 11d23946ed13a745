#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace galopex {

// One peseta to the euro, in thousandths: the rate the price in pesetas is given at.
constexpr int64_t kPesetasPerEuroThousandths = 166386;

// The price of `coupons` coupons (one euro each) with two decimals: "25.00 Euros".
std::string couponPriceText(int32_t coupons, std::string_view decimalSeparator);

// The same price in pesetas, exact and without trailing zeros: "4159.65 Pts", "332.772 Pts".
std::string couponPesetasText(int32_t coupons, std::string_view decimalSeparator);

}  // namespace galopex
