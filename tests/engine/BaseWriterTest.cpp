#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/Session.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

const BaseStamp kStamp{"01/02/2024", "10:20:30"};

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

using test::fileBytes;

// A small combination touching every kind of line the writer has.
void fillSmallSession(Session& session) {
    session.grid.mark(1, 1);
    session.grid.mark(1, 5);
    session.grid.mark(6, 20);
    session.winningColumnLists = {0, 2, 0, 19, 0, 0, 1};
    ConditionSet& c = session.state().conditions;
    c.filterActive[kTwinsSwitch] = 1;
    c.groups.allowedHits[3][0] = c.groups.allowedHits[3][2] = 1;
    c.groups.horse[3][2][3] = c.groups.horse[3][2][7] = c.groups.horse[3][2][12] = 1;
    c.groups.twinFirst[3][1] = 5, c.groups.twinSecond[3][1] = 6;
    c.groups.twinFirst[3][3] = 7, c.groups.twinSecond[3][3] = 8;  // after an empty slot
    c.groups.horse[4][1][1] = 1;                                  // no hits: left out
    c.groups.allowedHits[5][5] = 1;                               // hits but no horses
    c.twins.first[1] = 1, c.twins.second[1] = 2;
    c.twins.first[2] = 20, c.twins.second[2] = 19;
    c.twins.count = 2;
    c.ratings.min[1][1] = -3, c.ratings.max[1][1] = 3;  // sums to 0: left out
    c.ratings.value[1][1][1] = 9;
    c.ratings.min[2][1] = -1, c.ratings.max[2][1] = 5;
    c.ratings.value[1][2][1] = -5;
    c.ratings.value[3][2][20] = 12;
    c.ratings.raceActive[2][4] = 0;
    session.options = {.typeIndex = 2,
                       .reductorIndex = 0,
                       .modeIndex = 0,
                       .percentageText = "80",
                       .columnsText = "5",
                       .sectorText = "50",
                       .cyclesOn = true,
                       .reduceColocadoChecked = false};
}

TEST(BaseWriter, BuildsTheDocumentLineByLine) {
    AppState state;
    Session session(state);
    fillSmallSession(session);
    const std::string zeros = "00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00";
    std::string expected = joinedLines({
        "<XML>",
        "<BASE>",
        "<DatosGeneracionFicheroXML fecha='01/02/2024' hora='10:20:30'/>",
        std::string("<Programa nombre='Galopex' version='") + GALOPEX_VERSION + "' />",
        "<PRONOSTICO>",
        "<carrera numero='1' pronosticos='01,05'/>",
        "<carrera numero='2' pronosticos=''/>",
        "<carrera numero='3' pronosticos=''/>",
        "<carrera numero='4' pronosticos=''/>",
        "<carrera numero='5-1' pronosticos=''/>",
        "<carrera numero='5-2' pronosticos='20'/>",
        "</PRONOSTICO>",
        "<CaballosGanadores valor='030120010102' />",
        "<Filtros>",
        "<Filtro nombre='GRUPOS' activado='0'>",
        "<grupo numero='3'>",
        "<carreras>",
        "<carrera numero='2' caballos='3,7,12' />",
        "<carrera numero='5' caballos='5-6,7-8' />",
        "</carreras>",
        "<CarrerasAcertadasGrupo valores='0,2' />",
        "</grupo>",
        "<grupo numero='5'>",
        "<carreras>",
        "</carreras>",
        "<CarrerasAcertadasGrupo valores='5' />",
        "</grupo>",
        "</Filtro>",
        "<Filtro nombre='GEMELAS' activado='1'>",
        "<gemelas valores='1-2,20-19' />",
        "</Filtro>",
        "<Filtro nombre='VALORACIONES' activado='0'>",
        "<grupo numero='2'>",
        "<carrerasActivas valores='1,2,3,5' />",
        "<valores>",
        "<valor carrera='1' valoraciones='-05" + zeros.substr(2) + "' />",
        "<valor carrera='2' valoraciones='" + zeros + "' />",
        "<valor carrera='3' valoraciones='" + zeros.substr(0, zeros.size() - 2) + "12' />",
        "<valor carrera='4' valoraciones='" + zeros + "' />",
        "<valor carrera='5' valoraciones='" + zeros + "' />",
        "</valores>",
        "<intervalos>",
        "<intervalo numero='1' valores='-1-5'></intervalo>",
        "<intervalo numero='2' valores='0-0'></intervalo>",
        "<intervalo numero='3' valores='0-0'></intervalo>",
        "<intervalo numero='4' valores='0-0'></intervalo>",
        "</intervalos>",
        "</grupo>",
        "</Filtro>",
        "</Filtros>",
        "<Reduccion>",
        "<Algoritmo descripcion='Vesta' valor='0' />",
        "<Tipo descripcion='Al 3 (n-2)' valor='2' />",
        "<Modo valor='0' />",
        "<Porcentaje valor='80' />",
        "<NColumnas valor='5' />",
        "<Sector valor='50' />",
        "<ReducirColocado valor='0' />",
        "<ActivarCiclos valor='1' />",
        "</Reduccion>",
        "</BASE>",
        "</XML>",
    });
    EXPECT_EQ(buildBaseText(session, kStamp.date, kStamp.time), expected);
}

