/*
 * Checks correctReductionOptions. It turns the window's texts and list indices into
 * ReductionSettings and writes corrected texts back into the ReductionOptions it receives.
 */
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
    // The radius equals the list index: 0 for the direct type, then 1, 2 and 3.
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
    // Percentage is clamped to 0..100, and empty or non-numeric text gives 100. Columns are raised
    // to at least 1, and the sector count defaults to 50. With reductorIndex 0, for Vesta, the
    // sector text is left as typed while sectors still reads 50.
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

// The seconds of "Optimizar": a second up to a day, corrected and written back like the
// other boxes; the check box is passed on as it is.
TEST(ReductionOptions, ShorteningSecondsAreCorrectedIntoTheirRange) {
    // Seconds are kept within 1..86400. Empty text, text that is not a number, or a number beyond
    // 64 bits gives the default of 60.
    struct Case {
        const char* name;
        std::string text;
        double seconds;
        std::string written;
    } cases[] = {
        {"a value in range stays", "30", 30, "30"},
        {"an empty box gets the default", "", 60, "60"},
        {"no number gets the default", "x", 60, "60"},
        {"zero becomes one second", "0", 1, "1"},
        {"more than a day becomes a day", "100000", 86400, "86400"},
        {"beyond 64 bits gets the default", "99999999999999999999", 60, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReductionOptions o;
        o.optimize = true;
        o.optimizeSecondsText = c.text;
        const ReductionSettings s = correctReductionOptions(o);
        EXPECT_TRUE(s.optimize);
        EXPECT_EQ(s.optimizeSeconds, c.seconds);
        EXPECT_EQ(o.optimizeSecondsText, c.written);
    }
    // A default ReductionOptions has optimize switched off, and that passes through to the
    // settings.
    ReductionOptions off;
    EXPECT_FALSE(correctReductionOptions(off).optimize);
}

}  // namespace
}  // namespace galopex
