#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "RecordingNotifier.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "core/QuotedExcerpt.h"
#include "core/Session.h"
#include "core/SystemErrorText.h"
#include "files/base/BaseReader.h"
#include "files/bets/AsciiBetImport.h"

namespace galopex {
namespace {

using namespace std::string_literals;

TEST(QuotedExcerpt, KeepsTextAndEscapesWhatAMessageCannotShow) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"plain", "abc 12", "abc 12"},
        {"exactly the cap", std::string(40, 'x'), std::string(40, 'x')},
        {"one beyond the cap", std::string(41, 'x'), std::string(40, 'x') + "…"},
        {"a NUL", "0\0"s, "0\\x00"},
        {"line ends and tab", "a\r\n\t", "a\\x0D\\x0A\\x09"},
        {"Spanish letters kept", "año ñ €", "año ñ €"},
        {"stray and overlong bytes", "\xFF\xC0\xAF\xED\xA0\x80", "\\xFF\\xC0\\xAF\\xED\\xA0\\x80"},
        {"a cut sequence", "a\xE2\x82", "a\\xE2\\x82"},
        {"a character counts once", std::string(39, 'x') + "ññ", std::string(39, 'x') + "ñ…"},
    };
    for (const Case& c : cases) EXPECT_EQ(quotedExcerpt(c.bytes), c.shown) << c.name;
}

TEST(SystemErrorText, ErrorsInSpanishUnknownOnesByTheirNumber) {
    EXPECT_EQ(systemErrorText(ENOENT), "No existe el fichero o la carpeta");
    EXPECT_EQ(systemErrorText(EACCES), "Permiso denegado");
    EXPECT_EQ(systemErrorText(EPERM), "Permiso denegado");
    EXPECT_EQ(systemErrorText(ENOSPC), "No queda espacio en el disco");
    EXPECT_EQ(systemErrorText(EROFS), "El disco es de solo lectura");
    EXPECT_EQ(systemErrorText(ENAMETOOLONG), "Nombre de fichero demasiado largo");
    EXPECT_EQ(systemErrorText(ELOOP), "Demasiados enlaces simbólicos seguidos");
    EXPECT_EQ(systemErrorText(ENOTDIR), "Una parte de la ruta no es una carpeta");
    EXPECT_EQ(systemErrorText(EFBIG), "fichero demasiado grande");
    EXPECT_EQ(systemErrorText(EPIPE), "tubería cerrada");
    EXPECT_EQ(systemErrorText(EIO), "Error de entrada/salida del dispositivo");
    EXPECT_EQ(systemErrorText(4242), "Error del sistema número 4242");
}

class MessageQuoting : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string importError(const std::string& path) {
        test::RecordingNotifier notifier;
        Progress progress;
        EXPECT_FALSE(importAsciiBets(model, path, "x.txt", progress, notifier));
        return notifier.errors.empty() ? "" : notifier.errors.front();
    }

    test::TempFolder dir{"quoting"};
    AppState state;
    Session model{state};
};

TEST_F(MessageQuoting, AHugeValueIsQuotedShort) {
    std::string huge(10 << 20, '7');
    std::string base =
        "<XML><BASE><Reduccion><Algoritmo valor='x" + huge + "' /></Reduccion></BASE></XML>";
    BaseLoadResult result = loadBase(model, write("grande.xml", base));
    EXPECT_LT(result.loadErrors.size(), 200u) << result.loadErrors.substr(0, 300);
    EXPECT_NE(result.loadErrors.find("'x" + std::string(39, '7') + "…'"), std::string::npos)
        << result.loadErrors.substr(0, 300);
}

TEST_F(MessageQuoting, ANulInABetFieldDoesNotCutTheMessage) {
    std::string error = importError(write("nul.txt",
                                          "010203040506\r\n0\0"
                                          "0304050607\r\n"s));
    EXPECT_EQ(error,
              "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (valor no numérico \"0\\x00\" "
              "en la línea 2)");
}

TEST_F(MessageQuoting, SystemErrorsOfAnImportAreInSpanish) {
    EXPECT_EQ(importError((dir / "falta.txt").string()),
              "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (No existe el fichero o la "
              "carpeta)");
    EXPECT_EQ(importError((dir / std::string(300, 'n')).string()),
              "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (Nombre de fichero demasiado "
              "largo)");
}

}  // namespace
}  // namespace galopex
