#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/BetList.h"
#include "core/Positions.h"

namespace galopex {

// Every coupon row also carries this mark, whatever the horse.
constexpr int kFixedMarkColumn = 102;

// Character at which the mark of horse `horse` stands in its coupon row: boxes of three horses
// 14 characters apart, the horses of a box 5 apart. None outside 1..20.
std::optional<int> couponMarkColumn(int horse);

// The row of the coupon picture for `horse`: spaces with an "x" at the horse's mark and at the
// fixed mark. A horse outside 1..20 gives the fixed mark only.
std::string couponRowText(int horse);

// The six rows (positions 1..6) of coupon showing bet `row` of `list`. Rows are empty when
// the bet lies beyond `count`, the number of coupons, or beyond the list.
std::array<std::string, kPositions> couponRows(const BetList& list, int32_t count, int64_t row);

// The base name as the coupon header shows it: a space after the 18th character of a longer
// name, so that the label can wrap it.
std::string couponBaseName(const std::string& name);

// "Apu.: " k " de " N.
std::string couponNumberText(int32_t coupon, int32_t coupons);

}  // namespace galopex
