/*
 * Checks that the UTF-8 byte order mark is skipped when it opens a bet file read by
 * importAsciiBets or an own system read by loadOwnSystem, and counts as an error anywhere else.
 * The fixture writes the given bytes to bets.txt in its own folder, replacing the file on each
 * call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "ownsystems/LoadedSystem.h"

namespace galopex {
namespace {

const std::string kMark = "\xEF\xBB\xBF";

// A bet file saved by Windows Notepad as UTF-8 starts with a byte order mark.
class ByteOrderMark : public ::testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        std::string path = (dir / "bets.txt").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    test::TempFolder dir{"bom"};
    AppState state;
    Session model{state};
    Progress progress;
    test::RecordingNotifier notifier;
};

TEST_F(ByteOrderMark, IsSkippedAtTheStartOfABetFile) {
    // Blocks of 1 and 2 bytes split the three-byte mark across reads; 4 << 20 bytes holds the
    // whole file at once.
    for (size_t blockBytes : {size_t{1}, size_t{2}, size_t{4} << 20}) {
        SCOPED_TRACE(blockBytes);
        AsciiImportSettings settings;
        settings.blockBytes = blockBytes;
        ASSERT_TRUE(importAsciiBets(model, write(kMark + "010203040506\r\n201918171615\r\n"),
                                    "bets.txt", progress, notifier, settings));
        // The count is 2 on every pass, so each import replaces the bets of the one before.
        EXPECT_EQ(state.importedCount, 2);
        EXPECT_EQ(betLine(state.finalBets.row(1)), "010203040506");
        EXPECT_TRUE(notifier.errors.empty());
        EXPECT_TRUE(notifier.warnings.empty());
    }
}

TEST_F(ByteOrderMark, IsSkippedAtTheStartOfAnOwnSystem) {
    LoadedSystem system;
    ASSERT_TRUE(loadOwnSystem(state, system, write(kMark + "010203040506\r\n020203040506\r\n"),
                              progress, notifier));
    EXPECT_EQ(system.count, 2);
    EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(ByteOrderMark, ElsewhereOrAloneItIsNoBet) {
    // A file holding only the mark still imports, with 0 bets and one warning rather than an
    // error.
    EXPECT_TRUE(importAsciiBets(model, write(kMark), "bets.txt", progress, notifier));
    EXPECT_EQ(state.importedCount, 0);
    EXPECT_EQ(notifier.warnings.size(), 1u);
    EXPECT_FALSE(importAsciiBets(model, write("010203040506\r\n" + kMark + "0203040506\r\n"),
                                 "bets.txt", progress, notifier));
    ASSERT_EQ(notifier.errors.size(), 1u);
    // The error shows the mark's bytes escaped as text.
    EXPECT_NE(notifier.errors[0].find("\\xEF\\xBB"), std::string::npos) << notifier.errors[0];
}

}  // namespace
}  // namespace galopex
