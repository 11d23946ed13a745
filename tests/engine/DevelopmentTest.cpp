/*
 * Checks that a developed forecast lists its bets in the order that DevelopmentShape numbers them,
 * with ordinal and decode mapping each other's results back.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/AppState.h"
#include "core/Development.h"
#include "reduction/DevelopmentShape.h"

namespace galopex {
namespace {

TEST(Development, RowKIsTheBetOfOrdinalK) {
    HorseSelection s;
    s[1] = {2, 5};
    s[2] = {1};
    s[3] = {3, 4, 9};
    s[4] = {7};
    s[5] = {1, 20};
    s[6] = {6, 8};
    BetList bets;
    developForecast(s, bets);
    // The sizes 2·1·3·1·2·2 make 24 bets.
    ASSERT_EQ(developmentSize(s), 24);
    std::array<uint8_t, 7> n{0, 2, 1, 3, 1, 2, 2};
    DevelopmentShape shape(n);
    // The first row takes each position's first horse and the last row its last, so the last
    // position varies fastest.
    std::array<uint8_t, 6> first{2, 1, 3, 7, 1, 6}, last{5, 1, 9, 7, 20, 8};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bets.row(1)));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), bets.row(24)));
    for (int64_t k = 1; k <= 24; ++k) {
        std::array<uint8_t, 6> indices{};
        for (int p = 1; p <= 6; ++p) {
            auto& horses = s[p];
            // Each horse is converted to its 1-based index within that position's list; for
            // example horse 9 at position 3 gives index 3.
            indices[p - 1] = static_cast<uint8_t>(
                std::find(horses.begin(), horses.end(), bets.at(k, p)) - horses.begin() + 1);
        }
        // Ordinals are 1-based like the rows, while decode takes the 0-based k − 1.
        EXPECT_EQ(shape.ordinal(indices.data()), k);
        std::array<uint8_t, 6> decoded{};
        shape.decode(k - 1, decoded.data());
        EXPECT_EQ(decoded, indices) << "ordinal " << k;
    }
}

}  // namespace
}  // namespace galopex
