#include <gtest/gtest.h>

#include <string>

#include "conditions/GroupBoxTexts.h"
#include "conditions/GroupRules.h"
#include "conditions/NumberChoice.h"

namespace galopex {
namespace {

const std::string kHorsesNoHits =
    "ERROR GRUPO 7: Hay caballos seleccionados en alguna carrera y no hay aciertos marcados en "
    "el grupo";
const std::string kHitsNoHorses =
    "ERROR GRUPO 7: Hay aciertos marcados en el grupo y no hay caballos seleccionados en ninguna "
    "carrera";

TEST(GroupBoxTexts, AscendingNumbersWithoutSpacesOrLeadingZeros) {
    GroupsFilter groups;
    for (int h : {12, 3, 7}) groups.horse[2][3][h] = 1;
    groups.allowedHits[2][0] = groups.allowedHits[2][5] = groups.allowedHits[2][2] = 1;
    EXPECT_EQ(groupHorsesText(groups, 2, 3), "3,7,12");
    EXPECT_EQ(groupHorsesText(groups, 2, 1), "");
    EXPECT_EQ(groupHorsesText(groups, 1, 3), "");
    EXPECT_EQ(groupHitsText(groups, 2), "0,2,5");
    EXPECT_EQ(groupHitsText(groups, 3), "");
}

TEST(GroupRules, HighestCountIsTheRacesWithHorsesPlusOneForPairs) {
    struct Case {
        const char* name;
        std::vector<int> races;
        bool pairs;
        int highest;
    };
    const Case cases[] = {
        {"empty group", {}, false, 0},
        {"races 1 and 3", {1, 3}, false, 2},
        {"pairs only", {}, true, 1},
        {"four races and a pair", {1, 2, 3, 4}, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupsFilter groups;
        for (int r : c.races) groups.horse[9][r][r + 4] = 1;
        if (c.pairs) {
            groups.twinFirst[9][1] = 1;
            groups.twinSecond[9][1] = 2;
        }
        EXPECT_EQ(highestHitCount(groups, 9), c.highest);
    }
}

TEST(GroupRules, AGroupNeedsBothHorsesAndHitsOrNeither) {
    struct Case {
        const char* name;
        bool horse, pair, hits;
        std::string problem;
    };
    const Case cases[] = {
        {"empty", false, false, false, ""},
        {"horses and hits", true, false, true, ""},
        {"pairs and hits", false, true, true, ""},
        {"horses without hits", true, false, false, kHorsesNoHits},
        {"pairs without hits", false, true, false, kHorsesNoHits},
        {"hits without horses", false, false, true, kHitsNoHorses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupsFilter groups;
        groups.horse[7][4][20] = c.horse;
        groups.twinFirst[7][1] = c.pair ? 3 : 0;
        groups.twinSecond[7][1] = c.pair ? 4 : 0;
        groups.allowedHits[7][0] = c.hits;
        EXPECT_EQ(groupProblem(groups, 7), c.problem);
    }
}

TEST(GroupRules, RaceChoiceStartsFromTheRaceAndTakesTheSelectionBack) {
    GroupsFilter groups;
    groups.horse[3][2][5] = 1;
    ChooserSelection selection{};
    selection.fill(1);
    const ChooserRequest request = raceChoice(groups, 3, 2, selection);
    EXPECT_EQ(request.title, "Nº CABALLOS DE LA CARRERA 2");
    EXPECT_EQ(request.caption, "CABALLOS");
    EXPECT_EQ(request.lo, 1);
    EXPECT_EQ(request.hi, 20);
    for (int h = 1; h <= 20; ++h) EXPECT_EQ(selection[h], h == 5 ? 1 : 0) << h;
    selection[5] = 0;
    selection[6] = selection[20] = 1;
    takeRaceChoice(groups, 3, 2, selection);
    EXPECT_EQ(groupHorsesText(groups, 3, 2), "6,20");
    clearGroupRace(groups, 3, 2);
    EXPECT_EQ(groupHorsesText(groups, 3, 2), "");
}

TEST(GroupRules, HitsChoiceOffersUpToTheHighestCountAndClearsAbove) {
    GroupsFilter groups;
    groups.horse[1][1][1] = groups.horse[1][3][1] = 1;
    groups.allowedHits[1][1] = groups.allowedHits[1][4] = 1;  // 4 stored when more races had horses
    ChooserSelection selection{};
    const ChooserRequest request = hitsChoice(groups, 1, selection);
    EXPECT_EQ(request.title, "CARRERAS ACERTADAS EN EL GRUPO 1");
    EXPECT_EQ(request.caption, "ACIERTOS");
    EXPECT_EQ(request.lo, 0);
    EXPECT_EQ(request.hi, 2);
    EXPECT_EQ(selection[1], 1);
    EXPECT_EQ(selection[4], 0);
    selection[0] = 1;
    takeHitsChoice(groups, 1, selection);
    EXPECT_EQ(groupHitsText(groups, 1), "0,1");
}

TEST(NumberChoice, OnlyTheRangeCanBePickedAndTheRestIsLeftAlone) {
    ChooserSelection selection{};
    selection[0] = selection[25] = 1;
    NumberChoice choice(selection, 1, 20);
    EXPECT_FALSE(choice.active(0));
    EXPECT_TRUE(choice.active(1));
    EXPECT_TRUE(choice.active(20));
    EXPECT_FALSE(choice.active(21));
    EXPECT_FALSE(choice.toggle(0));
    EXPECT_FALSE(choice.toggle(31));
    EXPECT_TRUE(choice.toggle(4));
    EXPECT_TRUE(choice.selected(4));
    EXPECT_TRUE(choice.toggle(4));
    EXPECT_FALSE(choice.selected(4));
    choice.selectAll();
    for (int n = 1; n <= 20; ++n) EXPECT_TRUE(choice.selected(n)) << n;
    EXPECT_TRUE(choice.selected(0));
    EXPECT_TRUE(choice.selected(25));
    EXPECT_FALSE(choice.selected(21));
    choice.selectNone();
    for (int n = 1; n <= 20; ++n) EXPECT_FALSE(choice.selected(n)) << n;
    EXPECT_TRUE(choice.selected(0));
    EXPECT_TRUE(choice.selected(25));
}

TEST(NumberChoice, AnEmptyGroupOffersOnlyZero) {
    ChooserSelection selection{};
    NumberChoice choice(selection, 0, 0);
    choice.selectAll();
    EXPECT_EQ(selection[0], 1);
    EXPECT_EQ(selection[1], 0);
}

}  // namespace
}  // namespace galopex
