/*
 * Checks the text form of bets: each horse as two zero-padded digits, twelve digits to a line, and
 * betLinesText joining the first `count` rows with CRLF.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BetListFiles.h"
#include "RecordingNotifier.h"
#include "core/AppState.h"
#include "files/bets/BetLines.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::listOf;

TEST(BetLines, LineHasTwoDigitsPerHorse) {
    const uint8_t first[] = {1, 2, 3, 4, 5, 6};
    const uint8_t last[] = {20, 19, 10, 9, 11, 1};
    EXPECT_EQ(betLine(first), "010203040506");
    EXPECT_EQ(betLine(last), "201910091101");
}

TEST(BetLines, TextEndsEveryLineWithCrLf) {
    BetList list = listOf({{1, 2, 3, 4, 5, 6}, {20, 19, 18, 17, 16, 15}, {7, 7, 7, 7, 7, 7}});
    EXPECT_EQ(betLinesText(list, 2), "010203040506\r\n201918171615\r\n");
    // 12 digits plus CR and LF make 14 bytes per line, so 3 lines give 42.
    EXPECT_EQ(betLinesText(list, 3).size(), 3u * 14);
    EXPECT_EQ(betLinesText(list, 0), "");
    EXPECT_EQ(betLinesText(list, 5), betLinesText(list, 3));  // never beyond the list
}

}  // namespace
}  // namespace galopex
