/*
 * Tests reading and writing the printer offset file, which holds the reverse top and left offsets
 * on two lines. Reading fills AppState's reverseTop and reverseLeft, and falls back to 1000 for
 * any value it cannot take. Writing puts each value back with a sign space and a trailing space
 * under CRLF line ends. A fixture gives each test its own temporary folder and a fresh AppState.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CliRun.h"
#include "core/AppState.h"
#include "printing/PrinterConfiguration.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

class PrinterConfiguration : public ::testing::Test {
  protected:
    test::TempFolder dir{"printer"};
    std::string path = (dir / "config_imp.txt").string();
    AppState state;
};

TEST_F(PrinterConfiguration, ReadsWhatTheFileHoldsUpToTheFirstBadLine) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        int top, left;
    };
    // Fewer than two lines leave both values at 1000, even when the first is valid. Otherwise a
    // bad first line leaves both at 1000 and a bad second line keeps only the first. Lines after
    // the second are ignored, and "250\r300" is read whole.
    const Case cases[] = {
        {"no file", std::nullopt, 1000, 1000},
        {"as written", " -150 \r\n 300 \r\n", -150, 300},
        {"blanks around", "\t -150  \r\n  +300\t\r\n", -150, 300},
        {"lines after the second", "250\r\n300\r\nxyz\r\n7\r\n", 250, 300},
        {"LF line ends", "250\n300\n", 250, 300},
        {"CR line ends", "250\r300", 250, 300},
        {"empty file", "", 1000, 1000},
        {"one line", "250\r\n", 1000, 1000},
        {"one line without its end", "250", 1000, 1000},
        {"first line not a number", "abc\r\n300\r\n", 1000, 1000},
        {"second line not a number", "250\r\nabc\r\n", 250, 1000},
        {"second line empty", "250\r\n\r\n", 250, 1000},
        {"a fraction", "12.5\r\n300\r\n", 1000, 1000},
        {"beyond 32 bits", "250\r\n3000000000\r\n", 250, 1000},
        {"the lowest 32-bit value", "-2147483648\r\n0\r\n", -2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        if (c.file) std::ofstream(path, std::ios::binary) << *c.file;
        // Both fields are set to 5 first, so each case proves the read overwrites them, with the
        // default 1000 too.
        state.reverseTop = 5;
        state.reverseLeft = 5;
        readPrinterConfiguration(state, path);
        EXPECT_EQ(state.reverseTop, c.top);
        EXPECT_EQ(state.reverseLeft, c.left);
    }
}

// A directory at the path cannot be read as a file, and the defaults still apply.
TEST_F(PrinterConfiguration, AFolderInPlaceOfTheFileLeavesTheDefaults) {
    fs::create_directories(path);
    readPrinterConfiguration(state, path);
    EXPECT_EQ(state.reverseTop, 1000);
    EXPECT_EQ(state.reverseLeft, 1000);
}

// Zero and positive values are written as " 1000 " and " 0 ", negative ones as "-150 ", and each
// reads back unchanged.
TEST_F(PrinterConfiguration, WritesEachValueWithItsSignSpaceAndATrailingSpace) {
    readPrinterConfiguration(state, path);  // no file yet
    writePrinterConfiguration(state, path);
    EXPECT_EQ(fileBytes(path), " 1000 \r\n 1000 \r\n");

    state.reverseTop = -150;
    state.reverseLeft = 0;
    writePrinterConfiguration(state, path);
    EXPECT_EQ(fileBytes(path), "-150 \r\n 0 \r\n");
    AppState reread;
    readPrinterConfiguration(reread, path);
    EXPECT_EQ(reread.reverseTop, -150);
    EXPECT_EQ(reread.reverseLeft, 0);
}

// Writing into a missing folder neither creates that folder nor raises anything.
TEST_F(PrinterConfiguration, AFileThatCannotBeWrittenIsSilentlySkipped) {
    writePrinterConfiguration(state, (dir / "missing" / "config_imp.txt").string());
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(PrinterConfiguration, LivesInTheProgramFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // The path is XDG_DATA_HOME plus galopex/config_imp.txt; the variable is restored before the
    // check so a failure does not leak into later tests.
    std::string where = printerConfigurationPath();
    if (saved)
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(where, (dir / "galopex" / "config_imp.txt").string());
}

}  // namespace
}  // namespace galopex
