/*
 * Runs importAsciiBets on bytes written to a temporary file and checks the imported and final
 * lists, the grid marks and horse tables, the warnings and errors, the progress points and the
 * effect of a stop. The fixture holds one session that the cases of a test reuse, with the
 * recorded messages cleared between cases. The stop test builds a fresh session for each case, so
 * that what it sees comes from that one import alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

// Expected once per import, however many fields fall outside 1..20 and are replaced by 01.
const std::string kReplaced =
    "AVISO : Se han detectado valores distintos de (01,02,...,20) al importar algunas "
    "apuestas, \r\ndichos caracteres han sido sustituidos por el 01.";
// Expected when no line of the file gives a bet.
const std::string kNothing =
    "AVISO : Se han importado 0 apuestas.\r\nEl fichero ha de estar en formato: 010203040506";
// Only the start of the error text; each test adds the reason and the closing parenthesis.
const std::string kFailure = "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (";

// Keeps every count passed to setImported, so a test can compare the progress points in order.
class RecordingProgress : public Progress {
  public:
    void setImported(int32_t count) override { shown.push_back(count); }
    std::vector<int32_t> shown;
};

class AsciiBetImport : public ::testing::Test {
  protected:
    // Overwrites the same file on every call, so each case reads only the bytes it gives.
    bool import(const std::string& bytes, AsciiImportSettings settings = {}) {
        std::ofstream(path_, std::ios::binary) << bytes;
        return importAsciiBets(session, path_, "apuestas.txt", progress, notifier, settings);
    }
    void clearMessages() {
        notifier.errors.clear();
        notifier.warnings.clear();
    }
    // The final list as text lines.
    std::vector<std::string> finalLines() const {
        // Reads up to session.reductionShown rows, so a wrong shown count also changes the result.
        std::vector<std::string> lines;
        for (int64_t k = 1; k <= session.reductionShown; ++k)
            lines.push_back(betLine(state.finalBets.row(k)));
        return lines;
    }
    // Gives "position:horse" for each marked cell, ordered by position and then by horse.
    std::vector<std::string> markedCells() const {
        std::vector<std::string> cells;
        for (int p = 1; p <= kPositions; ++p)
            for (int h = 1; h <= kHorses; ++h)
                if (session.grid.isMarked(p, h))
                    cells.push_back(std::to_string(p) + ":" + std::to_string(h));
        return cells;
    }

    AppState state;
    Session session{state};
    RecordingProgress progress;
    test::RecordingNotifier notifier;

    // folder_ has to be declared before path_: members are built in declaration order, and path_
    // is made from folder_.
    test::TempFolder folder_{"ascii_import"};
    std::string path_ = (folder_ / "apuestas.txt").string();
};

struct LinesCase {
    const char* name;
    std::string file;
    std::vector<std::string> bets;
    std::vector<std::string> warnings;
};

TEST_F(AsciiBetImport, ReadsLinesAsBets) {
    // Each line gives six two-character fields, one per place. Lines shorter than twelve
    // characters are skipped, and anything after the twelfth character is ignored. Odd fields are
    // converted as numbers: " 5+50605 7\t8" splits into " 5", "+5", "06", "05", " 7", "\t8", which
    // gives 050506050708. "-1" is read as a number and then replaced by 01 with the warning.
    const std::vector<LinesCase> cases = {
        {"three bets and a short line",
         "010203040506\r\n070809101112\r\n131415161718\r\n0102\r\n",
         {"010203040506", "070809101112", "131415161718"},
         {}},
        {"out of range becomes 1, warned once",
         "012203040506\r\n000203040599\r\n",
         {"010103040506", "010203040501"},
         {kReplaced}},
        {"01 and 20 kept, 00 and 21 replaced at every position",
         "200120012001\r\n210203040506\r\n012103040506\r\n010200040506\r\n"
         "010203210506\r\n010203040006\r\n010203040521\r\n",
         {"200120012001", "010203040506", "010103040506", "010201040506", "010203010506",
          "010203040106", "010203040501"},
         {kReplaced}},
        {"trailing text", "010203040506 resto de la linea\r\n", {"010203040506"}, {}},
        {"same horse in both race 5 places", "010203040707\r\n", {"010203040707"}, {}},
        {"empty file", "", {}, {kNothing}},
        {"only short lines", "0102\r\n01020304050\r\n\r\n", {}, {kNothing}},
        {"ordinary conversion of odd fields", " 5+50605 7\t8\r\n", {"050506050708"}, {}},
        {"negative field replaced", "-10203040506\r\n", {"010203040506"}, {kReplaced}},
        {"LF only", "010203040506\n070809101112\n", {"010203040506", "070809101112"}, {}},
        {"CR only", "010203040506\r070809101112\r", {"010203040506", "070809101112"}, {}},
        {"last line without end",
         "010203040506\r\n070809101112",
         {"010203040506", "070809101112"},
         {}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearMessages();
        ASSERT_TRUE(import(c.file));
        EXPECT_EQ(finalLines(), c.bets);
        EXPECT_EQ(state.importedCount, static_cast<int32_t>(c.bets.size()));
        EXPECT_EQ(session.reductionShown, state.importedCount);
        // The final list must share its rows with the imported list, not hold a copy of them.
        EXPECT_TRUE(state.finalBets.sharesRowsWith(state.importedBets));
        EXPECT_EQ(notifier.warnings, c.warnings);
        EXPECT_TRUE(notifier.errors.empty());
    }
}

// A mix of every line end, with a field that is not a number on line 6, read through blocks of
// every small size so that each seam falls inside a line, a field and a CR LF.
TEST_F(AsciiBetImport, BlockSeamsChangeNothing) {
    // Lines: a bet, a short "0708" that is skipped, a bet with trailing text, an empty line
    // between CR and CR LF, a bet, and a last bet with no line end.
    const std::string good =
        "010203040506\r\n0708\n091011121314 resto\r\r\n151617181920\n020202020202";
    const std::string bad = "010203040506\r\n0708\n091011121314\r\r\n\n0102AB040506\r\n";
    // Block sizes 1 to 20 cover every seam position within a 14-byte CR LF line.
    for (size_t block = 1; block <= 20; ++block) {
        SCOPED_TRACE(block);
        clearMessages();
        ASSERT_TRUE(import(good, {.blockBytes = block}));
        EXPECT_EQ(finalLines(), (std::vector<std::string>{"010203040506", "091011121314",
                                                          "151617181920", "020202020202"}));
        // The failing import must name the same field and line, wherever a block seam falls.
        ASSERT_FALSE(import(bad, {.blockBytes = block}));
        EXPECT_EQ(notifier.errors,
                  std::vector<std::string>{kFailure + "valor no numérico \"AB\" en la línea 6)"});
    }
}

// Lines of 13 bytes hold more bets than the list sized for 14-byte lines.
TEST_F(AsciiBetImport, ShortLineEndsGrowTheList) {
    // 3000 lines of 13 bytes each. The last bet is different, so the test shows that the growth
    // kept the bets that came after the list's first size.
    for (const char* end : {"\n", "\r"}) {
        std::string file;
        for (int i = 0; i < 3000; ++i)
            file += std::string(i == 2999 ? "201918171615" : "010203040506") + end;
        ASSERT_TRUE(import(file));
        EXPECT_EQ(state.importedCount, 3000);
        EXPECT_GE(state.importedBets.capacity(), 3000);
        EXPECT_EQ(finalLines().back(), "201918171615");
    }
}

// With maxBets 3, the warning appears only once a fourth complete bet is met, and the list's
// capacity never goes past the limit.
TEST_F(AsciiBetImport, StopsAtTheLimit) {
    const std::string line = "010203040506\r\n";
    struct Case {
        const char* name;
        int lines;
        int32_t imported;
        std::vector<std::string> warnings;
    };
    // The limit is announced when a bet beyond it is met; a short last line is no bet.
    for (const Case& c :
         std::vector<Case>{{"below the limit", 2, 2, {}},
                           {"at the limit", 3, 3, {}},
                           {"one beyond", 4, 3, {"SOLO SE PUEDEN IMPORTAR 3 APUESTAS"}},
                           {"far beyond", 40, 3, {"SOLO SE PUEDEN IMPORTAR 3 APUESTAS"}}}) {
        SCOPED_TRACE(c.name);
        clearMessages();
        std::string file;
        for (int i = 0; i < c.lines; ++i) file += line;
        ASSERT_TRUE(import(file, {.maxBets = 3}));
        EXPECT_EQ(state.importedCount, c.imported);
        EXPECT_LE(state.importedBets.capacity(), 3);
        EXPECT_EQ(notifier.warnings, c.warnings);
    }
}

// Cell 1:20 is marked by hand and the cycles box holds 17 before the import. Afterwards only
// horses found in the file are marked, the per-position counts and totalDev are 0, and the cycles
// box reads "0". occurrences is indexed by horse and then by place: [7][6] is horse 7 in place 6
// of the second bet.
TEST_F(AsciiBetImport, MarksOccurringHorsesOnlyAndLeavesCounts) {
    session.clickCell(1, 20);
    session.cyclesText = "17";
    ASSERT_TRUE(import("010203040506\r\n010203040507\r\n"));
    EXPECT_EQ(markedCells(),
              (std::vector<std::string>{"1:1", "2:2", "3:3", "4:4", "5:5", "6:6", "6:7"}));
    for (int p = 1; p <= kPositions; ++p) EXPECT_EQ(session.grid.count(p), 0);
    EXPECT_EQ(state.totalDev, 0);
    EXPECT_EQ(state.horseTables.occurrences[1][1], 2);
    EXPECT_EQ(state.horseTables.occurrences[7][6], 1);
    EXPECT_EQ(session.asciiFileName, "apuestas.txt");
    EXPECT_EQ(session.cyclesText, "0");
}

// A point is shown at each thousand bets and once more for the final total, 2500.
TEST_F(AsciiBetImport, ShowsProgressEveryThousandBets) {
    std::string file;
    for (int i = 0; i < 2500; ++i) file += "010203040506\r\n";
    ASSERT_TRUE(import(file));
    EXPECT_EQ(progress.shown, (std::vector<int32_t>{1000, 2000, 2500}));
}

// A stop is a cancel: at the next thousand bets (or the next block) the read ends, nothing of
// the file is kept and nothing is said.
TEST_F(AsciiBetImport, StopKeepsNothingAndSaysNothing) {
    // Requests a stop as soon as the shown count reaches at; the import only sees it at its next
    // check.
    struct StopAt : RecordingProgress {
        int32_t at;
        explicit StopAt(int32_t at) : at(at) {}
        void setImported(int32_t count) override {
            RecordingProgress::setImported(count);
            if (count >= at) requestStop();
        }
    };
    std::string file;
    for (int i = 0; i < 2500; ++i) file += "010203040506\r\n";
    const std::string path = (folder_ / "stopped.txt").string();
    std::ofstream(path, std::ios::binary) << file;
    struct Case {
        const char* name;
        int32_t stopAt;
        size_t blockBytes;
        std::vector<int32_t> shown;
    } cases[] = {
        {"at the first thousand", 1000, size_t{4} << 20, {1000}},
        {"at the second thousand, small blocks", 2000, 100, {1000, 2000}},
        {"before the first block", 0, size_t{4} << 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState fresh;
        Session s(fresh);
        // A marker in a one-row final list proves that a stopped import leaves the earlier list as
        // it was.
        fresh.finalBets.allocate(1);
        fresh.finalBets.row(1)[0] = 9;
        StopAt stop(c.stopAt);
        // With stopAt 0 the stop is requested before the call, since setImported is never reached.
        if (c.stopAt == 0) stop.requestStop();
        test::RecordingNotifier quiet;
        AsciiImportSettings settings;
        settings.blockBytes = c.blockBytes;
        EXPECT_FALSE(importAsciiBets(s, path, "stopped.txt", stop, quiet, settings));
        EXPECT_EQ(stop.shown, c.shown);
        EXPECT_TRUE(quiet.errors.empty());
        EXPECT_TRUE(quiet.warnings.empty());
        EXPECT_EQ(fresh.importedCount, 0);
        EXPECT_TRUE(fresh.importedBets.empty());
        EXPECT_FALSE(s.grid.isMarked(1, 1));
        ASSERT_EQ(fresh.finalBets.capacity(), 1);
        EXPECT_EQ(fresh.finalBets.row(1)[0], 9);
    }
}

TEST_F(AsciiBetImport, FieldThatIsNoNumberKeepsNothing) {
    // None of these fields is a number; "- " shows that a lone sign is refused, while "-1" was
    // earlier accepted and then replaced.
    for (const char* field : {"AB", "1A", "  ", "- "}) {
        SCOPED_TRACE(field);
        clearMessages();
        state.finalBets.allocate(1);
        state.finalBets.row(1)[0] = 9;
        ASSERT_FALSE(import("220203040506\r\n0102" + std::string(field) + "040506\r\n"));
        EXPECT_EQ(notifier.errors, std::vector<std::string>{kFailure + "valor no numérico \"" +
                                                            field + "\" en la línea 2)"});
        EXPECT_TRUE(notifier.warnings.empty());
        EXPECT_EQ(state.importedCount, 0);
        EXPECT_TRUE(state.importedBets.empty());
        EXPECT_TRUE(markedCells().empty());
        EXPECT_EQ(state.horseTables.occurrences[1][1], 0);
        EXPECT_EQ(state.horseTables.occurrences[2][2], 0);
        ASSERT_EQ(state.finalBets.capacity(), 1);
        EXPECT_EQ(state.finalBets.row(1)[0], 9);
    }
}

// Cell 2:3 is marked before the call; even a file that cannot be opened leaves the grid unmarked
// and totalDev at 0, and the error carries the system's reason inside the parentheses.
TEST_F(AsciiBetImport, MissingFileIsAnError) {
    session.clickCell(2, 3);
    EXPECT_FALSE(importAsciiBets(session, "/nonexistent/galopex/apuestas.txt", "apuestas.txt",
                                 progress, notifier));
    EXPECT_EQ(notifier.errors,
              std::vector<std::string>{kFailure + "No existe el fichero o la carpeta)"});
    EXPECT_TRUE(markedCells().empty());
    EXPECT_EQ(state.totalDev, 0);
}

}  // namespace
}  // namespace galopex
