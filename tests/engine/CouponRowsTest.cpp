/*
 * Tests how coupon rows are laid out: the column of each horse's "x" mark, the fixed mark at
 * column 102, blank coupons outside the list, the spacing of long base names, and the coupon
 * number text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BetList.h"
#include "printing/CouponRows.h"

namespace galopex {
namespace {

// Where the "x" marks of a row stand; every other character must be a space.
std::vector<size_t> marksOf(const std::string& row) {
    // Any character other than 'x' or space fails the test, so stray marks are caught too.
    std::vector<size_t> marks;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == 'x')
            marks.push_back(i);
        else
            EXPECT_EQ(row[i], ' ') << "at " << i;
    }
    return marks;
}

TEST(CouponRows, MarkColumnsFollowTheBoxesOfThreeHorses) {
    // Horses 1 to 3 sit 5 columns apart (0, 5, 10), but horse 4 starts at 14, so the columns
    // follow boxes of three horses; horses outside 1 to 20 have no column.
    const std::pair<int, std::optional<int>> cases[] = {{1, 0},
                                                        {2, 5},
                                                        {3, 10},
                                                        {4, 14},
                                                        {5, 19},
                                                        {6, 24},
                                                        {19, 84},
                                                        {20, 89},
                                                        {0, std::nullopt},
                                                        {21, std::nullopt},
                                                        {-3, std::nullopt}};
    for (const auto& [horse, column] : cases) EXPECT_EQ(couponMarkColumn(horse), column) << horse;
}

TEST(CouponRows, TheExampleBetMarksItsHorsesAndTheFixedMark) {
    BetList list;
    list.allocate(1);
    const uint8_t bet[] = {1, 5, 9, 13, 18, 20};
    list.setRow(1, bet);
    // The columns follow from the table above for horses 1, 5, 9, 13, 18 and 20, one per position.
    const size_t expected[] = {0, 19, 38, 56, 80, 89};
    auto rows = couponRows(list, 1, 1);
    for (int r = 0; r < kPositions; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].size(), 110u);
        // Every row is 110 characters long and carries its horse's mark plus the fixed mark at
        // 102.
        EXPECT_EQ(marksOf(rows[r]), (std::vector<size_t>{expected[r], 102}));
    }
}

TEST(CouponRows, AHorseOutsideTheCouponLeavesOnlyTheFixedMark) {
    for (int horse : {0, 21, 255})
        EXPECT_EQ(marksOf(couponRowText(horse)), std::vector<size_t>{102});
}

TEST(CouponRows, CouponsBeyondTheListAreBlank) {
    BetList list;
    list.allocate(2);
    const uint8_t bet[] = {1, 1, 1, 1, 1, 2};
    list.setRow(1, bet);
    list.setRow(2, bet);
    EXPECT_FALSE(couponRows(list, 2, 2)[0].empty());
    // Rows 0 and 3 fall outside the list's rows 1 and 2, so those coupons come out blank.
    for (int64_t row : {0, 3}) EXPECT_TRUE(couponRows(list, 2, row)[0].empty()) << row;
    // A count larger than the list never reads past it.
    EXPECT_TRUE(couponRows(list, 10, 3)[5].empty());
}

TEST(CouponRows, LongBaseNamesGetASpaceAfterTheirEighteenthCharacter) {
    // "Quiniela del domin" is exactly 18 characters, so the space goes after it; a name of exactly
    // 18 characters is left unchanged.
    EXPECT_EQ(couponBaseName("Quiniela del domingo 2008"), "Quiniela del domin go 2008");
    EXPECT_EQ(couponBaseName("Dieciocho letras!!"), "Dieciocho letras!!");
    // Characters, not bytes: the space never splits an accented letter.
    EXPECT_EQ(couponBaseName("Año nuevo en la ciudad"), "Año nuevo en la ci udad");
    // Twenty ñ become 18, a space, then 2, which shows the count is made in characters, not bytes.
    EXPECT_EQ(couponBaseName("ññññññññññññññññññññ"), "ññññññññññññññññññ ññ");
}

TEST(CouponRows, NumbersTheCouponAmongAll) {
    EXPECT_EQ(couponNumberText(3, 25), "Apu.: 3 de 25");
}

}  // namespace
}  // namespace galopex
