#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "core/AppState.h"
#include "files/BetLines.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

BetList listOf(const std::vector<std::array<uint8_t, kPositions>>& bets) {
    BetList list;
    list.allocate(static_cast<int64_t>(bets.size()));
    for (size_t k = 0; k < bets.size(); ++k)
        list.setRow(static_cast<int64_t>(k + 1), bets[k].data());
    return list;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BetLines, LineHasTwoDigitsPerHorse) {
    const uint8_t first[] = {1, 2, 3, 4, 5, 6};
    const uint8_t last[] = {20, 19, 10, 9, 11, 1};
    EXPECT_EQ(betLine(first), "010203040506");
    EXPECT_EQ(betLine(last), "201910091101");
}

TEST(BetLines, TextEndsEveryLineWithCrLf) {
    BetList list = listOf({{1, 2, 3, 4, 5, 6}, {20, 19, 18, 17, 16, 15}, {7, 7, 7, 7, 7, 7}});
    EXPECT_EQ(betLinesText(list, 2), "010203040506\r\n201918171615\r\n");
    EXPECT_EQ(betLinesText(list, 3).size(), 3u * 14);
    EXPECT_EQ(betLinesText(list, 0), "");
    EXPECT_EQ(betLinesText(list, 5), betLinesText(list, 3));  // never beyond the list
}

class BetLinesSave : public ::testing::Test {
  protected:
    void SetUp() override {
        state.finalBets =
            listOf({{1, 2, 3, 4, 5, 6}, {20, 19, 18, 17, 16, 15}, {7, 7, 7, 7, 7, 7}});
        state.totalDev = 64;
    }
    void TearDown() override { fs::remove(path); }

    AppState state;
    test::RecordingNotifier notifier;
    fs::path path =
        fs::temp_directory_path() /
        ("galopex-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(BetLinesSave, WritesTheShownBets) {
    ASSERT_TRUE(saveBetLines(state, 2, path.string(), notifier));
    EXPECT_EQ(contentOf(path), "010203040506\r\n201918171615\r\n");
    EXPECT_TRUE(notifier.errors.empty());
}

TEST_F(BetLinesSave, RefusesWhenThereIsNothingToSave) {
    struct Case {
        int32_t totalDev;
        int32_t shown;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{{0, 3, "ERROR: Apuestas TOTALES igual a 0."},
                                           {0, 0, "ERROR: Apuestas TOTALES igual a 0."},
                                           {64, 0, "ERROR: No hay apuestas generadas"}}) {
        SCOPED_TRACE(c.error);
        notifier.errors.clear();
        state.totalDev = c.totalDev;
        EXPECT_FALSE(saveBetLines(state, c.shown, path.string(), notifier));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{c.error});
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(BetLinesSave, AnEmptyListLeavesTheFileAsItWas) {
    { std::ofstream(path) << "010101010101\r\n"; }
    for (int32_t count : {0, -1}) {
        notifier.errors.clear();
        EXPECT_FALSE(writeBetLines(state.finalBets, count, path.string(), notifier));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{"ERROR: No hay apuestas generadas"});
    }
    EXPECT_FALSE(writeBetLines(BetList{}, 3, path.string(), notifier));
    EXPECT_EQ(contentOf(path), "010101010101\r\n");
}

TEST_F(BetLinesSave, MissingFolderLeavesNoFile) {
    fs::path target = path.parent_path() / "galopex-no-such-folder" / "apuestas.txt";
    EXPECT_FALSE(saveBetLines(state, 3, target.string(), notifier));
    EXPECT_EQ(notifier.errors,
              std::vector<std::string>{"ERROR AL GUARDAR EL FICHERO, FICHERO NO "
                                       "GUARDADO (No existe el fichero o la carpeta)"});
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

}  // namespace
}  // namespace galopex
