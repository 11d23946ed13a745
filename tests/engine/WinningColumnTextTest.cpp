/*
 * Checks reading a winning column from twelve digits, two per position, and that every refused
 * text comes with a problem message.
 */
#include <gtest/gtest.h>

#include <string>

#include "checking/WinningColumn.h"

namespace galopex {
namespace {

TEST(WinningColumnText, AcceptsTwelveDigitsOfHorses01To20) {
    std::string problem;
    // Element 0 of the column is 0 and the six horses follow it; the digits "20" in the second
    // pair read as horse 20.
    EXPECT_EQ(parseWinningColumn("012003040506", problem), (WinningColumn{0, 1, 20, 3, 4, 5, 6}));
    const char* refused[] = {"",
                             "01020304050",
                             "0102030405060",
                             "000203040506",
                             "012103040506",
                             "01020304050a",
                             " 10203040506",
                             "+10203040506"};
    for (const char* text : refused) {
        problem.clear();
        EXPECT_FALSE(parseWinningColumn(text, problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
    parseWinningColumn("010203042106", problem);
    // "21" is the fifth pair of digits, and the message names it with that 1-based position.
    EXPECT_EQ(problem, "el caballo \"21\" de la posición 5 no está entre 01 y 20");
}

}  // namespace
}  // namespace galopex
