/*
 * Tests the saving of the shown bets: saveBetLines writes the first `shown` rows of finalBets as
 * CRLF lines, and refuses with one notifier error and no file when the development total is 0,
 * nothing is shown or the folder is missing. writeBetLines is also checked to leave an existing
 * file as it was when given no bets. The fixture starts with three bets and a development total of
 * 64.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BetListFiles.h"
#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/AppState.h"
#include "files/bets/BetLines.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::listOf;

class BetLinesSave : public ::testing::Test {
  protected:
    void SetUp() override {
        state.finalBets =
            listOf({{1, 2, 3, 4, 5, 6}, {20, 19, 18, 17, 16, 15}, {7, 7, 7, 7, 7, 7}});
        state.totalDev = 64;
    }
    AppState state;
    test::RecordingNotifier notifier;
    test::TempFolder folder{"bet_lines"};
    fs::path path = folder / "apuestas.txt";
};

TEST_F(BetLinesSave, WritesTheShownBets) {
    ASSERT_TRUE(saveBetLines(state, 2, path.string(), notifier));
    // shown is 2, so the third bet of the list is left out.
    EXPECT_EQ(contentOf(path), "010203040506\r\n201918171615\r\n");
    EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(BetLinesSave, RefusesWhenThereIsNothingToSave) {
    struct Case {
        const char* name;
        int32_t totalDev;
        int32_t shown;
        std::string error;
    };
    // With a total of 0 the total's error wins even when nothing is shown, so each case gives
    // exactly one message.
    for (const Case& c : std::vector<Case>{
             {"no development, bets shown", 0, 3, "ERROR: Apuestas TOTALES igual a 0."},
             {"no development, nothing shown", 0, 0, "ERROR: Apuestas TOTALES igual a 0."},
             {"developed, nothing shown", 64, 0, "ERROR: No hay apuestas generadas"}}) {
        SCOPED_TRACE(c.name);
        notifier.errors.clear();
        state.totalDev = c.totalDev;
        EXPECT_FALSE(saveBetLines(state, c.shown, path.string(), notifier));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{c.error});
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(BetLinesSave, AnEmptyListLeavesTheFileAsItWas) {
    { std::ofstream(path) << "010101010101\r\n"; }
    // A negative count is refused the same way as 0.
    for (int32_t count : {0, -1}) {
        notifier.errors.clear();
        EXPECT_FALSE(writeBetLines(state.finalBets, count, path.string(), notifier));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{"ERROR: No hay apuestas generadas"});
    }
    EXPECT_FALSE(writeBetLines(BetList{}, 3, path.string(), notifier));
    // Neither refused call touched the old line.
    EXPECT_EQ(contentOf(path), "010101010101\r\n");
}

TEST_F(BetLinesSave, MissingFolderLeavesNoFile) {
    fs::path target = path.parent_path() / "galopex-no-such-folder" / "apuestas.txt";
    EXPECT_FALSE(saveBetLines(state, 3, target.string(), notifier));
    EXPECT_EQ(notifier.errors,
              std::vector<std::string>{"ERROR AL GUARDAR EL FICHERO, FICHERO NO "
                                       "GUARDADO (No existe el fichero o la carpeta)"});
    // The save does not create the missing folder.
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

}  // namespace
}  // namespace galopex
