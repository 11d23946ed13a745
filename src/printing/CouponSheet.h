#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/BetList.h"
#include "core/Positions.h"
#include "printing/CouponChoice.h"

namespace galopex {

// What one coupon picture shows: the six mark rows and the header labels.
struct CouponSheet {
    std::array<std::string, kPositions> rows;
    std::string title;       // lblGalopex: "GALOPEX", empty without the header
    std::string baseName;    // lblNombreQuiniela, empty without the header
    std::string numberText;  // lblNumeroBoleto: "Apu.: k de N"
    bool numberShown = true;
};

// How the coupons of one print look, whichever of them is drawn.
struct CouponStyle {
    bool header = true;
    std::string baseName;
};

// Coupon `coupon` of `coupons`, showing bet `coupon` of `list`; a coupon beyond the list shows
// no marks but its fixed ones.
CouponSheet couponSheet(const BetList& list, int32_t coupons, int32_t coupon,
                        const CouponStyle& style);

}  // namespace galopex
