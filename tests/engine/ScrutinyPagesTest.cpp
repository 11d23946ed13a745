/*
 * Tests the pager over a checked bet list, which shows six bets a page. Each case builds a pager
 * for a list size, applies a series of moves and checks the page, the rows shown, the range label
 * and which moves stay open. Further tests cover the bet number given to each row and jumping to
 * the page of a typed bet number. For example, 7 bets give two pages, and the second shows one row
 * under the label "7-12".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checking/ScrutinyPages.h"

namespace galopex {
namespace {

// One case: the list size, the moves applied in order, and the pager's state expected afterwards.
struct PageCase {
    const char* name;
    int32_t betCount;
    std::vector<std::function<void(ScrutinyPages&)>> moves;
    int64_t page;
    int rows;
    std::string range;
    bool canAdvance;
    bool canGoBack;
};

// These free wrappers give each member move a plain function form, which the cases' std::function
// move lists can hold.
void advance(ScrutinyPages& p) {
    p.advance();
}
void back(ScrutinyPages& p) {
    p.back();
}
void first(ScrutinyPages& p) {
    p.first();
}
void last(ScrutinyPages& p) {
    p.last();
}

TEST(ScrutinyPages, ShowsSixBetsAPageAndMovesOnlyWhereThereAreBets) {
    // In "largest list", 2147483647 bets fill 357913941 full pages (2147483646 bets) with one bet
    // left over, so the last page is 357913942 and shows one row. Its label ends at 2147483652,
    // past the int32 range.
    const PageCase cases[] = {
        {"one bet", 1, {}, 1, 1, "APU. : 1-6", false, false},
        {"one full page", 6, {}, 1, 6, "APU. : 1-6", false, false},
        {"one page goes nowhere", 6, {advance, last}, 1, 6, "APU. : 1-6", false, false},
        {"a second page", 7, {}, 1, 6, "APU. : 1-6", true, false},
        {"advance to a short page", 7, {advance}, 2, 1, "APU. : 7-12", false, true},
        {"no advance past the last", 7, {advance, advance}, 2, 1, "APU. : 7-12", false, true},
        {"last page", 13, {last}, 3, 1, "APU. : 13-18", false, true},
        {"back from the last", 13, {last, back}, 2, 6, "APU. : 7-12", true, true},
        {"first from the last", 13, {last, first}, 1, 6, "APU. : 1-6", true, false},
        {"no back before the first", 13, {back, first}, 1, 6, "APU. : 1-6", true, false},
        {"last page full", 12, {last}, 2, 6, "APU. : 7-12", false, true},
        {"largest list",
         2147483647,
         {last},
         357913942,
         1,
         "APU. : 2147483647-2147483652",
         false,
         true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The second trace adds the bet count and the expected label, so a failure shows the
        // numbers of the case.
        SCOPED_TRACE("N = " + std::to_string(c.betCount) + ", " + c.range);
        ScrutinyPages pages(c.betCount);
        // A fresh pager starts each case, and its moves run in listed order; for example, {back,
        // first} on 13 bets stays on page 1 throughout.
        for (const auto& move : c.moves) move(pages);
        EXPECT_EQ(pages.page(), c.page);
        EXPECT_EQ(pages.rowsShown(), c.rows);
        EXPECT_EQ(pages.rangeText(), c.range);
        EXPECT_EQ(pages.canAdvance(), c.canAdvance);
        EXPECT_EQ(pages.canGoBack(), c.canGoBack);
    }
}

TEST(ScrutinyPages, NumbersEveryRowEvenPastTheLastBet) {
    ScrutinyPages pages(13);
    pages.last();
    // On the last page of 13 bets, the rows 0 to kRows-1 are numbered 13, 14, and so on, even
    // though only bet 13 exists.
    for (int row = 0; row < ScrutinyPages::kRows; ++row) EXPECT_EQ(pages.betInRow(row), 13 + row);
}

TEST(ScrutinyPages, GoesToThePageOfATypedBetFrom1ToN) {
    // The pages hold bets 1-6, 7-12 and 13-18, so bet 7 leads to page 2 and bet 13 to page 3.
    const std::pair<const char*, int64_t> accepted[] = {{"1", 1}, {"6", 1}, {"7", 2}, {"13", 3}};
    for (const auto& [typed, page] : accepted) {
        ScrutinyPages pages(13);
        EXPECT_TRUE(pages.goToBet(typed)) << typed;
        EXPECT_EQ(pages.page(), page) << typed;
    }
    // The refused inputs are zero, empty, above the list size, letters, trailing junk, and a
    // number too long for a 64-bit integer.
    const char* refused[] = {"0", "", "14", "abc", "7x", "99999999999999999999999"};
    for (const char* typed : refused) {
        ScrutinyPages pages(13);
        // Each refused input starts from page 2, so a refusal that moved the pager at all would
        // show.
        pages.advance();
        EXPECT_FALSE(pages.goToBet(typed)) << typed;
        EXPECT_EQ(pages.page(), 2) << typed;
    }
    // The message names the list size as the upper bound.
    EXPECT_EQ(ScrutinyPages(13).outOfRangeMessage(),
              "ERROR: EL NUMERO DE APUESTA DEBE ESTAR ENTRE 1 y 13");
}

}  // namespace
}  // namespace galopex
