#include <gtest/gtest.h>

#include "guarantees/Pad.h"

namespace galopex {
namespace {

TEST(Pad, FillsToTheWidthOnTheSideAskedAndBlanksWhatDoesNotFit) {
    struct Case {
        const char* name;
        const char* text;
        size_t width;
        char side;
        const char* padded;
    } cases[] = {
        {"right side", "12", 10, 'D', "12        "},
        {"left side", "7", 3, 'I', "  7"},
        {"left side, small letter", "7", 3, 'i', "  7"},
        {"exact width, small letter", "ab", 2, 'd', "ab"},
        {"empty text", "", 4, 'D', "    "},
        {"too long is blanked", "abcde", 4, 'I', "    "},
        {"counts characters, not bytes", "ñu", 3, 'D', "ñu "},
        {"unknown side", "7", 3, 'X', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pad(c.text, c.width, c.side), c.padded) << c.text;
    }
}

}  // namespace
}  // namespace galopex
