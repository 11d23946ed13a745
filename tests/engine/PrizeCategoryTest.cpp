/*
 * Checks classifyBet against the fixed winning result kWinning, for which the bet 1-2-3-4-5-6 hits
 * every slot. It also checks the label, prize flag and row colour each category maps to.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "WinningOneToSix.h"
#include "checking/PrizeCategory.h"

namespace galopex {
namespace {

using test::kWinning;

struct CategoryCase {
    const char* name;
    std::array<uint8_t, 6> bet;
    PrizeCategory category;
    std::string label;
    bool prize;
};

// Hits are counted over the first five slots, and the sixth slot, the colocado, only lifts a bet
// with four or five hits. So three hits plus the colocado stay at 3, and swapping the race-5 pair
// loses one hit and the colocado, leaving 4.
TEST(PrizeCategory, ClassifiesByHitsAmongTheFirstFiveAndTheColocadoOnlyFromFourHits) {
    using enum PrizeCategory;
    const CategoryCase cases[] = {
        {"all six", {1, 2, 3, 4, 5, 6}, FivePlusColocado, "5+C", true},
        {"five without the colocado", {1, 2, 3, 4, 5, 7}, Five, "5", true},
        {"race-5 first is one of the five", {1, 2, 3, 4, 9, 6}, FourPlusColocado, "4+C", true},
        {"race 1 missed, colocado hit", {9, 2, 3, 4, 5, 6}, FourPlusColocado, "4+C", true},
        {"four without the colocado", {1, 2, 3, 9, 5, 7}, Four, "4", true},
        {"race-5 pair swapped", {1, 2, 3, 4, 6, 5}, Four, "4", true},
        {"the colocado adds nothing below 4 hits", {1, 2, 3, 9, 9, 6}, Hits3, "3", false},
        {"two hits", {1, 2, 9, 9, 9, 9}, Hits2, "2", false},
        {"one hit", {9, 9, 9, 9, 5, 6}, Hits1, "1", false},
        {"only the colocado", {9, 9, 9, 9, 9, 6}, Hits0, "0", false},
        {"nothing", {20, 20, 20, 20, 20, 20}, Hits0, "0", false},
    };
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(::testing::PrintToString(c.bet));
        PrizeCategory category = classifyBet(c.bet.data(), kWinning);
        EXPECT_EQ(category, c.category);
        EXPECT_EQ(prizeCategoryLabel(category), c.label);
        EXPECT_EQ(isPrize(category), c.prize);
    }
}

// 5+C and 5 share one colour, 4+C and 4 another, and rows below a prize get grey.
TEST(PrizeCategory, ColoursRowsByPrize) {
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::FivePlusColocado), (RgbColour{255, 192, 128}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Five), (RgbColour{255, 192, 128}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::FourPlusColocado), (RgbColour{255, 255, 192}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Four), (RgbColour{255, 255, 192}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Hits3), (RgbColour{224, 224, 224}));
    EXPECT_EQ(prizeCategoryColour(PrizeCategory::Hits0), (RgbColour{224, 224, 224}));
}

}  // namespace
}  // namespace galopex
