#include <gtest/gtest.h>

#include "guarantees/PercentPattern.h"

namespace galopex {
namespace {

TEST(PercentPattern, ThreeIntegerDigitsAndThreeDecimalsHalvesAwayFromZero) {
    struct Case {
        const char* name;
        double value;
        char separator;
        const char* text;
    } cases[] = {
        {"leading zero", 12.5, '.', "012.500"},
        {"a hundred", 100.0, '.', "100.000"},
        {"zero", 0.0, '.', "000.000"},
        {"half away from zero", 0.0625, '.', "000.063"},
        {"comma separator", 200.0 / 3, ',', "066,667"},
        {"rounds up to a hundred", 99.9996, '.', "100.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(percentPattern(c.value, c.separator), c.text) << c.value;
    }
}

}  // namespace
}  // namespace galopex
