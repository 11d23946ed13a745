/*
 * Tests the text side of the ratings editor. A block of RatingsFilter is turned into editable box
 * texts and stored back, and interval boxes are checked for problems. Box numbers are parsed as
 * 16-bit integers, and FiltersHub keeps a copy of the filter switches of a ConditionSet. That copy
 * is only written back by store.
 */
#include <gtest/gtest.h>

#include <string>

#include "conditions/FiltersHub.h"
#include "conditions/RatingsBlockTexts.h"

namespace galopex {
namespace {

const std::string kNullBound = "ERROR: No se permiten valores nulos en los intervalos";
const std::string kMinAboveMax =
    "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima";

// Starts from the block-1 texts of an empty filter and overwrites the interval boxes from index 1
// in the order given. Boxes past the list keep the empty filter's texts.
RatingsBlockTexts intervals(std::initializer_list<std::pair<const char*, const char*>> bounds) {
    RatingsBlockTexts texts = ratingsBlockTexts(RatingsFilter{}, 1);
    int i = 1;
    for (auto [min, max] : bounds) {
        texts.min[i] = min;
        texts.max[i] = max;
        ++i;
    }
    return texts;
}

TEST(RatingsIntervals, EmptyBoundsAndAMinimumAboveTheMaximumAreRefused) {
    struct Case {
        const char* name;
        RatingsBlockTexts texts;
        std::string problem;
    };
    // "9" against "10" passes only because the bounds are compared as numbers; as text "9" sorts
    // after "10". Text that is not a whole number, such as "1a" or only spaces, is reported like
    // an empty bound. When several intervals fail, the earliest one's message is returned.
    const Case cases[] = {
        {"all unused", intervals({}), ""},
        {"equal bounds", intervals({{"12", "12"}}), ""},
        {"spaces around", intervals({{" 10 ", "20 "}}), ""},
        {"empty minimum", intervals({{"", "20"}}), kNullBound},
        {"only spaces", intervals({{"0", "0"}, {"  ", "5"}}), kNullBound},
        {"minimum above maximum", intervals({{"30", "20"}}), kMinAboveMax},
        {"compared as numbers", intervals({{"9", "10"}}), ""},
        {"first failing interval wins", intervals({{"0", "0"}, {"30", "20"}, {"", ""}}),
         kMinAboveMax},
        {"pasted letters", intervals({{"1a", "5"}}), kNullBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(intervalProblem(c.texts), c.problem);
    }
}

// The filter indexes value[race][block][horse], raceActive[block][race] and
// min/max[block][interval]. The texts of one block drop the block index, so texts.values is
// [race][horse].
TEST(RatingsBlock, TextsGoBothWaysThroughValueRaceBlockHorse) {
    RatingsFilter ratings;
    ratings.value[2][4][17] = 35;  // race 2, block 4, horse 17
    ratings.raceActive[4][3] = 0;
    ratings.min[4][2] = 100;
    ratings.max[4][2] = 250;
    RatingsBlockTexts texts = ratingsBlockTexts(ratings, 4);
    EXPECT_EQ(texts.values[2][17], "35");
    // Race 3 is switched off but still shows its stored value, 0.
    EXPECT_EQ(texts.values[3][17], "0");
    EXPECT_FALSE(texts.raceActive[3]);
    EXPECT_TRUE(texts.raceActive[2]);
    EXPECT_EQ(texts.min[2], "100");
    EXPECT_EQ(texts.max[2], "250");

    texts.values[5][1] = "99";
    texts.values[2][17] = "";  // an empty box counts as 0
    texts.raceActive[1] = false;
    texts.max[4] = "7";
    // Only block 4 is written back. Setting its max[4] alone is enough for interval 4 to count as
    // in use.
    storeRatingsBlock(ratings, 4, texts);
    EXPECT_EQ(ratings.value[5][4][1], 99);
    EXPECT_EQ(ratings.value[2][4][17], 0);
    EXPECT_EQ(ratings.raceActive[4][1], 0);
    // Race 3 stays off because its false tick was read from the filter and stored back unchanged.
    EXPECT_EQ(ratings.raceActive[4][3], 0);
    EXPECT_EQ(ratings.max[4][4], 7);
    EXPECT_TRUE(ratings.intervalInUse(4, 4));
    // Other blocks are untouched.
    EXPECT_EQ(ratings.value[5][3][1], 0);
    EXPECT_EQ(ratings.raceActive[3][1], 1);
}

// Accepts a sign and spaces around the digits. Refuses empty text, spaces inside the number and
// anything outside int16_t, such as 40000 or 99999999.
TEST(RatingsBlock, BoxNumbersAreWholeNumbersOf16Bits) {
    EXPECT_EQ(boxNumber("0"), 0);
    EXPECT_EQ(boxNumber(" 999 "), 999);
    EXPECT_EQ(boxNumber(""), std::nullopt);
    EXPECT_EQ(boxNumber("-5"), -5);  // a base file may hold negative ratings
    EXPECT_EQ(boxNumber("32767"), 32767);
    EXPECT_EQ(boxNumber("40000"), std::nullopt);
    EXPECT_EQ(boxNumber("5 5"), std::nullopt);
    EXPECT_EQ(boxNumber("99999999"), std::nullopt);
}

// The hub's ticks are a copy of filterActive. setTicked changes only the copy; reload rereads the
// switches and drops unstored ticks, and store writes every tick back.
TEST(FiltersHub, TicksStartFromTheSwitchesAndAreStoredBack) {
    ConditionSet conditions;
    conditions.filterActive[kGroupsSwitch] = 1;
    FiltersHub hub(conditions);
    EXPECT_TRUE(hub.ticked(kGroupsSwitch));
    EXPECT_FALSE(hub.ticked(kTwinsSwitch));
    hub.setTicked(kGroupsSwitch, false);
    hub.setTicked(kRatingsSwitch, true);
    // The twins editor writes its switch itself: a reload loses what was not stored.
    conditions.filterActive[kTwinsSwitch] = 1;
    // The unstored changes to groups and ratings are lost here, and the twins switch set directly
    // on conditions is picked up.
    hub.reload(conditions);
    EXPECT_TRUE(hub.ticked(kGroupsSwitch));
    EXPECT_TRUE(hub.ticked(kTwinsSwitch));
    EXPECT_FALSE(hub.ticked(kRatingsSwitch));
    hub.setTicked(kTwinsSwitch, false);
    hub.store(conditions);
    EXPECT_EQ(conditions.filterActive[kGroupsSwitch], 1);
    EXPECT_EQ(conditions.filterActive[kTwinsSwitch], 0);
    EXPECT_EQ(conditions.filterActive[kRatingsSwitch], 0);
}

}  // namespace
}  // namespace galopex
