/*
 * Checks the two ways ProgressPrinter draws progress. Off a terminal it writes a full line only
 * when the whole percentage grows or a new phase starts. On a terminal it redraws one bar in place
 * with a carriage return and an erase-to-end code, and closes it with a single newline.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/ProgressPrinter.h"

namespace galopex {
namespace {

TEST(ProgressPrinter, OffATerminalALineEachTimeTheWholePercentageGrows) {
    std::ostringstream out;
    {
        ProgressPrinter printer(out, false);
        // The second 0, the second 1 and the fall back to 0 print nothing, so only 0, 1, 2 and 100
        // reach the stream.
        for (int percent : {0, 0, 1, 1, 2, 0, 100}) printer.show("Condicionando", percent);
        printer.show("", 0);  // between phases
        printer.show("Reduciendo", 0);
    }
    EXPECT_EQ(out.str(),
              "Condicionando 0 %\nCondicionando 1 %\nCondicionando 2 %\nCondicionando 100 %\n"
              "Reduciendo 0 %\n");
}

TEST(ProgressPrinter, OnATerminalOneBarRedrawnInPlace) {
    std::ostringstream out;
    ProgressPrinter printer(out, true);
    printer.show("Calculando garantías", 0);
    printer.show("Calculando garantías", 50);
    EXPECT_EQ(out.str().find('\n'), std::string::npos);
    const std::string half =
        "\rCalculando garantías [" + std::string(15, '#') + std::string(15, '.') + "] 50 %\033[K";
    EXPECT_TRUE(out.str().ends_with(half)) << out.str();
    printer.end();
    EXPECT_TRUE(out.str().ends_with(half + "\n"));
    // A second end adds no second newline.
    printer.end();  // once only
    EXPECT_TRUE(out.str().ends_with("%\033[K\n"));
}

}  // namespace
}  // namespace galopex
