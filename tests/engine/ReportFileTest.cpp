/*
 * Checks that report text is converted from UTF-8 to Windows-1252 byte by byte, with '?' for
 * characters that code page lacks. It also checks that writeReport writes the given bytes
 * unchanged, and that it returns false with a message when the file cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "files/reports/ReportFile.h"

namespace galopex {
namespace {

TEST(ReportFile, WritesWindows1252AndReplacesUnknownCharacters) {
    EXPECT_EQ(toWindows1252("NºCiclos ¿ Año €\r\n"),
              "N\xBA"
              "Ciclos \xBF"
              " A\xF1o \x80\r\n");
    EXPECT_EQ(toWindows1252("a\xE2\x86\x92"
                            "b"),
              "a?b");  // an arrow has no 1252 form

    const test::TempFolder folder("report_file");
    const std::filesystem::path path = folder / "report.txt";
    std::string error;
    ASSERT_TRUE(writeReport(path.string(), "Ganadores: 5\r\n\r\n", error)) << error;
    EXPECT_EQ(test::fileBytes(path), "Ganadores: 5\r\n\r\n");
    // A path inside a folder that does not exist fails and fills error.
    EXPECT_FALSE(writeReport("/nonexistent-folder/x.txt", "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace galopex
