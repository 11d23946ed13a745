/*
 * Checks that the per-race win percentages in state.winEstimates.percent, indexed as
 * [race][horse], survive buildBaseText, saveBase and loadBase. The fixture helper save stores the
 * session through saveBase and returns the path. write puts arbitrary text on disk so the reader
 * can be fed hand-made input. Loading replaces any values already in the state rather than merging
 * them. A base without the values element clears them, and bad items are reported in loadErrors,
 * each line ending in CRLF.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SmallSession.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

class BaseWinEstimates : public ::testing::Test {
  protected:
    // A failed save is recorded with EXPECT, not ASSERT, so the path is still returned and the
    // test goes on.
    std::string save(const Session& from) {
        std::string error;
        const std::string path = (folder / "base.xml").string();
        EXPECT_TRUE(saveBase(from, path, error, test::kStamp)) << error;
        return path;
    }
    std::string write(const std::string& text) {
        const std::string path = (folder / "written.xml").string();
        // Binary mode keeps the text byte for byte, with no newline translation.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    test::TempFolder folder{"estimates"};
    AppState state;
    Session session{state};
};

TEST_F(BaseWinEstimates, ValuesSurviveASaveAndALoad) {
    test::fillSmallSession(session);
    WinEstimates& estimates = state.winEstimates;
    estimates.percent[1][3] = 40;
    // Race 1 must come out as '3-40,20-12.5': horses in ascending order, 40 without decimals, 12.5
    // kept as written.
    estimates.percent[1][20] = 12.5;
    estimates.percent[5][7] = 0.1;
    // An explicit zero next to 0.1 in race 5 checks that the reloaded table still compares equal
    // entry by entry.
    estimates.percent[5][8] = 0;
    const std::string path = save(session);
    EXPECT_NE(
        buildBaseText(session, "d", "t").find("<carrera numero='1' valores='3-40,20-12.5' />"),
        std::string::npos);

    AppState loadedState;
    Session loaded{loadedState};
    // The whole table is compared below, so this stray 99 must be gone after the load.
    loadedState.winEstimates.percent[2][2] = 99;  // what an earlier base left
    BaseLoadResult result = loadBase(loaded, path);
    EXPECT_EQ(result.loadErrors, "");
    EXPECT_EQ(loadedState.winEstimates, estimates);
    // Two twins show that the rest of the base is read as well as the new element.
    EXPECT_EQ(loadedState.conditions.twins.count, 2);  // the rest of the base as before
}

// A base saved without values has no element for them, and loading it, or an older base, leaves
// no values behind.
TEST_F(BaseWinEstimates, WithoutValuesTheBaseIsAsBefore) {
    test::fillSmallSession(session);
    EXPECT_EQ(buildBaseText(session, "d", "t").find("PROBABILIDADES"), std::string::npos);
    state.winEstimates.percent[3][3] = 10;
    loadBase(session, test::fixture("base_sample.xml"));
    EXPECT_FALSE(state.winEstimates.any());
}

// Bad items are skipped and reported; a race whose values pass 100 % is dropped whole.
TEST_F(BaseWinEstimates, BadValuesAreReportedAndLeftOut) {
    // In race 1 only '2-30' is kept; '4-150' is rejected and reported. In race 3 each value alone
    // is valid, but 60 + 50 = 110 passes 100, so the whole race is dropped.
    const std::string path = write(
        "<XML><BASE><PROBABILIDADES>"
        "<carrera numero='1' valores='2-30,x-5,4-150' />"
        "<carrera numero='3' valores='1-60,2-50' />"
        "</PROBABILIDADES></BASE></XML>");
    BaseLoadResult result = loadBase(session, path);
    EXPECT_EQ(state.winEstimates.percent[1][2], 30.0);
    EXPECT_FALSE(state.winEstimates.percent[1][4]);
    EXPECT_FALSE(state.winEstimates.percent[3][1]);
    EXPECT_FALSE(state.winEstimates.percent[3][2]);
    EXPECT_NE(result.loadErrors.find("PROBABILIDADES : probabilidad mal formada: '4-150'\r\n"),
              std::string::npos)
        << result.loadErrors;
    EXPECT_NE(result.loadErrors.find("PROBABILIDADES : ERROR: Las probabilidades de la carrera 3 "
                                     "suman más del 100 %. No se cargan.\r\n"),
              std::string::npos)
        << result.loadErrors;
}

}  // namespace
}  // namespace galopex