TEST(BaseWriter, StartUpModelHasEmptyFiltersAndTheStartUpOptions) {
    AppState state;
    Session session(state);
    std::string text = buildBaseText(session, "d", "t");
    for (const char* line :
         {"<CaballosGanadores valor='010101010102' />\r\n",
          "<Filtro nombre='GRUPOS' activado='0'>\r\n</Filtro>\r\n", "<gemelas valores='' />\r\n",
          "<Filtro nombre='VALORACIONES' activado='0'>\r\n</Filtro>\r\n",
          "<Algoritmo descripcion='Corvix' valor='1' />\r\n",
          "<Tipo descripcion='Al directo' valor='0' />\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

class BaseSave : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/galopex-base-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        ::chmod(folder_.c_str(), 0755);
        fs::remove_all(folder_);
    }
    fs::path folder_;
    AppState state;
    Session session{state};
};

TEST_F(BaseSave, StoresTheParsedTreeWithoutDeclaration) {
    fillSmallSession(session);
    std::string error;
    fs::path path = folder_ / "base.xml";
    ASSERT_TRUE(saveBase(session, path, error, kStamp)) << error;
    std::string stored = fileBytes(path);
    EXPECT_EQ(stored.rfind("<XML>", 0), 0u);
    EXPECT_NE(stored.find("valoraciones=\"-05,00,"), std::string::npos);
    EXPECT_NE(stored.find("<Filtro nombre=\"GEMELAS\" activado=\"1\">"), std::string::npos);
}

TEST_F(BaseSave, SaveAsNamesTheBaseOnlyWhenStored) {
    state.baseSaved = false;
    std::string error;
    EXPECT_FALSE(saveBaseAs(session, folder_ / "falta" / "b.xml", "b.xml", error, kStamp));
    EXPECT_EQ(session.baseFileName, "Sin guardar.xml");
    EXPECT_FALSE(state.baseSaved);
    EXPECT_TRUE(saveBaseAs(session, folder_ / "b.xml", "b.xml", error, kStamp)) << error;
    EXPECT_EQ(session.baseFileName, "b.xml");
    EXPECT_TRUE(state.baseSaved);
}

TEST_F(BaseSave, MissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "falta" / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(folder_ / "falta"));
}

TEST_F(BaseSave, FailedReplaceKeepsWhatWasThere) {
    // A folder in the way cannot be replaced by the new file.
    fs::create_directory(folder_ / "b.xml");
    std::ofstream(folder_ / "b.xml" / "dentro") << "antes";
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(folder_ / "b.xml" / "dentro"), "antes");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(BaseSave, ReadOnlyFolderKeepsTheExistingFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    std::ofstream(folder_ / "b.xml") << "antes";
    ::chmod(folder_.c_str(), 0555);
    std::string error;
    EXPECT_FALSE(saveBase(session, folder_ / "b.xml", error, kStamp));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fileBytes(folder_ / "b.xml"), "antes");
}

}  // namespace
}  // namespace galopex
