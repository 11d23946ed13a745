/*
 * Runs the command-line program's coupons and coupon-summary commands as a separate process in a
 * temporary folder. Each test checks the exit status, standard output and error text, then reads
 * the PDF results back by rendering pages with pdftoppm and extracting their text with pdftotext.
 * The fixture writes the same three-bet file before every test. measureCoupon finds each page's
 * left square and reports mark centres per row, so a printed bet is checked by the gap between
 * each row's two marks. The CUPS queue test skips without the GALOPEX-PDF printer unless CI
 * requires it, in which case it fails.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "CliRun.h"
#include "CouponMarks.h"
#include "PdfQueue.h"
#include "RenderedPdf.h"
#include "TestFiles.h"

namespace galopex {
namespace {

// At 288 dpi a pixel is 1440 / 288 = 5 twips, so the 12- and 8-twip tolerances below are about two
// pixels.
constexpr int kDpi = 288;
// Three bets of six two-digit horses each, with CRLF line ends: the second line is horses 2, 4, 6,
// 8, 9 and 11, and the third is 15 to 20, as the page checks below expect.
const char* const kBets = "010509131820\r\n020406080911\r\n151617181920\r\n";

using test::CliRun;
using test::runCli;

class CouponCommands : public testing::Test {
  protected:
    // Binary mode keeps the \r\n line ends byte for byte, so the program always reads the same
    // three bets.
    void SetUp() override { std::ofstream(folder / "bets.txt", std::ios::binary) << kBets; }
    // The single quotes make a path with spaces one word of the command line given to runCli.
    std::string path(const std::string& name) const { return "'" + (folder / name).string() + "'"; }
    // Unquoted, for the Qt helpers that open the file themselves rather than through a command
    // line.
    QString qpath(const std::string& name) const {
        return QString::fromStdString((folder / name).string());
    }

    test::TempFolder folder{"coupons"};
};

// Marks of the rendered page against bet `horses` of the example file.
void expectBetMarks(const test::CouponMarks& marks, const std::array<int, 6>& horses) {
    // Without the left square there is no origin to measure rows from, so the row checks would be
    // meaningless.
    ASSERT_TRUE(marks.found);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        // A bet's row holds exactly two blobs, its horse's mark and the fixed mark; rows are
        // sorted left to right, so [1] - [0] is the positive gap.
        ASSERT_EQ(marks.rows[r].size(), 2u);
        EXPECT_NEAR(marks.rows[r][1] - marks.rows[r][0], test::expectedMarkDistance(horses[r]), 12);
    }
}

// --from and --to count bets from 1, both ends included: bets 2 and 3 give two pages in file
// order, each labelled with its index among all three bets.
TEST_F(CouponCommands, PdfHoldsAPagePerCouponOfTheRange) {
    CliRun run = runCli(folder, "coupons " + path("bets.txt") + " --pdf " + path("out.pdf") +
                                    " --from 2 --to 3 --name 'Mi combinación'");
    ASSERT_EQ(run.status, 0) << run.err;
    // Standard output carries only the count of coupons sent, here 2.
    EXPECT_EQ(run.out, "Boletos impresos : 2\n");
    const std::vector<QImage> pages = test::renderPdf(qpath("out.pdf"), kDpi);
    ASSERT_EQ(pages.size(), 2u);
    expectBetMarks(test::measureCoupon(pages[0], kDpi), {2, 4, 6, 8, 9, 11});
    expectBetMarks(test::measureCoupon(pages[1], kDpi), {15, 16, 17, 18, 19, 20});
    const QString text = test::pdfText(qpath("out.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Apu.: 2 de 3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Apu.: 3 de 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mi combinación")));
}

// Offsets given neither on the command line nor elsewhere come from galopex/config_imp.txt under
// the run's folder.
TEST_F(CouponCommands, OffsetsDefaultToTheStoredConfiguration) {
    std::filesystem::create_directories(folder / "galopex");
    // The stored file holds top, then left, one per line, with spaces and CRLF around them; the
    // checks below show top -200 moving the picture on y and left 150 moving it on x.
    std::ofstream(folder / "galopex" / "config_imp.txt", std::ios::binary) << "-200 \r\n 150 \r\n";
    ASSERT_EQ(runCli(folder, "coupons " + path("bets.txt") + " --to 1 --no-header --pdf " +
                                 path("stored.pdf"))
                  .status,
              0);
    // Explicit zero offsets paint the same bet as a reference, so origin differences isolate the
    // stored values.
    ASSERT_EQ(runCli(folder, "coupons " + path("bets.txt") + " --to 1 --top 0 --left 0 --pdf " +
                                 path("zero.pdf"))
                  .status,
              0);
    const test::CouponMarks stored =
        test::measureCoupon(test::renderPdf(qpath("stored.pdf"), kDpi).at(0), kDpi);
    const test::CouponMarks zero =
        test::measureCoupon(test::renderPdf(qpath("zero.pdf"), kDpi).at(0), kDpi);
    ASSERT_TRUE(stored.found && zero.found);
    EXPECT_NEAR(stored.origin.x() - zero.origin.x(), 150, 8);
    EXPECT_NEAR(stored.origin.y() - zero.origin.y(), -200, 8);
    // The first run's --no-header leaves no ink in the header labels, while the second, with its
    // header, has more than ten blobs there.
    EXPECT_EQ(stored.headerBlobs, 0);
    EXPECT_GT(zero.headerBlobs, 10);
    // The file's name heads the coupon when no name is given.
    EXPECT_TRUE(test::pdfText(qpath("zero.pdf")).contains(QStringLiteral("bets.txt")));
}

// The window's messages; wrong options exit 2, failures of the print 1.
TEST_F(CouponCommands, ErrorsAreTheWindowsAndWrongOptionsExitTwo) {
    // `error` is sought as a substring of stderr, so some cases check only the distinctive part of
    // a message.
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        std::string error;
    };
    const std::string bets = path("bets.txt");
    const std::string pdf = " --pdf " + path("x.pdf");
    // The interval message names 1 and 3 because the file has three bets; 99999999999 overflows a
    // 32-bit int and the 23-digit value overflows 64 bits too, yet both must be reported as out of
    // range. /dev/full accepts the open but fails the writes. The printf case puts an ESC byte in
    // the name, which the message must show as \x1B.
    const Case cases[] = {
        {"reversed interval", bets + pdf + " --from 3 --to 2", 2,
         "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3"},
        {"from zero", bets + pdf + " --from 0 --to 2", 2,
         "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3"},
        {"from not a number", bets + pdf + " --from x", 2,
         "ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 3"},
        {"offset not a number", bets + pdf + " --top -", 2,
         "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (el margen no es un número entero)"},
        {"offset out of range", bets + pdf + " --top 99999999999", 2,
         "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (el margen está fuera del intervalo de "
         "-2147483648 a 2147483647)"},
        {"offset beyond 64 bits", bets + pdf + " --left -99999999999999999999999", 2,
         "(el margen está fuera del intervalo"},
        {"no such printer", bets + " --printer NO-EXISTE", 1,
         "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no existe la impresora \"NO-EXISTE\")"},
        {"unwritable pdf", bets + " --pdf /nonexistent/folder/x.pdf", 1,
         "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no se puede escribir el fichero "
         "\"/nonexistent/folder/x.pdf\": No existe el fichero o la carpeta)"},
        {"full device", bets + " --pdf /dev/full", 1,
         "(no se puede escribir el fichero \"/dev/full\": No queda espacio en el disco)"},
        {"printer name with escapes", bets + " --printer \"$(printf 'NO\\033[31mX')\"", 1,
         "(no existe la impresora \"NO\\x1B[31mX\")"},
        {"empty pdf name", bets + " --pdf ''", 2, "el nombre del fichero PDF está vacío"},
        {"empty printer name", bets + " --printer ''", 2, "el nombre de la impresora está vacío"},
        {"missing bets file", path("none.txt") + pdf, 1, "ERROR AL IMPORTAR EL FICHERO"},
        {"no destination", bets, 2, "dé --pdf FICHERO o --printer IMPRESORA"},
        {"two destinations", bets + pdf + " --printer X", 2, "dé --pdf FICHERO o --printer"},
    };
    // Each case is a fresh process, so one case's output cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CliRun run = runCli(folder, "coupons " + c.arguments);
        EXPECT_EQ(run.status, c.status);
        // The status and message are checked separately, so a wrong status still reports the
        // message.
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // Only the program's own words: none of Qt's warnings ("QPainter::begin(): ...").
        for (const char* chatter : {"QPainter", "QStandardPaths", "qt."})
            EXPECT_EQ(run.err.find(chatter), std::string::npos) << run.err;
    }
}

// Printing needs no screen: a display variable that is empty or names a display that cannot be
// reached (in a script, a remote session) leaves the command to paint off screen, where Qt
// aborted for want of a platform.
TEST_F(CouponCommands, PrintsWhateverTheDisplayVariablesSay) {
    // Each string unsets QT_QPA_PLATFORM and sets the display variables either empty or naming a
    // display that does not exist.
    for (const char* environment :
         {"-u QT_QPA_PLATFORM DISPLAY= WAYLAND_DISPLAY=", "-u QT_QPA_PLATFORM DISPLAY=:93",
          "-u QT_QPA_PLATFORM DISPLAY= WAYLAND_DISPLAY=galopex-ninguno"}) {
        SCOPED_TRACE(environment);
        // Removing the previous run's PDF makes each page count come from this iteration alone.
        std::filesystem::remove(folder / "d.pdf");
        CliRun run =
            runCli(folder, "coupons " + path("bets.txt") + " --pdf " + path("d.pdf") + " --to 1",
                   environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "Boletos impresos : 1\n");
        // 72 dpi is enough here: only the number of pages is checked.
        EXPECT_EQ(test::renderPdf(qpath("d.pdf"), 72).size(), 1u);
    }
}

// Marks are placed by the widths of the coupon's fonts: where the system draws "Arial" with a
// font of other widths they would mark other horses, so the coupons are refused.
TEST_F(CouponCommands, CouponsAreRefusedWhenTheirFontHasOtherWidths) {
    // A bold serif font whose widths differ from the coupon font's widths.
    const std::filesystem::path serif =
        "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
    ASSERT_TRUE(std::filesystem::exists(serif)) << "fonts-liberation is a dependency";
    std::filesystem::create_directories(folder / "fonts");
    std::filesystem::create_symlink(serif, folder / "fonts" / serif.filename());
    // This fontconfig file lists only the folder with that one font, so any request for Arial
    // resolves to Liberation Serif; the cache goes inside the temporary folder.
    std::ofstream(folder / "fonts.conf")
        << "<?xml version=\"1.0\"?><fontconfig><dir>" << (folder / "fonts").string()
        << "</dir><cachedir>" << (folder / "fontcache").string() << "</cachedir></fontconfig>";
    // FONTCONFIG_FILE makes the child process read the file above.
    CliRun run =
        runCli(folder, "coupons " + path("bets.txt") + " --pdf " + path("serif.pdf") + " --to 1",
               "FONTCONFIG_FILE=" + path("fonts.conf"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (\"Arial\" se dibuja con "
                           "\"Liberation Serif\", de otras medidas"),
              std::string::npos)
        << run.err;
    // The refusal comes before any output is created, so no partial PDF is left behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "serif.pdf"));
}

// A name that starts with "--" is given joined to its option; Qt stays quiet even without the
// runtime folder it looks for.
TEST_F(CouponCommands, ANameStartingWithDashesIsGivenJoinedToItsOption) {
    // The single quotes keep '--name=--Mi combinación' one argument; joined by "=", a value
    // beginning with dashes is not read as an option.
    CliRun run = runCli(folder, "coupons " + path("bets.txt") + " --pdf " + path("name.pdf") +
                                    " --to 1 '--name=--Mi combinación'");
    ASSERT_EQ(run.status, 0) << run.err;
    // Stderr must be wholly empty, which also rules out Qt's own warnings.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(test::pdfText(qpath("name.pdf")).contains(QStringLiteral("--Mi")));
    // Two --name options are refused with exit 2 even though each value alone would be accepted.
    run = runCli(folder, "coupons " + path("bets.txt") + " --pdf " + path("name.pdf") +
                             " --name=a --name=b");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("opción repetida --name"), std::string::npos) << run.err;
}

// coupon-summary takes a base file and, through --import, the bets to sum up; the name line comes
// from the bets file's name.
TEST_F(CouponCommands, SummaryPageOfAnImportedBase) {
    CliRun run =
        runCli(folder, "coupon-summary '" + test::fixture("ownsystem_base.xml") + "' --import " +
                           path("bets.txt") + " --pdf " + path("summary.pdf"));
    ASSERT_EQ(run.status, 0) << run.err;
    const QString text = test::pdfText(qpath("summary.pdf"));
    // fromUtf8 is needed because "combinación" and "Nº" are not ASCII.
    for (const char* line :
         {"RESUMEN:", "Programa : GALOPEX Profesional", "Nombre combinación : bets.txt",
          "Pronóstico : 3-3-3-3-3-2", "Nº de Apuestas : 3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Precio : 3")));

    // A file of no bets has no summary to print, as the window's PRINT says.
    std::ofstream(folder / "empty.txt", std::ios::binary) << "";
    // An empty bets file gives exit 1 and no PDF.
    run = runCli(folder, "coupon-summary '" + test::fixture("ownsystem_base.xml") + "' --import " +
                             path("empty.txt") + " --pdf " + path("empty.pdf"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ERROR: No hay apuestas generadas."), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.pdf"));
}

TEST_F(CouponCommands, CouponsGoThroughTheCupsQueue) {
    const QString queue = test::pdfQueueFolder();
    // In CI a missing queue fails the test; elsewhere it is skipped.
    if (queue.isEmpty() && test::pdfQueueRequired())
        FAIL() << test::pdfQueueMissing().toStdString();
    if (queue.isEmpty()) GTEST_SKIP() << test::pdfQueueMissing().toStdString();
    // Only this test prints coupons "of 3": the window test may use the queue at the same time.
    const QString job = QStringLiteral("GALOPEX_boleto_*_de_3_");
    // Clearing earlier files first keeps the wait from counting files left by a previous run.
    test::clearQueueFiles(queue, job);
    CliRun run =
        runCli(folder, "coupons " + path("bets.txt") + " --printer GALOPEX-PDF --from 1 --to 2");
    ASSERT_EQ(run.status, 0) << run.err;
    // The files come back in job order, so files[0] is bet 1 (1, 5, 9, 13, 18, 20) and files[1] is
    // bet 2.
    const QStringList files = test::waitForQueueFiles(queue, job, 2);
    ASSERT_EQ(files.size(), 2);
    expectBetMarks(test::measureCoupon(test::renderPdf(files[0], kDpi).at(0), kDpi),
                   {1, 5, 9, 13, 18, 20});
    expectBetMarks(test::measureCoupon(test::renderPdf(files[1], kDpi).at(0), kDpi),
                   {2, 4, 6, 8, 9, 11});
}

}  // namespace
}  // namespace galopex
