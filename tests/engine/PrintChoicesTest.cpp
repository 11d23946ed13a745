/*
 * Tests the pure helpers behind printing: price text in euros and pesetas, parsing of the coupon
 * interval, the single-coupon and next-coupon boxes, the print offsets, the coupon sheet and the
 * summary lines. Each parser takes the text as typed plus the coupon count N. It returns a value,
 * or the exact Spanish error message together with the box to focus and whether to select its
 * text, so the tests compare those fields directly. The summary tests build a Session over an
 * AppState and mark grid cells to set up the forecast.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/AppState.h"
#include "core/Session.h"
#include "printing/CouponChoice.h"
#include "printing/CouponPrice.h"
#include "printing/CouponSheet.h"
#include "printing/PrintOffsets.h"
#include "printing/PrintSummary.h"

namespace galopex {
namespace {

// Euros always get two decimals, while pesetas keep only the decimals the product needs: 25
// coupons give 4159,65, 1 gives 166,386 and 500 give 83193.
TEST(CouponPrice, EurosWithTwoDecimalsAndExactPesetas) {
    struct Case {
        int32_t coupons;
        const char* separator;
        const char* euros;
        const char* pesetas;
    };
    // The last row, 2^24 coupons, gives a peseta amount above the 32-bit range that must still
    // come out exact.
    const Case cases[] = {
        {25, ",", "25,00 Euros", "4159,65 Pts"},
        {25, ".", "25.00 Euros", "4159.65 Pts"},
        {1, ",", "1,00 Euros", "166,386 Pts"},
        {2, ".", "2.00 Euros", "332.772 Pts"},
        {500, ",", "500,00 Euros", "83193 Pts"},
        {0, ",", "0,00 Euros", "0 Pts"},
        {16777216, ".", "16777216.00 Euros", "2791493861.376 Pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coupons);
        EXPECT_EQ(couponPriceText(c.coupons, c.separator), c.euros);
        EXPECT_EQ(couponPesetasText(c.coupons, c.separator), c.pesetas);
    }
}

TEST(CouponChoice, IntervalsInsideOneToNArePrinted) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        int32_t coupons;
        int32_t from;
        int32_t to;
    };
    // Leading zeros are read as plain decimal, so 007 and 09 give the range 7 to 9.
    const Case cases[] = {
        {"one coupon of one", "1", "1", 1, 1, 1},
        {"whole list", "1", "25", 25, 1, 25},
        {"middle", "3", "7", 25, 3, 7},
        {"leading zeros", "007", "09", 25, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CouponChoice choice = couponInterval(c.first, c.last, c.coupons);
        ASSERT_TRUE(choice.range);
        EXPECT_EQ(choice.range->first, c.from);
        EXPECT_EQ(choice.range->last, c.to);
        EXPECT_TRUE(choice.error.empty());
    }
}

// Reversed, zero, beyond-N and overflowing intervals share one message naming N and select the
// typed text. Empty or blank fields get their own message and leave the text unselected. Focus
// always returns to the first box.
TEST(CouponChoice, IntervalsOutsideAreRefusedWithTheirMessage) {
    const std::string outside = "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 5";
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        std::string error;
        bool select;
    };
    const Case cases[] = {
        {"reversed", "3", "2", outside, true},
        {"from zero", "0", "2", outside, true},
        {"beyond N", "4", "6", outside, true},
        {"beyond 64 bits", "1", "99999999999999999999999", outside, true},
        {"first empty", "", "2", "ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS", false},
        {"last blank", "1", "  ", "ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CouponChoice choice = couponInterval(c.first, c.last, 5);
        EXPECT_FALSE(choice.range);
        EXPECT_EQ(choice.error, c.error);
        EXPECT_EQ(choice.focus, CouponBox::First);
        EXPECT_EQ(choice.selectText, c.select);
    }
}

TEST(CouponChoice, SingleAndNextCoupon) {
    const std::string outside = "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 1";
    ASSERT_TRUE(singleCoupon("1", 1).range);
    EXPECT_EQ(singleCoupon("1", 1).range->first, 1);
    // An empty box, zero, a value above N and a lone sign all get the same out-of-range message,
    // with focus on the single-coupon box.
    for (const char* text : {"", "0", "2", "+"}) {
        CouponChoice choice = singleCoupon(text, 1);
        EXPECT_FALSE(choice.range) << text;
        EXPECT_EQ(choice.error, outside) << text;
        EXPECT_EQ(choice.focus, CouponBox::Single);
    }
    // With N = 1 there is never a next coupon.
    EXPECT_EQ(nextCoupon("1", 1).error, "ERROR: NO HAY SIGUIENTE BOLETO");
    EXPECT_FALSE(nextCoupon("1", 1).number);
    // A next coupon exists only when the typed one is between 1 and N-1: 4 of 5 gives 5, while 5,
    // empty and 0 give none.
    EXPECT_EQ(nextCoupon("4", 5).number, 5);
    EXPECT_FALSE(nextCoupon("5", 5).number);
    EXPECT_FALSE(nextCoupon("", 5).number);
    EXPECT_FALSE(nextCoupon("0", 5).number);
}

// offsetToPrint turns blank into 0 and a lone sign or a 32-bit overflow into no value.
// offsetToKeep stores blank as 1000 and, for text it cannot read, returns the stored value passed
// as its second argument.
TEST(PrintOffsets, BlankPrintsAtZeroAndIsStoredAsThousand) {
    EXPECT_EQ(offsetToPrint(""), 0);
    EXPECT_EQ(offsetToPrint("  "), 0);
    EXPECT_EQ(offsetToPrint("-200"), -200);
    EXPECT_EQ(offsetToPrint("+150"), 150);
    EXPECT_FALSE(offsetToPrint("-"));
    EXPECT_FALSE(offsetToPrint("3000000000"));

    EXPECT_EQ(offsetToKeep("", 250), 1000);
    EXPECT_EQ(offsetToKeep("-150", 250), -150);
    // A lone sign or a number beyond 32 bits keeps what was stored.
    EXPECT_EQ(offsetToKeep("+", 250), 250);
    EXPECT_EQ(offsetToKeep("-99999999999", 250), 250);
}

// A null problem means the text is acceptable, including blank and surrounding spaces. Overflow is
// told apart from non-numbers: 2147483647 passes and 2147483648 is out of range, while a lone
// sign, letters or a decimal point are not numbers.
TEST(PrintOffsets, AWholeNumberBeyondThirtyTwoBitsIsOutOfRangeNotANonNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"", nullptr},
        {" -200 ", nullptr},
        {"2147483647", nullptr},
        {"2147483648", kOffsetOutOfRange},
        {"-99999999999", kOffsetOutOfRange},
        {"+99999999999999999999999", kOffsetOutOfRange},
        {"-", kOffsetNotANumber},
        {"12a", kOffsetNotANumber},
        {"1.5", kOffsetNotANumber},
    };
    for (const auto& [text, problem] : cases) EXPECT_STREQ(offsetProblem(text), problem) << text;
}

// The header switch only fills or blanks the title, base name and "Apu.: n de N" fields; the grid
// rows must come out identical either way.
TEST(CouponSheet, HeaderOnShowsNameAndNumberHeaderOffHidesThem) {
    BetList list;
    list.allocate(2);
    const uint8_t bet[] = {1, 5, 9, 13, 18, 20};
    list.setRow(2, bet);
    CouponStyle style{true, "Una combinación larga"};
    CouponSheet on = couponSheet(list, 2, 2, style);
    EXPECT_EQ(on.title, "GALOPEX");
    EXPECT_EQ(on.baseName, "Una combinación la rga");
    EXPECT_EQ(on.numberText, "Apu.: 2 de 2");
    EXPECT_TRUE(on.numberShown);
    EXPECT_EQ(on.rows[4].find('x'), 80u);

    style.header = false;
    CouponSheet off = couponSheet(list, 2, 2, style);
    EXPECT_TRUE(off.title.empty());
    EXPECT_TRUE(off.baseName.empty());
    EXPECT_FALSE(off.numberShown);
    EXPECT_EQ(off.rows, on.rows);
}

TEST(PrintSummary, LinesCountTheMarkedHorsesOfEachPosition) {
    AppState state;
    Session model(state);
    for (int h : {1, 2, 3}) model.grid.mark(1, h);
    model.grid.mark(2, 4);
    model.grid.mark(2, 7);
    for (int p = 3; p <= 6; ++p) model.grid.mark(p, p);
    // The count shown under the colocado may say 1 for several horses: the marks decide.
    model.grid.mark(6, 9);
    model.grid.setCount(6, 1);
    // With 25 bets and a comma separator, the price line reads 25,00 Euros.
    const std::vector<std::string> lines = printSummaryLines("Mi base.xml", model.grid, 25, ",");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "RESUMEN: ");
    EXPECT_EQ(lines[1], "");
    // Only the prefixes of these two lines are pinned, so the text after them may vary.
    EXPECT_EQ(lines[2].rfind("Programa : GALOPEX Profesional ", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Web      : ", 0), 0u);
    EXPECT_EQ(lines[4], "Nombre combinación : Mi base.xml");
    EXPECT_EQ(lines[5], "Pronóstico : 3-2-1-1-1-2");
    EXPECT_EQ(lines[6], "Nº de Apuestas : 25");
    EXPECT_EQ(lines[7], "Precio : 25,00 Euros");
}

// The name is trimmed, and it follows the base file by default or the ASCII file once baseSource
// is 1.
TEST(PrintSummary, BaseNameFollowsTheBaseSource) {
    AppState state;
    Session model(state);
    model.baseFileName = "  base.xml ";
    model.asciiFileName = " apuestas.txt";
    EXPECT_EQ(printBaseName(model), "base.xml");
    model.baseSource = 1;
    EXPECT_EQ(printBaseName(model), "apuestas.txt");
}

}  // namespace
}  // namespace galopex
