/*
 * Checks percentText, which writes count over total as a percent with at most two decimals, a
 * caller-chosen decimal separator and a " %" suffix. Ties round half to even and trailing zeros
 * are dropped. A zero total or a negative count gives an empty string.
 */
#include <gtest/gtest.h>

#include "checking/PercentText.h"

namespace galopex {
namespace {

// One row of the table: count over total must render exactly as text.
struct PercentCase {
    const char* name;
    int32_t count, total;
    const char* text;
};

TEST(PercentText, RoundsToTwoDecimalsHalvesToEvenWithoutTrailingZeros) {
    // 1/800 is exactly 0.125 %, and the tie goes to the even 0,12, while 3/800 is 0.375 % and goes
    // up to 0,38; the last row checks that counts at the 32-bit limit still give 100 %.
    const PercentCase cases[] = {
        {"all", 1, 1, "100 %"},
        {"one decimal", 3, 8, "37,5 %"},
        {"two decimals", 1, 16, "6,25 %"},
        {"a third rounds down", 1, 3, "33,33 %"},
        {"two thirds round up", 2, 3, "66,67 %"},
        {"a seventh", 1, 7, "14,29 %"},
        {"half down to the even 2", 1, 800, "0,12 %"},
        {"half up to the even 8", 3, 800, "0,38 %"},
        {"half down to the even 2 after a 6", 1, 160, "0,62 %"},
        {"half down to the even 8", 57, 20000, "0,28 %"},
        {"no trailing zeros", 1, 10, "10 %"},
        {"half of the last decimal down to 0", 1, 20000, "0 %"},
        {"half of the last decimal up to 2", 3, 20000, "0,02 %"},
        {"none", 0, 5, "0 %"},
        {"no total", 1, 0, ""},
        {"negative count", -1, 5, ""},
        {"largest 32-bit counts", 2147483647, 2147483647, "100 %"},
    };
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(percentText(c.count, c.total, ","), c.text) << c.count << " / " << c.total;
    }
    // The separator comes from the caller, so a point gives 37.5 % for the same 3 of 8.
    EXPECT_EQ(percentText(3, 8, "."), "37.5 %");
}

}  // namespace
}  // namespace galopex
