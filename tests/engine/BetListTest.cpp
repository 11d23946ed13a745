/*
 * Checks how BetList copies share rows: a copy shares storage until either side writes a row,
 * allocates or releases, after which the other keeps its own values and capacity. Trim followed by
 * resize is checked to give back zeroed rows, not the trimmed ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "core/BetList.h"

namespace galopex {
namespace {

// Fills only row 1; row 2 stays as allocate left it.
BetList listOf(std::initializer_list<uint8_t> firstCells) {
    BetList list;
    list.allocate(2);
    int p = 1;
    for (uint8_t cell : firstCells) list.at(1, p++) = cell;
    return list;
}

TEST(BetList, CopySharesRowsUntilEitherIsWritten) {
    struct Case {
        const char* name;
        bool writeCopy;  // else the original
    } cases[] = {{"copy written", true}, {"original written", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BetList original = listOf({1, 2, 3, 4, 5, 6});
        BetList copy = original;
        EXPECT_TRUE(copy.sharesRowsWith(original));
        BetList& written = c.writeCopy ? copy : original;
        const BetList& other = c.writeCopy ? original : copy;
        written.row(1)[0] = 9;
        EXPECT_FALSE(copy.sharesRowsWith(original));
        EXPECT_EQ(written.at(1, 1), 9);
        EXPECT_EQ(other.at(1, 1), 1);
        EXPECT_EQ(other.at(1, 6), 6);
        EXPECT_EQ(written.at(1, 6), 6);
        EXPECT_EQ(written.capacity(), 2);
    }
}

TEST(BetList, AllocatingOrReleasingOneLeavesTheOther) {
    BetList original = listOf({7, 7, 7, 7, 7, 7});
    BetList copy = original;
    original.allocate(5);
    // Allocating a shared list gives it zeroed rows of its own, so the copy keeps 7.
    EXPECT_EQ(original.at(1, 1), 0);
    EXPECT_EQ(copy.at(1, 1), 7);
    BetList kept = copy;
    copy.release();
    EXPECT_TRUE(copy.empty());
    // A released list reports a capacity of -1.
    EXPECT_EQ(copy.capacity(), -1);
    EXPECT_EQ(kept.at(1, 1), 7);
    EXPECT_EQ(kept.capacity(), 2);
}

TEST(BetList, TrimmedRowsComeBackAsZeroRows) {
    BetList list;
    list.allocate(4);
    for (int64_t r = 1; r <= 4; ++r) list.at(r, 1) = static_cast<uint8_t>(r);
    const BetList before = list;
    list.trim(2);
    EXPECT_EQ(list.capacity(), 2);
    EXPECT_EQ(before.capacity(), 4);
    EXPECT_EQ(before.at(4, 1), 4);
    // Trimming to more rows than it holds leaves the capacity at 2.
    list.trim(9);
    EXPECT_EQ(list.capacity(), 2);
    list.resize(4);
    EXPECT_EQ(list.at(2, 1), 2);
    // before still holds 3 and 4 in these rows, so the zeros show resize brings fresh rows, not
    // the trimmed ones.
    EXPECT_EQ(list.at(3, 1), 0);
    EXPECT_EQ(list.at(4, 1), 0);
}

TEST(BetList, EmptyListsShareNothing) {
    BetList a, b;
    // Two default lists count as not sharing, even after assignment.
    EXPECT_FALSE(a.sharesRowsWith(b));
    a = b;
    EXPECT_FALSE(a.sharesRowsWith(b));
}

}  // namespace
}  // namespace galopex
