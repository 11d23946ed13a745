/*
 * Tests the text form of a twin pair, the pairs a forecast allows, the TwinsChoice lists that move
 * pairs between possible and chosen, and the filter slots the pairs are stored in. Possible pairs
 * take a first horse marked at position 5 and a different second horse marked at position 6,
 * ordered by first horse and then by second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/TwinPairText.h"
#include "conditions/TwinSlots.h"
#include "conditions/TwinsChoice.h"
#include "core/ForecastGrid.h"

namespace galopex {
namespace {

using Texts = std::vector<std::string>;

// Marks `firsts` at position 5 and `seconds` at position 6, and nothing else.
ForecastGrid race5(std::initializer_list<int> firsts, std::initializer_list<int> seconds) {
    ForecastGrid grid;
    for (int h : firsts) grid.mark(5, h);
    for (int h : seconds) grid.mark(6, h);
    return grid;
}

TEST(TwinPairText, WritesTwoDigitsJoinedByADash) {
    EXPECT_EQ(twinPairText({3, 17}), "03 - 17");
    EXPECT_EQ(twinPairText({20, 1}), "20 - 01");
}

TEST(TwinPairText, ReadsBackByTheDashWithSpacesTrimmed) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<TwinPair> pair;
    };
    // Horses above 20 are refused, while 00 is accepted as a second horse; a sign, letters, text
    // after a number or an empty side refuse the whole text.
    const Case cases[] = {
        {"program's own text", "03 - 17", TwinPair{3, 17}},
        {"no spaces", "5-11", TwinPair{5, 11}},
        {"extra spaces", "  20 -  1 ", TwinPair{20, 1}},
        {"no dash", "0317", std::nullopt},
        {"empty side", "03 - ", std::nullopt},
        {"a pair's missing horse", "03 - 00", TwinPair{3, 0}},
        {"negative", "-1 - 05", std::nullopt},
        {"horse 21", "21 - 05", std::nullopt},
        {"letters", "ab - 05", std::nullopt},
        {"trailing junk", "03 - 05x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTwinPair(c.text), c.pair);
    }
}

TEST(PossibleTwins, DifferentHorsesOfTheRace5MarksInPairOrder) {
    // Horse 3 pairs with 5 and 9, and horse 5 with 3 and 9; 3-3 and 5-5 are left out because a
    // pair needs two different horses.
    EXPECT_EQ(possibleTwinPairs(race5({3, 5}, {3, 5, 9})),
              (std::vector<TwinPair>{{3, 5}, {3, 9}, {5, 3}, {5, 9}}));
    EXPECT_TRUE(possibleTwinPairs(race5({}, {1, 2})).empty());
    EXPECT_TRUE(possibleTwinPairs(race5({4}, {4})).empty());
}

TEST(PossibleTwins, ReadTheMarksNotTheCounts) {
    // With the colocado not reduced the colocado count shows 1 for several marked horses.
    ForecastGrid grid = race5({1}, {2, 3, 4});
    grid.setCount(6, 1);
    // Three pairs, 1 with each of 2, 3 and 4, although position 6's count says 1.
    EXPECT_EQ(possibleTwinPairs(grid).size(), 3u);
}

TEST(PossibleTwins, EveryHorseInBothPositionsGives380Pairs) {
    ForecastGrid grid;
    for (int h = 1; h <= 20; ++h) {
        grid.mark(5, h);
        grid.mark(6, h);
    }
    TwinsChoice choice;
    choice.open({}, grid);
    // 20 first horses times 19 different seconds gives 380 pairs.
    EXPECT_EQ(choice.possible().size(), 380u);
    EXPECT_EQ(choice.possible().front(), "01 - 02");
    EXPECT_EQ(choice.possible().back(), "20 - 19");
}

TEST(TwinsChoice, ChosenPairsLeaveThePossibleListAndAnUnofferedOneStaysChosen) {
    TwinsChoice choice;
    // 7-1 is not allowed by this grid but stays chosen; 5-3 is allowed, so it is dropped from the
    // possible list.
    choice.open({{5, 3}, {7, 1}}, race5({3, 5}, {3, 5, 9}));
    EXPECT_EQ(choice.chosen(), (Texts{"05 - 03", "07 - 01"}));
    EXPECT_EQ(choice.possible(), (Texts{"03 - 05", "03 - 09", "05 - 09"}));
}

// A pair a base brought with its second horse missing is shown and stored back as it was (it
// once vanished at the first visit: with the colocado not reduced it keeps every bet whose
// winner is its first horse).
TEST(TwinsChoice, StoredPairsShowWithoutAForecastAndAreStoredBack) {
    TwinsChoice choice;
    choice.open({{2, 4}, {3, 0}}, ForecastGrid{});
    // An empty grid offers nothing, yet both stored pairs stay chosen, the one with horse 00
    // included.
    EXPECT_TRUE(choice.possible().empty());
    EXPECT_EQ(choice.chosen(), (Texts{"02 - 04", "03 - 00"}));
    EXPECT_EQ(choice.chosenPairs(), (std::vector<TwinPair>{{2, 4}, {3, 0}}));
}

TEST(TwinsChoice, MovesGoToTheEndOfTheChosenListAndBackInOrder) {
    const ForecastGrid grid = race5({3, 5}, {3, 5, 9});
    TwinsChoice choice;
    choice.open({}, grid);
    // This indexes the possible list {03-05, 03-09, 05-03, 05-09}; removing 05-09 leaves 03-05 at
    // index 0 for the next call.
    EXPECT_TRUE(choice.choose(3));  // 05 - 09
    EXPECT_TRUE(choice.choose(0));  // 03 - 05
    EXPECT_EQ(choice.chosen(), (Texts{"05 - 09", "03 - 05"}));
    EXPECT_EQ(choice.possible(), (Texts{"03 - 09", "05 - 03"}));
    // Index 1 of the chosen list is 03-05, and it returns to the head of the possible list, its
    // place in pair order, not to the end.
    EXPECT_TRUE(choice.giveBack(1));
    EXPECT_EQ(choice.possible(), (Texts{"03 - 05", "03 - 09", "05 - 03"}));
    EXPECT_EQ(choice.chosenPairs(), (std::vector<TwinPair>{{5, 9}}));
    // Nothing highlighted: nothing moves.
    EXPECT_FALSE(choice.choose(-1));
    // Only one pair is chosen, so index 1 is out of range and nothing moves.
    EXPECT_FALSE(choice.giveBack(1));
    EXPECT_EQ(choice.chosen().size(), 1u);
    choice.clear(grid);
    EXPECT_TRUE(choice.chosen().empty());
    EXPECT_EQ(choice.possible().size(), 4u);
}

TEST(TwinSlots, GeneralPairsReplaceEverySlotAndSetTheCount) {
    TwinsFilter twins;
    twins.count = 3;
    for (int s = 1; s <= 3; ++s) {
        twins.first[s] = 9;
        twins.second[s] = 8;
    }
    // Writes the pairs from slot 1, sets count to how many there are and zeroes every slot after
    // them.
    storeGeneralTwinPairs(twins, {{1, 2}});
    EXPECT_EQ(twins.count, 1);
    EXPECT_EQ(generalTwinPairs(twins), (std::vector<TwinPair>{{1, 2}}));
    EXPECT_EQ(twins.first[2], 0);
    EXPECT_EQ(twins.second[3], 0);
    storeGeneralTwinPairs(twins, {});
    EXPECT_EQ(twins.count, 0);
    EXPECT_EQ(twins.first[1], 0);
}

TEST(TwinSlots, ADamagedCountReadsNoFurtherThanTheSlots) {
    TwinsFilter twins;
    twins.count = 999;
    // The count is clamped to the 380 slots, so every zeroed slot is read, and a negative count
    // reads none.
    EXPECT_EQ(generalTwinPairs(twins).size(), 380u);
    twins.count = -4;
    EXPECT_TRUE(generalTwinPairs(twins).empty());
}

TEST(TwinSlots, GroupPairsArePackedIntoTheirOwnGroup) {
    GroupsFilter groups;
    groups.twinFirst[4][2] = 6;  // after an empty slot: the conditioning never sees it
    groups.twinSecond[4][2] = 7;
    groups.twinFirst[5][1] = 1;
    groups.twinSecond[5][1] = 2;
    EXPECT_TRUE(groupTwinPairs(groups, 4).empty());
    EXPECT_FALSE(groupHasTwinPairs(groups, 4));
    // The pairs go into slots 1 and 2 of group 4, replacing the stray 6-7 in slot 2, and set that
    // group's count.
    storeGroupTwinPairs(groups, 4, {{6, 7}, {8, 9}});
    EXPECT_EQ(groups.twinCount(4), 2);
    EXPECT_EQ(groupTwinPairs(groups, 4), (std::vector<TwinPair>{{6, 7}, {8, 9}}));
    EXPECT_EQ(groupTwinPairs(groups, 5), (std::vector<TwinPair>{{1, 2}}));
    clearGroupTwinPairs(groups, 4);
    EXPECT_FALSE(groupHasTwinPairs(groups, 4));
    EXPECT_TRUE(groupHasTwinPairs(groups, 5));
}

}  // namespace
}  // namespace galopex
