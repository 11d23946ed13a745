#include <gtest/gtest.h>

#include <string>

#include "core/ReductionOptions.h"

namespace galopex {
namespace {

// The reduction type list as the window fills it, and the radius each entry runs with.
TEST(ReductionOptions, EachReductionTypeRunsWithItsRadius) {
    struct Case {
        const char* name;
        int typeIndex;
        int radius;
    } cases[] = {
        {"Al directo", 0, 0},
        {"Al 4 (n-1)", 1, 1},
        {"Al 3 (n-2)", 2, 2},
        {"Al 2 (n-3)", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(reductionTypeCaption(c.typeIndex)), c.name);
        ReductionOptions o;
        o.typeIndex = c.typeIndex;
        EXPECT_EQ(correctReductionOptions(o).radius, c.radius);
    }
}

TEST(ReductionOptions, CorrectionsAreWrittenBack) {
    struct Case {
        const char* name;
        std::string percentage, columns, sector;
        int reductor;
        int32_t p, c, s;
        std::string pOut, cOut, sOut;
    } cases[] = {
        {"empty boxes get their defaults", "", "", "", 1, 100, 1, 50, "100", "1", "50"},
        {"values beyond the bounds are clamped", "250", "0", "7", 1, 100, 1, 7, "100", "1", "7"},
        {"zero percent stays, columns at least one", "0", "-4", "0", 1, 0, 1, 0, "0", "1", "0"},
        {"Vesta leaves its hidden sector box alone", "abc", "12", "", 0, 100, 12, 50, "100", "12",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReductionOptions o;
        o.percentageText = c.percentage;
        o.columnsText = c.columns;
        o.sectorText = c.sector;
        o.reductorIndex = c.reductor;
        ReductionSettings s = correctReductionOptions(o);
        EXPECT_EQ(s.percentage, c.p);
        EXPECT_EQ(s.columns, c.c);
        EXPECT_EQ(s.sectors, c.s);
        EXPECT_EQ(o.percentageText, c.pOut);
        EXPECT_EQ(o.columnsText, c.cOut);
        EXPECT_EQ(o.sectorText, c.sOut);
    }
}

}  // namespace
}  // namespace galopex
