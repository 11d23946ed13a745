/*
 * Pins the exact text buildBaseText produces, line by line, for a filled small session and for a
 * freshly built one. The expected document is assembled from a list of lines joined with CRLF. It
 * uses single-quoted attributes and takes the date and time from kStamp and the version from
 * GALOPEX_VERSION. The first test fixes the order of every section: forecasts, winning horses, the
 * three filters and the reduction options. The second checks only fragments, including whole CRLF
 * sequences, so a filter with nothing in it must open and close with no children in between.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SmallSession.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/base/BaseWriter.h"

namespace galopex {
namespace {

namespace fs = std::filesystem;

// Each line, the last one included, gets "\r\n", so the expected text ends with a line break just
// as the built text does.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

using test::fileBytes;
using test::fillSmallSession;
using test::kStamp;

TEST(BaseWriter, BuildsTheDocumentLineByLine) {
    AppState state;
    Session session(state);
    fillSmallSession(session);
    // Twenty two-digit fields for one race. substr(2) drops the first "00", so "-05" takes its
    // place. Cutting the last two characters and appending "12" makes race 3's final value 12.
    const std::string zeros = "00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00";
    // Race 5 is split into '5-1' and '5-2' under PRONOSTICO, while the filters refer to it as race
    // 5. Group 5 has no races but still writes an empty carreras pair.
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
        "<carrera numero='5' caballos='5-6' />",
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
        "<Optimizar valor='1' segundos='25' />",
        "</Reduccion>",
        "</BASE>",
        "</XML>",
    });
    // The date and time are passed separately, so the fecha and hora attributes come straight from
    // kStamp.
    EXPECT_EQ(buildBaseText(session, kStamp.date, kStamp.time), expected);
}

// A session that was never filled, so this shows the defaults the writer falls back on.
TEST(BaseWriter, StartUpModelHasEmptyFiltersAndTheStartUpOptions) {
    AppState state;
    Session session(state);
    std::string text = buildBaseText(session, "d", "t");
    // Each fragment carries its CRLFs, so an opening Filtro line directly followed by its closing
    // line proves that filter has no children.
    for (const char* line :
         {"<CaballosGanadores valor='010101010102' />\r\n",
          "<Filtro nombre='GRUPOS' activado='0'>\r\n</Filtro>\r\n", "<gemelas valores='' />\r\n",
          "<Filtro nombre='VALORACIONES' activado='0'>\r\n</Filtro>\r\n",
          "<Algoritmo descripcion='Corvix' valor='1' />\r\n",
          "<Tipo descripcion='Al directo' valor='0' />\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace galopex
