/*
 * Loads bases into sessions through loadBase, from documents written to a temporary folder or from
 * the shared sample, and checks four things: what each section sets, which report labels faulty
 * items give, how an unreadable or oversized file is handled, and that saving with saveBase and
 * loading again keeps the element tree. Most cases start from a session changed by dirtySession,
 * so a load has to visibly replace or keep every value it touches. Report lines are compared by
 * their section labels, taken from the text before " : ".
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ConditionedBets.h"
#include "TestFiles.h"
#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

// A well-formed base with no load errors, shared by the full-load and round-trip tests.
const std::string kSample = std::string(GALOPEX_FIXTURES_DIR) + "/base_sample.xml";
// The only report line given when the file cannot be opened or parsed as XML.
const std::string kFileError =
    "FICHERO : Error al abrir el fichero.\r\nPuede que el fichero no este en formato GALOPEX.\r\n";

std::string inBase(const std::string& sections) {
    return "<XML><BASE>" + sections + "</BASE></XML>";
}

// Joins copies with commas: repeated("1-2", 3) gives "1-2,1-2,1-2".
std::string repeated(const std::string& item, int times) {
    std::string list;
    for (int k = 0; k < times; ++k) list += (k ? "," : "") + item;
    return list;
}

// The section label of every report line.
std::vector<std::string> labels(const std::string& errors) {
    // getline splits on LF only, so a CR stays at the end of each line; the label comes before it.
    // Lines without " : ", such as the second line of kFileError, add nothing.
    std::vector<std::string> found;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        if (size_t at = line.find(" : "); at != std::string::npos)
            found.push_back(line.substr(0, at));
    return found;
}

// The element tree of a file without the stamp a save puts in, which is never read back.
std::string treeWithoutStamp(const std::string& path) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    // Removes the three stamp attributes from every node, so two saves made at different times
    // compare equal.
    struct StampRemover : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            for (const char* name : {"fecha", "hora", "version"}) node.remove_attribute(name);
            return true;
        }
    } remover;
    document.traverse(remover);
    std::ostringstream tree;
    // Saved raw and without a declaration, so only elements, attributes and text are compared, not
    // layout.
    document.save(tree, "", pugi::format_raw | pugi::format_no_declaration);
    return tree.str();
}

// Leaves behind what a load must replace or keep.
void dirtySession(Session& session) {
    // Marks horse 9 in place 2 with a count of 1; a full load must clear it, while a load that
    // keeps the grid must leave it.
    session.grid.mark(2, 9);
    session.grid.setCount(2, 1);
    session.winningColumnLists = {0, 4, 4, 4, 4, 4, 4};
    ConditionSet& c = session.state().conditions;
    c.filterActive = {0, 1, 1, 1};
    c.groups.allowedHits[1][3] = 1;
    c.twins.count = 3;
    c.ratings.value[1][1][1] = 9;
    c.ratings.raceActive[1][2] = 0;
    c.ratings.min[1][1] = 4;
    // These values differ from anything a load would set, so the default {1,1,1,1,1,2} or a file's
    // column shows through.
    session.state().winningColumn = {0, 9, 9, 9, 9, 9, 9};
}

struct LoadCase {
    const char* name;
    std::string document;
    std::vector<std::string> labels;
    std::function<void(const Session&, const BaseLoadResult&)> check;
};

using Column = std::array<uint8_t, 7>;
using Lists = std::array<int, 7>;

class BaseLoad : public ::testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        std::string path = folder_ / "base.xml";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Each case loads its document into a fresh, dirtied session.
    void runCases(const std::vector<LoadCase>& cases) {
        // Every case gets a fresh state and session, dirtied first; a readable file is expected
        // every time, and the base counts as saved after the load.
        for (const LoadCase& c : cases) {
            SCOPED_TRACE(c.name);
            AppState state;
            Session session(state);
            dirtySession(session);
            BaseLoadResult result = loadBase(session, write(c.document), "b.xml");
            EXPECT_EQ(labels(result.loadErrors), c.labels) << result.loadErrors;
            EXPECT_FALSE(result.fileUnreadable);
            EXPECT_TRUE(state.baseSaved);
            c.check(session, result);
        }
    }
    test::TempFolder folder_{"base_load"};
};

TEST_F(BaseLoad, ToleratesWhatTheProgramDoesNotWrite) {
    std::vector<LoadCase> cases = {
        {"outer levels with other names",
         "<Raiz><Otra><CaballosGanadores valor='020304050607' /></Otra></Raiz>",
         {},
         [](const Session& m, const BaseLoadResult&) {
             // Outer elements with other names don't stop the column from being found.
             // winningColumnLists holds each horse minus one: 02 gives 1, 07 gives 6.
             EXPECT_EQ(m.state().winningColumn, (Column{0, 2, 3, 4, 5, 6, 7}));
             EXPECT_EQ(m.winningColumnLists, (Lists{0, 1, 2, 3, 4, 5, 6}));
         }},
        {"comments, instructions, character data and references",
         "<?xml version='1.0' encoding='UTF-8'?><!-- una BASE --><XML><BASE><REDUCCION>"
         "<Sector valor='&lt;&amp;&gt;&quot;&apos;&#65;&#x42;'/></REDUCCION>"
         "<![CDATA[<&]]></BASE></XML><!-- fin --><?fin?>\n",
         {},
         [](const Session& m, const BaseLoadResult&) {
             // Standard entities and numbered references are decoded, and the CDATA section
             // outside REDUCCION is ignored.
             EXPECT_EQ(m.options.sectorText, "<&>\"'AB");
         }},
        {"element names in any case",
         "<xml><base><pronostico><carrera numero='5-2' pronosticos='04'/></pronostico>"
         "<caballosganadores valor='200102030405'/><REDUCCION><tipo valor='3'/></REDUCCION>"
         "<filtros><filtro nombre='Gemelas' activado='1'><GEMELAS valores='1-2'/></filtro>"
         "</filtros></base></xml>",
         {},
         [](const Session& m, const BaseLoadResult&) {
             // "5-2" is the second place of race 5, that is position 6, so horse 4 is marked
             // there.
             EXPECT_TRUE(m.grid.isMarked(6, 4));
             EXPECT_EQ(m.state().winningColumn[1], 20);
             EXPECT_EQ(m.options.typeIndex, 3);
             EXPECT_EQ(m.state().conditions.twins.count, 1);
             EXPECT_EQ(m.state().conditions.filterActive[kTwinsSwitch], 1);
         }},
        {"attribute names only in lower case",
         inBase("<CaballosGanadores VALOR='020304050607' />"),
         {"CABALLOS GANADORES"},
         [](const Session& m, const BaseLoadResult&) {
             // The attribute is read only in lower case, so VALOR is not found and every place
             // falls to horse 1 with list index 0.
             EXPECT_EQ(m.state().winningColumn, (Column{0, 1, 1, 1, 1, 1, 1}));
             EXPECT_EQ(m.winningColumnLists, (Lists{0, 0, 0, 0, 0, 0, 0}));
         }},
        {"short winning column",
         inBase("<CaballosGanadores valor='0203' />"),
         {"CABALLOS GANADORES"},
         [](const Session& m, const BaseLoadResult&) {
             // Only the two slices present are read; the four absent places get horse 1 and list
             // index 0.
             EXPECT_EQ(m.state().winningColumn, (Column{0, 2, 3, 1, 1, 1, 1}));
             EXPECT_EQ(m.winningColumnLists, (Lists{0, 1, 2, 0, 0, 0, 0}));
         }},
        {"winning column slices not 01..20",
         inBase("<CaballosGanadores valor='02 3042100 5' />"),
         {"CABALLOS GANADORES"},
         [](const Session& m, const BaseLoadResult&) {
             // The column is cut into two-character slices: "02", " 3", "04", "21", "00", " 5".
             // Only 02 and 04 are taken, so a slice holding a space is refused here, unlike in the
             // text import.
             EXPECT_EQ(m.state().winningColumn, (Column{0, 2, 1, 4, 1, 1, 1}));
         }},
        {"no winning column",
         inBase("<Reduccion></Reduccion>"),
         {},
         [](const Session& m, const BaseLoadResult&) {
             // With no column element, the column is reset to the default, but the list indexes
             // left by dirtySession stay.
             EXPECT_EQ(m.state().winningColumn, (Column{0, 1, 1, 1, 1, 1, 2}));
             EXPECT_EQ(m.winningColumnLists, (Lists{0, 4, 4, 4, 4, 4, 4}));
         }},
        {"forecast horse listed twice counts once",
         inBase("<PRONOSTICO><carrera numero='1' pronosticos='03,03,07'/>"
                "<carrera numero='2' pronosticos='01'/><carrera numero='3' pronosticos='01'/>"
                "<carrera numero='4' pronosticos='01'/><carrera numero='5-1' pronosticos='01'/>"
                "<carrera numero='5-2' pronosticos='01'/><carrera numero='6' pronosticos='01'/>"
                "</PRONOSTICO>"),
         {},
         [](const Session& m, const BaseLoadResult&) {
             // Horses 3 and 7 are each marked once in position 1, and the other places have one
             // horse each, so totalDev = 2 × 1 × 1 × 1 × 1 × 1 = 2.
             EXPECT_EQ(m.grid.count(1), 2);
             EXPECT_EQ(m.state().totalDev, 2);
             EXPECT_FALSE(m.grid.isMarked(2, 9));
         }},
        {"forecast horse the grid lacks",
         inBase("<PRONOSTICO><carrera numero='1' pronosticos='03,25,x'/></PRONOSTICO>"),
         {"PRONOSTICOS"},
         [](const Session& m, const BaseLoadResult& r) {
             EXPECT_EQ(m.grid.count(1), 1);
             // The report quotes the faulty item; horse 25 is refused as well, and only horse 3 is
             // marked.
             EXPECT_NE(r.loadErrors.find("'x'"), std::string::npos);
         }},
        {"twin without a dash keeps its first horse",
         inBase("<Filtros><Filtro nombre='GEMELAS' activado='1'>"
                "<gemelas valores='1-2,3-4,5,6-7' /></Filtro></Filtros>"),
         {"FILTRO GEMELAS"},
         [](const Session& m, const BaseLoadResult&) {
             // The item "5" has no dash, so it keeps 5 as its first horse with 0 as the second and
             // is reported; the list still counts four slots.
             const TwinsFilter& t = m.state().conditions.twins;
             EXPECT_EQ(t.count, 4);
             EXPECT_EQ(t.first[3], 5);
             EXPECT_EQ(t.second[3], 0);
             EXPECT_EQ(t.first[4], 6);
             EXPECT_EQ(t.second[4], 7);
         }},
        {"interval with a negative bound is passed over",
         inBase("<Filtros><Filtro nombre='VALORACIONES' activado='1'><grupo numero='2'>"
                "<intervalos><intervalo numero='1' valores='-5-10'></intervalo>"
                "<intervalo numero='2' valores='1-9'></intervalo></intervalos>"
                "</grupo></Filtro></Filtros>"),
         {},
         [](const Session& m, const BaseLoadResult&) {
             // The interval with a negative bound is dropped without a report and stays 0-0; the
             // next interval is read.
             const RatingsFilter& r = m.state().conditions.ratings;
             EXPECT_EQ(r.min[2][1], 0);
             EXPECT_EQ(r.max[2][1], 0);
             EXPECT_EQ(r.min[2][2], 1);
             EXPECT_EQ(r.max[2][2], 9);
         }},
        {"blocks missing from the file are reset",
         inBase("<Filtros><Filtro nombre='VALORACIONES' activado='1'><grupo numero='2'>"
                "<carrerasActivas valores='1' /></grupo></Filtro></Filtros>"),
         {},
         [](const Session& m, const BaseLoadResult&) {
             // Only block 2 is in the file, so block 1 is reset: its value and minimum are back to
             // 0 and all its races are active. The groups and twins filters, absent from the file,
             // are reset to off and empty.
             const RatingsFilter& r = m.state().conditions.ratings;
             EXPECT_EQ(r.value[1][1][1], 0);
             EXPECT_EQ(r.min[1][1], 0);
             EXPECT_EQ(r.raceActive[1], (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
             EXPECT_EQ(r.raceActive[2], (std::array<uint8_t, 6>{1, 1, 0, 0, 0, 0}));
             EXPECT_EQ(m.state().conditions.filterActive[kGroupsSwitch], 0);
             EXPECT_EQ(m.state().conditions.twins.count, 0);
         }},
        {"unknown elements and stray text",
         inBase("<Otro a='1'/>texto<Reduccion>hola<Desconocido valor='x'/></Reduccion>"
                "<Filtros><Filtro nombre='OTRO' activado='x'/><Filtro/></Filtros>"),
         {},
         [](const Session&, const BaseLoadResult& r) { EXPECT_EQ(r.message, ""); }},
    };
    runCases(cases);
}

std::string groupsFilter(const std::string& groups) {
    return inBase("<Filtros><Filtro nombre='GRUPOS' activado='1'>" + groups +
                  "</Filtro></Filtros>");
}

// A group with its race lines and allowed hit counts; by default only hit count 1 is allowed.
std::string group(const std::string& numero, const std::string& races,
                  const std::string& hits = "1") {
    return "<grupo numero='" + numero + "'><carreras>" + races +
           "</carreras><CarrerasAcertadasGrupo valores='" + hits + "' /></grupo>";
}

std::string ratingsBlock(const std::string& numero, const std::string& parts) {
    return inBase("<Filtros><Filtro nombre='VALORACIONES' activado='1'><grupo numero='" + numero +
                  "'>" + parts + "</grupo></Filtro></Filtros>");
}

bool noGroupTakesPart(const Session& m) {
    for (int g = 1; g <= GroupsFilter::kGroups; ++g)
        if (m.state().conditions.groups.takesPart(g)) return false;
    return true;
}

// Each case puts a value beyond what a table holds and expects one report line under the filter's
// label, with the rest of the item still read where it can be.
TEST_F(BaseLoad, SkipsAndReportsWhatTheTablesCannotHold) {
    std::vector<LoadCase> cases = {
        {"group 41",
         groupsFilter(group("41", "<carrera numero='1' caballos='1' />")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) { EXPECT_TRUE(noGroupTakesPart(m)); }},
        {"group horse 25, only the last error reported",
         groupsFilter(group("1", "<carrera numero='1' caballos='3,25,26' />")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult& r) {
             // Horse 3 is kept. Both 25 and 26 are refused, but only the last error, 26, stays in
             // the report.
             EXPECT_EQ(m.state().conditions.groups.horse[1][1][3], 1);
             EXPECT_NE(r.loadErrors.find("26"), std::string::npos);
             EXPECT_EQ(r.loadErrors.find("25"), std::string::npos);
         }},
        {"group race 6",
         groupsFilter(group("1", "<carrera numero='6' caballos='1' />")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) {
             EXPECT_EQ(m.state().conditions.groups.twinCount(1), 0);
         }},
        {"hit count 6",
         groupsFilter(group("1", "", "2,6")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) {
             // Hit count 2 is set in the six-slot array; 6 lies beyond its last index and is
             // refused.
             EXPECT_EQ(m.state().conditions.groups.allowedHits[1],
                       (std::array<uint8_t, 6>{0, 0, 1, 0, 0, 0}));
         }},
        {"400 group pairs",
         groupsFilter(group("1", "<carrera numero='5' caballos='" + repeated("1-2", 400) + "' />")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) {
             // Only the first 380 of the 400 pairs are kept.
             EXPECT_EQ(m.state().conditions.groups.twinCount(1), 380);
         }},
        {"group twin horse 0 or 21",
         groupsFilter(group("1", "<carrera numero='5' caballos='0-3,4-21,5-6' />")),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) {
             const GroupsFilter& g = m.state().conditions.groups;
             // Each half is taken on its own; the bad halves stay 0, so slot 1 ends the list.
             EXPECT_EQ(g.twinFirst[1][1], 0);
             EXPECT_EQ(g.twinSecond[1][1], 3);
             EXPECT_EQ(g.twinFirst[1][2], 4);
             EXPECT_EQ(g.twinSecond[1][2], 0);
             EXPECT_EQ(g.twinCount(1), 0);
             // The pair 5-6 is stored in slot 3 but does not count, because slot 1 already ends
             // the list.
             EXPECT_EQ(g.twinFirst[1][3], 5);
             EXPECT_EQ(g.twinSecond[1][3], 6);
         }},
        {"switch 2",
         inBase("<Filtros><Filtro nombre='GRUPOS' activado='2'></Filtro></Filtros>"),
         {"FILTRO GRUPOS"},
         [](const Session& m, const BaseLoadResult&) {
             // A switch other than 0 or 1 is reported and the filter is left off.
             EXPECT_EQ(m.state().conditions.filterActive[kGroupsSwitch], 0);
         }},
        {"400 twins",
         inBase("<Filtros><Filtro nombre='GEMELAS' activado='1'><gemelas valores='" +
                repeated("3-4", 400) + "' /></Filtro></Filtros>"),
         {"FILTRO GEMELAS"},
         [](const Session& m, const BaseLoadResult&) {
             EXPECT_EQ(m.state().conditions.twins.count, 380);
             // The twins list is cut at 380 in the same way, and its last slot holds a whole pair.
             EXPECT_EQ(m.state().conditions.twins.second[380], 4);
         }},
        {"25 ratings",
         ratingsBlock("1", "<valores><valor carrera='1' valoraciones='" + repeated("07", 25) +
                               "' /></valores>"),
         {"FILTRO VALORACIONES"},
         [](const Session& m, const BaseLoadResult&) {
             // Only the first 20 of the 25 ratings are kept.
             EXPECT_EQ(m.state().conditions.ratings.value[1][1][20], 7);
         }},
        {"rating beyond 16 bits",
         ratingsBlock("1", "<valores><valor carrera='1' valoraciones='40000,-05' /></valores>"),
         {"FILTRO VALORACIONES"},
         [](const Session& m, const BaseLoadResult&) {
             // 40000 does not fit in 16 bits and leaves the slot at 0; "-05" is read as -5.
             EXPECT_EQ(m.state().conditions.ratings.value[1][1][1], 0);
             EXPECT_EQ(m.state().conditions.ratings.value[1][1][2], -5);
         }},
        {"block 11",
         ratingsBlock("11", "<intervalos><intervalo numero='1' valores='1-2'/></intervalos>"),
         {"FILTRO VALORACIONES"},
         [](const Session& m, const BaseLoadResult&) {
             // Block 11 lies beyond kBlocks, so no block gets the interval.
             for (int b = 1; b <= RatingsFilter::kBlocks; ++b)
                 EXPECT_EQ(m.state().conditions.ratings.max[b][1], 0);
         }},
        {"active race 6",
         ratingsBlock("1", "<carrerasActivas valores='1,6' />"),
         {"FILTRO VALORACIONES"},
         [](const Session& m, const BaseLoadResult&) {
             EXPECT_EQ(m.state().conditions.ratings.raceActive[1],
                       (std::array<uint8_t, 6>{1, 1, 0, 0, 0, 0}));
         }},
        {"interval 5",
         ratingsBlock("1", "<intervalos><intervalo numero='5' valores='1-2'/></intervalos>"),
         {"FILTRO VALORACIONES"},
         [](const Session&, const BaseLoadResult&) {}},
        {"list entries the lists lack",
         inBase("<Reduccion><Tipo valor='4'/><Algoritmo valor='x'/><Modo valor='1'/>"
                "<ActivarCiclos valor='2'/><Porcentaje/></Reduccion>"),
         {"REDUCCION", "REDUCCION", "REDUCCION", "REDUCCION"},
         [](const Session& m, const BaseLoadResult&) {
             // The faulty entries give four REDUCCION lines, and none of the options takes a value
             // from the file.
             EXPECT_EQ(m.options.typeIndex, 0);
             EXPECT_EQ(m.options.reductorIndex, 1);
             EXPECT_TRUE(m.options.cyclesOn);
             EXPECT_EQ(m.options.percentageText, "100");
         }},
    };
    runCases(cases);
}

TEST_F(BaseLoad, UnreadableFileGivesOnlyTheFileReport) {
    struct Unreadable {
        const char* name;
        const char* bytes;  // nullptr: no file at all
    };
    // Not well-formed, though a lenient parser would take them: two bases pasted into one
    // file would mix, the later one's forecast winning.
    const char* twoBases =
        "<XML><BASE><PRONOSTICO><carrera numero='1' pronosticos='03'/></PRONOSTICO></BASE></XML>"
        "<XML><BASE><PRONOSTICO><carrera numero='1' pronosticos='07'/></PRONOSTICO></BASE></XML>";
    const auto sector = [](const char* value) {
        return "<XML><BASE><REDUCCION><Sector valor='" + std::string(value) +
               "'/></REDUCCION></BASE></XML>";
    };
    const std::string bareAmpersand = sector("a&b"), lessThan = sector("1<2"),
                      unknownReference = sector("&euro;"), forbiddenCharacter = sector("&#0;");
    for (const Unreadable& u :
         {Unreadable{"plain text", "010203040506\r\n010203040507\r\n"},
          Unreadable{"cut short", "<XML><BASE><PRONOSTICO>"}, Unreadable{"empty", ""},
          Unreadable{"missing", nullptr}, Unreadable{"two bases", twoBases},
          Unreadable{"text after the base", "<XML><BASE/></XML>sobra"},
          Unreadable{"an attribute twice",
                     "<XML><BASE><CaballosGanadores valor='020304050607' "
                     "valor='030405060708'/></BASE></XML>"},
          Unreadable{"a bare ampersand", bareAmpersand.c_str()},
          Unreadable{"a < in a value", lessThan.c_str()},
          Unreadable{"an unknown reference", unknownReference.c_str()},
          Unreadable{"a character the language forbids", forbiddenCharacter.c_str()}}) {
        SCOPED_TRACE(u.name);
        AppState state;
        Session session(state);
        dirtySession(session);
        // Cleared first so the check below shows that even a failed load marks the base as saved.
        state.baseSaved = false;
        std::string path = u.bytes ? write(u.bytes) : (folder_ / "falta.xml").string();
        BaseLoadResult result = loadBase(session, path, "b.xml");
        // A failed load still sets the file name and resets the session: the dirty mark, the twins
        // and the winning column all go back to their defaults.
        EXPECT_TRUE(result.fileUnreadable);
        EXPECT_EQ(result.loadErrors, kFileError);
        EXPECT_EQ(result.message, "ERRORES detectados al cargar la BASE:\r\n\r\n" + kFileError);
        EXPECT_TRUE(state.baseSaved);
        EXPECT_EQ(session.baseFileName, "b.xml");
        EXPECT_FALSE(session.grid.isMarked(2, 9));
        EXPECT_EQ(state.conditions.twins.count, 0);
        EXPECT_EQ(state.winningColumn, (Column{0, 1, 1, 1, 1, 1, 2}));
    }
}

// A well-formed base padded far beyond any real one (a sparse file, so nothing is written):
// refused before it is read or parsed, with its own report line.
TEST_F(BaseLoad, AFileFarLargerThanABaseIsRefusedUnread) {
    std::string path = write(test::fileBytes(test::fixture("base_sample.xml")));
    // resize_file pads without writing, making the file 67,108,865 bytes, one more than 64 MiB.
    fs::resize_file(path, (64 << 20) + 1);
    AppState state;
    Session session(state);
    BaseLoadResult result = loadBase(session, path, "b.xml");
    EXPECT_TRUE(result.fileUnreadable);
    EXPECT_EQ(result.loadErrors,
              "FICHERO : El fichero ocupa más de 64 MB; no es una BASE de "
              "GALOPEX.\r\n");
    EXPECT_EQ(session.grid.markedCount(1), 0);

    // At exactly 64 << 20 bytes the file is read, and its forecast marks the grid.
    fs::resize_file(path, 64 << 20);  // the largest size taken
    EXPECT_FALSE(loadBase(session, path, "b.xml").fileUnreadable);
    EXPECT_GT(session.grid.markedCount(1), 0);
}

// A full load takes the grid, the counters and the file name from the file: importedCount is back
// to 0 and the cycles box reads "0".
TEST_F(BaseLoad, FullLoadTakesEverythingFromTheFile) {
    AppState state;
    Session session(state);
    dirtySession(session);
    state.importedCount = 7;
    session.cyclesText = "5";
    BaseLoadResult result = loadBase(session, kSample, "muestra.xml");
    EXPECT_EQ(result.loadErrors, "");
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(session.baseFileName, "muestra.xml");
    EXPECT_FALSE(session.grid.isMarked(2, 9));
    EXPECT_TRUE(session.grid.isMarked(3, 6));
    EXPECT_EQ(session.grid.count(3), 3);
    // Position 3 has 3 horses and the other counts multiply to 4, so totalDev is 12; the column
    // lists are the horses minus one.
    EXPECT_EQ(state.totalDev, 12);
    EXPECT_EQ(state.importedCount, 0);
    EXPECT_EQ(session.cyclesText, "0");
    EXPECT_EQ(state.winningColumn, (Column{0, 2, 3, 4, 7, 8, 10}));
    EXPECT_EQ(session.winningColumnLists, (Lists{0, 1, 2, 3, 6, 7, 9}));
    const ConditionSet& c = state.conditions;
    EXPECT_EQ(c.filterActive, (std::array<uint8_t, 11>{0, 1, 0, 1}));
    EXPECT_EQ(c.groups.horse[7][3][6], 1);
    EXPECT_EQ(c.groups.twinCount(7), 2);
    EXPECT_EQ(c.groups.allowedHits[7], (std::array<uint8_t, 6>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(c.twins.count, 2);
    EXPECT_EQ(c.twins.second[2], 11);
    EXPECT_EQ(c.ratings.value[1][10][2], -5);
    EXPECT_EQ(c.ratings.value[3][10][20], 15);
    EXPECT_EQ(c.ratings.raceActive[10], (std::array<uint8_t, 6>{1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(c.ratings.max[10][1], 20);
    EXPECT_EQ(session.options.typeIndex, 1);
    EXPECT_EQ(session.options.reductorIndex, 0);
    EXPECT_EQ(session.options.modeIndex, 0);
    EXPECT_EQ(session.options.percentageText, "75");
    EXPECT_EQ(session.options.columnsText, "30");
    EXPECT_EQ(session.options.sectorText, "12");
    EXPECT_FALSE(session.options.cyclesOn);
    EXPECT_TRUE(session.options.reduceColocadoChecked);
    EXPECT_TRUE(session.options.optimize);
    EXPECT_EQ(session.options.optimizeSecondsText, "45");
}

// With baseSource 1 the grid, totalDev, importedCount, the cycles box and the file name all stay
// as they were, while the column, the filters and the options still come from the file.
TEST_F(BaseLoad, BaseFromFileKeepsGridAndCounters) {
    AppState state;
    Session session(state);
    dirtySession(session);
    session.baseSource = 1;
    session.baseFileName = "antes.xml";
    state.totalDev = 42;
    state.importedCount = 7;
    session.cyclesText = "5";
    loadBase(session, kSample, "muestra.xml");
    EXPECT_EQ(session.baseFileName, "antes.xml");
    EXPECT_TRUE(session.grid.isMarked(2, 9));
    EXPECT_FALSE(session.grid.isMarked(3, 6));
    EXPECT_EQ(session.grid.count(2), 1);
    EXPECT_EQ(state.totalDev, 42);
    EXPECT_EQ(state.importedCount, 7);
    EXPECT_EQ(session.cyclesText, "5");
    EXPECT_EQ(state.winningColumn, (Column{0, 2, 3, 4, 7, 8, 10}));
    EXPECT_EQ(state.conditions.groups.twinCount(7), 2);
    EXPECT_EQ(session.options.columnsText, "30");
}

// Positions 1 to 5 hold one horse each and position 6 holds three with a count of 2. totalDev is
// set to 777, a value nothing could compute, to show whether the load recomputes anything.
TEST_F(BaseLoad, ColocadoCheckBoxReactsOnlyToAChange) {
    AppState state;
    Session session(state);
    session.baseSource = 1;  // keeps the grid, so the reaction shows in it
    for (int p = 1; p <= 5; ++p) session.grid.mark(p, 1), session.grid.setCount(p, 1);
    for (int h = 1; h <= 3; ++h) session.grid.mark(6, h);
    session.grid.setCount(6, 2);
    state.totalDev = 777;
    auto reduceColocado = [](const char* valor) {
        return inBase(std::string("<Reduccion><ReducirColocado valor='") + valor +
                      "' /></Reduccion>");
    };

    // The box is already on, so loading "1" changes nothing and totalDev stays 777.
    loadBase(session, write(reduceColocado("1")));
    EXPECT_EQ(session.grid.count(6), 2);
    EXPECT_EQ(state.totalDev, 777);

    // Turning the reduction off counts one colocado horse: count(6) = 1 and totalDev = 1.
    loadBase(session, write(reduceColocado("0")));
    EXPECT_FALSE(session.options.reduceColocadoChecked);
    EXPECT_FALSE(session.reduceColocado);
    EXPECT_EQ(session.grid.count(6), 1);
    EXPECT_EQ(state.totalDev, 1);

    // Turning it back on counts all three marked horses: totalDev = 1 × 1 × 1 × 1 × 1 × 3 = 3.
    loadBase(session, write(reduceColocado("1")));
    EXPECT_EQ(session.grid.count(6), 3);
    EXPECT_EQ(state.totalDev, 3);
}

// A full load shows the price of what it loaded, whatever the window showed before it and in
// whichever order the file holds its sections.
TEST_F(BaseLoad, LoadedColocadoStateSetsCountAndPrice) {
    // Two horses in each of the first five places and three in "5-2". With one colocado horse
    // counted this gives 2^5 × 1 = 32; with three it gives 32 × 3 = 96.
    const std::string forecast =
        "<Pronostico><P numero='1' pronosticos='01,02' /><P numero='2' pronosticos='01,02' />"
        "<P numero='3' pronosticos='01,02' /><P numero='4' pronosticos='01,02' />"
        "<P numero='5-1' pronosticos='01,02' /><P numero='5-2' pronosticos='01,02,03' />"
        "</Pronostico>";
    auto reduction = [](const char* valor) {
        return std::string("<Reduccion><ReducirColocado valor='") + valor + "' /></Reduccion>";
    };
    struct Case {
        const char* name;
        bool boxBefore;
        bool effectiveBefore;  // what an earlier run left (on for a single colocado horse)
        std::string document;
        int colocadoCount;
        int32_t total;
    };
    const Case cases[] = {
        {"not reduced, box off before", false, false, inBase(forecast + reduction("0")), 1, 32},
        {"not reduced, box on before", true, true, inBase(forecast + reduction("0")), 1, 32},
        {"not reduced, after a run on one colocado horse", false, true,
         inBase(forecast + reduction("0")), 1, 32},
        {"not reduced, options first", true, true, inBase(reduction("0") + forecast), 1, 32},
        {"reduced, box off before", false, false, inBase(forecast + reduction("1")), 3, 96},
        {"no option, box off", false, true, inBase(forecast), 1, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        Session session(state);
        session.options.reduceColocadoChecked = c.boxBefore;
        session.reduceColocado = c.effectiveBefore;
        loadBase(session, write(c.document));
        EXPECT_EQ(session.grid.count(6), c.colocadoCount);
        EXPECT_EQ(state.totalDev, c.total);
        // After any full load the effective setting matches the box, whatever either held before.
        EXPECT_EQ(session.reduceColocado, session.options.reduceColocadoChecked);
    }
}

TEST_F(BaseLoad, SavingALoadedFileGivesTheSameTree) {
    AppState state;
    Session session(state);
    loadBase(session, kSample);
    // With no name passed, the file name is taken from the path.
    EXPECT_EQ(session.baseFileName, "base_sample.xml");
    std::string error;
    std::string saved = folder_ / "again.xml";
    ASSERT_TRUE(saveBase(session, saved, error)) << error;
    EXPECT_EQ(treeWithoutStamp(saved), treeWithoutStamp(kSample));
}

TEST_F(BaseLoad, WriteReadWriteKeepsTheTree) {
    AppState state;
    Session session(state);
    // Horses p and 21 - p are marked in each position, which reaches both 1 and 20.
    for (int p = 1; p <= kPositions; ++p) session.grid.mark(p, p), session.grid.mark(p, 21 - p);
    session.winningColumnLists = {0, 19, 0, 7, 3, 12, 5};
    ConditionSet& c = state.conditions;
    c.filterActive = {0, 1, 0, 1};
    // Values sit at the ends of the tables: hit indexes 0 and 5, groups 1 and 40, twin slot 380,
    // block 10 and the lowest 16-bit rating.
    c.groups.allowedHits[1][0] = c.groups.allowedHits[40][5] = 1;
    c.groups.horse[1][4][20] = c.groups.horse[40][1][1] = 1;
    c.groups.twinFirst[40][1] = 3, c.groups.twinSecond[40][1] = 4;
    c.groups.twinFirst[40][380] = 20, c.groups.twinSecond[40][380] = 19;
    c.twins.first[1] = 5, c.twins.second[1] = 6, c.twins.count = 1;
    c.ratings.min[10][4] = 2, c.ratings.max[10][4] = 8;
    c.ratings.value[5][10][20] = -32768;
    c.ratings.value[2][10][1] = 123;
    c.ratings.raceActive[10] = {1, 0, 0, 0, 0, 0};
    session.options = {.typeIndex = 3,
                       .reductorIndex = 0,
                       .modeIndex = 0,
                       .byColumns = true,
                       .percentageText = "",
                       .columnsText = "007",
                       // A control character is saved as a numbered reference.
                       .sectorText = "a'&<b\"\x08",
                       .cyclesOn = false};
    // Set through the session method rather than the field, so the effective setting follows the
    // box as it does after a load.
    session.setReduceColocadoChecked(false);

    std::string error;
    std::string first = folder_ / "first.xml";
    std::string second = folder_ / "second.xml";
    // The two saves carry different stamps; treeWithoutStamp removes them before the trees are
    // compared.
    ASSERT_TRUE(saveBase(session, first, error, {"d1", "t1"})) << error;
    AppState loadedState;
    Session loaded(loadedState);
    BaseLoadResult result = loadBase(loaded, first);
    EXPECT_EQ(result.loadErrors, "");
    ASSERT_TRUE(saveBase(loaded, second, error, {"d2", "t2"})) << error;
    EXPECT_EQ(treeWithoutStamp(second), treeWithoutStamp(first));
    EXPECT_EQ(loaded.options.sectorText, "a'&<b\"\x08");
    EXPECT_EQ(loadedState.conditions.ratings.value[5][10][20], -32768);
}

// A hole at the head of a group's twin list ends the list for the conditioning; the editor and
// the writer must see the same list, or a save and a reopen would bring the later pairs to life.
TEST_F(BaseLoad, AHoleInAGroupTwinListStaysAHoleAfterSaveAndReopen) {
    // Slot 1 holds 0-10, so the list ends at once, and the valid pair 9-10 in slot 2 must stay
    // dead after saving.
    const std::string document = inBase(
        "<Filtros><Filtro nombre='GRUPOS' activado='1'><grupo numero='1'><carreras>"
        "<carrera numero='5' caballos='0-10,9-10' /></carreras>"
        "<CarrerasAcertadasGrupo valores='1' /></grupo></Filtro></Filtros>");
    std::vector<test::Bet> bets;
    // All 400 combinations of race 5 with the other places fixed at horse 1.
    for (uint8_t first = 1; first <= 20; ++first)
        for (uint8_t second = 1; second <= 20; ++second)
            bets.push_back({1, 1, 1, 1, first, second});
    for (bool reduceColocado : {true, false}) {
        AppState state;
        Session session(state);
        loadBase(session, write(document));
        EXPECT_TRUE(groupTwinPairs(state.conditions.groups, 1).empty());
        const std::vector<bool> before = test::passing(state, bets, reduceColocado);
        // With the empty twin list no bet passes, with either colocado setting.
        EXPECT_EQ(std::count(before.begin(), before.end(), true), 0);

        std::string error;
        const std::string saved = folder_ / "again.xml";
        ASSERT_TRUE(saveBase(session, saved, error)) << error;
        AppState reopenedState;
        Session reopened(reopenedState);
        loadBase(reopened, saved);
        // The reopened base must give the same verdict for every bet as before the save.
        EXPECT_EQ(test::passing(reopenedState, bets, reduceColocado), before);
    }
}

// A twin slot left with one horse by a faulty item is saved with a 0 for the other; the saved
// base then reads back as it was, with no note at every later load.
TEST_F(BaseLoad, ATwinSlotWithOneHorseIsNotedOnceAndNotAfterSaving) {
    const std::string document = inBase(
        "<Filtros><Filtro nombre='GRUPOS' activado='1'><grupo numero='1'><carreras>"
        "<carrera numero='5' caballos='3-x,6-7' /></carreras>"
        "<CarrerasAcertadasGrupo valores='1' /></grupo></Filtro>"
        "<Filtro nombre='GEMELAS' activado='1'><gemelas valores='1-2,5,-4,7-8' /></Filtro>"
        "</Filtros>");
    AppState state;
    Session session(state);
    // "3-x" leaves slot 1 of group 1 with horse 3 alone, and "5" and "-4" each leave a twin slot
    // with one horse; each filter is reported once.
    EXPECT_EQ(labels(loadBase(session, write(document)).loadErrors),
              (std::vector<std::string>{"FILTRO GRUPOS", "FILTRO GEMELAS"}));
    std::string error;
    const std::string saved = folder_ / "again.xml";
    ASSERT_TRUE(saveBase(session, saved, error)) << error;
    AppState reopenedState;
    Session reopened(reopenedState);
    // The saved 0 in place of the absent horse reads back without any note.
    EXPECT_EQ(loadBase(reopened, saved).loadErrors, "");
    const ConditionSet& before = state.conditions;
    const ConditionSet& after = reopenedState.conditions;
    EXPECT_EQ(after.twins.count, 4);
    EXPECT_EQ(after.twins.first, before.twins.first);
    EXPECT_EQ(after.twins.second, before.twins.second);
    EXPECT_EQ(after.groups.twinFirst[1], before.groups.twinFirst[1]);
    EXPECT_EQ(after.groups.twinSecond[1], before.groups.twinSecond[1]);
    EXPECT_EQ(after.groups.twinFirst[1][1], 3);
}

// "Optimizar" and its seconds; bases written before it existed load with it off.
TEST_F(BaseLoad, TheShorteningOptionIsReadAndOlderBasesLoadWithItOff) {
    struct Case {
        const char* name;
        std::string reduction;
        std::vector<std::string> labels;
        bool optimize;
        std::string seconds;
    } cases[] = {
        {"on with its seconds", "<Optimizar valor='1' segundos='15' />", {}, true, "15"},
        {"off", "<OPTIMIZAR valor='0' segundos='0090' />", {}, false, "90"},
        {"an older base", "<ActivarCiclos valor='1' />", {}, false, "60"},
        {"an empty box", "<Optimizar valor='1' segundos='' />", {}, true, ""},
        {"bad values, one line each",
         "<Optimizar valor='2' segundos='20' /><Optimizar valor='1' segundos='86401' />"
         "<Optimizar valor='1' segundos='x' /><Optimizar valor='1' />",
         {"REDUCCION", "REDUCCION", "REDUCCION", "REDUCCION"},
         true,
         "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        Session session(state);
        session.options.optimize = true;
        BaseLoadResult result =
            loadBase(session, write(inBase("<Reduccion>" + c.reduction + "</Reduccion>")), "b.xml");
        EXPECT_EQ(labels(result.loadErrors), c.labels) << result.loadErrors;
        EXPECT_EQ(session.options.optimize, c.optimize);
        EXPECT_EQ(session.options.optimizeSecondsText, c.seconds);
    }
}

}  // namespace
}  // namespace galopex
