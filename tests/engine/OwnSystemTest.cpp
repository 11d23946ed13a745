#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "OwnSystemShapeError.h"
#include "RecordingNotifier.h"
#include "core/AppState.h"
#include "core/ForecastGrid.h"
#include "core/Progress.h"
#include "files/bets/BetLines.h"
#include "ownsystems/LoadedSystem.h"
#include "ownsystems/PositionMap.h"
#include "ownsystems/SystemGeneration.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

const std::string kFixtures = GALOPEX_FIXTURES_DIR;
using test::kShapeError;

// Shape 3-2-2-1-1-2: position 1 plays 02, 05, 09; position 2 03, 07; position 3 01, 04;
// position 4 06; position 5 08; position 6 10, 12.
const std::string kSystem = "020301060810\r\n050704060812\r\n090301060810\r\n020704060812\r\n";

ForecastGrid gridMarking(const std::vector<std::vector<int>>& horses) {
    ForecastGrid grid;
    for (int p = 1; p <= kPositions; ++p)
        for (int h : horses[p - 1]) {
            grid.mark(p, h);
            grid.setCount(p, grid.count(p) + 1);
        }
    return grid;
}

// Shape 2-3-1-2-2-1.
const ForecastGrid kGrid = gridMarking({{11, 13}, {4, 8, 15}, {20}, {1, 2}, {16, 17}, {5}});

std::vector<std::string> lines(const BetList& list, int32_t count) {
    std::vector<std::string> out;
    for (int32_t k = 1; k <= count; ++k) out.push_back(betLine(list.row(k)));
    return out;
}

class OwnSystem : public ::testing::Test {
  protected:
    bool load(const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
        return loadOwnSystem(state, system, path, progress, notifier);
    }

    AppState state;
    LoadedSystem system;
    Progress progress;
    test::RecordingNotifier notifier;
    test::TempFolder folder{"own_system"};
    std::string path = (folder / "sistema.txt").string();
};

TEST_F(OwnSystem, LoadingShowsTheShapeAndLeavesTheFinalListAlone) {
    const uint8_t previous[] = {1, 2, 3, 4, 5, 6};
    state.finalBets.allocate(1);
    state.finalBets.setRow(1, previous);

    ASSERT_TRUE(load(kSystem));
    EXPECT_EQ(system.count, 4);
    EXPECT_EQ(progress.imported(), 4);
    EXPECT_EQ(shapeText(system.shape), "3-2-2-1-1-2");
    EXPECT_EQ(sortedShapeText(system.shape), "(3-2-2-2-1-1)");
    EXPECT_EQ(
        lines(state.importedBets, 4),
        (std::vector<std::string>{"020301060810", "050704060812", "090301060810", "020704060812"}));
    EXPECT_EQ(lines(state.finalBets, 1), std::vector<std::string>{"010203040506"});
    EXPECT_TRUE(notifier.warnings.empty());
}

TEST_F(OwnSystem, LoadingWarnsAsTheImportDoesButWithoutTheFormatLine) {
    struct Case {
        const char* name;
        std::string file;
        const char* shape;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"values outside 01..20 count as horse 1",
         "000301060810\r\n210301060810\r\n",
         "1-1-1-1-1-1",
         {"AVISO : Se han detectado valores distintos de (01,02,...,20) al importar algunas "
          "apuestas, \r\ndichos caracteres han sido sustituidos por el 01."}},
        {"no bets", "0102\r\n", "0-0-0-0-0-0", {"AVISO : Se han importado 0 apuestas."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.warnings.clear();
        ASSERT_TRUE(load(c.file));
        EXPECT_TRUE(system.loaded);
        EXPECT_EQ(shapeText(system.shape), c.shape);
        EXPECT_EQ(notifier.warnings, c.warnings);
    }
}

TEST_F(OwnSystem, AFailedLoadLeavesNothingLoaded) {
    ASSERT_TRUE(load(kSystem));
    EXPECT_FALSE(load("0203a1060810\r\n"));
    ASSERT_EQ(notifier.errors.size(), 1u);
    EXPECT_EQ(notifier.errors[0].rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0),
              0u);
    EXPECT_FALSE(system.loaded);
    EXPECT_EQ(system.count, 0);
    EXPECT_TRUE(state.importedBets.empty());
}

TEST_F(OwnSystem, TheShapeFitsWhateverPositionCarriesWhichCount) {
    ASSERT_TRUE(load(kSystem));
    struct Case {
        const char* name;
        ForecastGrid grid;
        bool fits;
    };
    const Case cases[] = {
        {"counts moved around", kGrid, true},
        {"one count differs", gridMarking({{11, 13}, {4, 8, 15}, {20}, {1}, {16, 17}, {5}}), false},
        {"a position left empty",
         gridMarking({{11, 13}, {4, 8, 15}, {20, 3}, {1, 2}, {16, 17}, {}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.errors.clear();
        EXPECT_EQ(checkSystemShape(system, c.grid, notifier), c.fits);
        EXPECT_EQ(notifier.errors,
                  c.fits ? std::vector<std::string>{} : std::vector<std::string>{kShapeError});
    }
}

TEST_F(OwnSystem, GenerationTranslatesTheKthHorseOntoTheKthMarkedHorse) {
    ASSERT_TRUE(load(kSystem));
    ASSERT_TRUE(produceOwnSystem(state, system, kGrid, notifier));
    // The second bet, 05 07 04 06 08 12, has horse 05 of 02, 05, 09 at position 1; position 1
    // goes to grid position 2, whose marked horses are 04, 08, 15: it gets 08 there.
    EXPECT_EQ(state.finalCount, 4);
    EXPECT_EQ(
        lines(state.finalBets, 4),
        (std::vector<std::string>{"110420011605", "130820021705", "111520011605", "130420021705"}));
    EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(OwnSystem, NothingIsGeneratedFromAnEmptyOrMismatchedSystem) {
    const uint8_t previous[] = {1, 2, 3, 4, 5, 6};
    state.finalBets.allocate(1);
    state.finalBets.setRow(1, previous);
    struct Case {
        const char* name;
        std::string file;
        std::string error;
    };
    const Case cases[] = {
        {"no bets", "", "ERROR: Hay 0 apuestas importadas"},
        {"another shape", "020301060810\r\n", kShapeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.errors.clear();
        ASSERT_TRUE(load(c.file));
        EXPECT_FALSE(produceOwnSystem(state, system, kGrid, notifier));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{c.error});
        EXPECT_EQ(lines(state.finalBets, 1), std::vector<std::string>{"010203040506"});
    }
}

}  // namespace
}  // namespace galopex
