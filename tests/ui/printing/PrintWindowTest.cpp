/*
 * Drives the print window against an AppState whose final list is filled from betOf, using fake
 * message boxes and a fake chooser that answers inside a temporary folder. A print goes either to
 * an "Archivo PDF" file or to a CUPS queue; the resulting PDF is rendered at kDpi, and
 * measureCoupon finds the marks on each page so expectBet can compare every row with the bet's
 * horse. open rebuilds the window after refilling the list, so each test can pick its own number
 * of coupons; cleanup waits for any running print before the window is destroyed. Tests that need
 * CUPS queues are skipped, or fail when pdfQueueRequired asks for the queues.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ControlLookup.h"
#include "CouponMarks.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "PdfQueue.h"
#include "RenderedPdf.h"
#include "checking/PercentText.h"
#include "core/DecimalSeparator.h"
#include "core/Session.h"
#include "printing/CouponPrice.h"
#include "printing/painter/CouponFonts.h"
#include "ui/printing/CouponPreview.h"
#include "ui/printing/PrintWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Resolution at which printed pages are rendered for measurement; the pixel tolerances in
// expectBet and in the offset checks are measured at this resolution.
constexpr int kDpi = 288;
// Longest wait, in milliseconds, for a print to end.
constexpr int kPrintTimeout = 60000;
// Bet k of the list: the example bet first, then bets whose horses follow k.

std::array<int, 6> betOf(int k) {
    // Coupon 1 is the spread-out example bet; every other coupon k uses horses k to k+5, so coupon
    // 3 is 3-4-5-6-7-8, and with 25 coupons the highest horse is 30.
    if (k == 1) return {1, 5, 9, 13, 18, 20};
    return {k, k + 1, k + 2, k + 3, k + 4, k + 5};
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsTheCombinationAndItsSettings();
    void optionsShowTheirBoxes();
    void couponChoicesAreValidated();
    void oneCouponHasNoNextOne();
    void backStoresTheOffsetsAndIsTheOnlyWayOut();
    void pdfFileGetsAPagePerCoupon();
    void offsetsAndHeaderMoveAndHideWhatTheyShould();
    void noToAllCouponsPrintsNothing();
    void cupsQueuePrintsEachCouponAndTheSummary();
    void summaryGoesToItsOwnPdfFile();
    void helpPictureOpensAndCloses();
    void printShowsTheCouponItPrintsAndStops();
    void baseIsNamedByItsFileName();
    void refusedPrintsAreThePrintError();

  private:
    // Drops the old window first, then refills the list and sets finalCount, and only then builds
    // the new window, because the count label and the price are expected to reflect the new list.
    void open(int32_t coupons) {
        window_.reset();
        state_->finalBets.allocate(coupons);
        for (int k = 1; k <= coupons; ++k) {
            const std::array<int, 6> bet = betOf(k);
            for (int p = 1; p <= 6; ++p) state_->finalBets.at(k, p) = uint8_t(bet[p - 1]);
        }
        state_->finalCount = coupons;
        window_ = std::make_unique<PrintWindow>(*session_, boxes_, chooser_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    void type(const QString& box, const QString& text) { widget<QLineEdit>(box)->setText(text); }
    // If the name is missing, findText returns -1 and the selection is cleared, so the QCOMPARE
    // catches a printer that is not offered.
    void choosePrinter(const QString& name) {
        auto* list = widget<QComboBox>("cboNombreImpresora");
        list->setCurrentIndex(list->findText(name));
        QCOMPARE(list->currentText(), name);
    }
    // Selects the interval option, fills in both ends of the range, prints, and waits until
    // printing() turns false.
    void printInterval(int first, int last) {
        press(QStringLiteral("optImBoletos_1"));
        type("txtPriBoleto", QString::number(first));
        type("txtUltBoleto", QString::number(last));
        press("cmdImprimir");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->printing(), kPrintTimeout);
    }
    // Prints coupons into a PDF file of the test's folder and reads its pages back.
    std::vector<QImage> printToPdf(const QString& file, int first, int last) {
        choosePrinter(QStringLiteral("Archivo PDF"));
        chooser_.names = {file.toStdString()};
        printInterval(first, last);
        return test::renderPdf(files_.filePath(file), kDpi);
    }
    // Each of the six rows must show exactly two marks, and the gap between them must be within 12
    // pixels of expectedMarkDistance for that row's horse.
    void expectBet(const QImage& page, int k) {
        const test::CouponMarks marks = test::measureCoupon(page, kDpi);
        QVERIFY(marks.found);
        const std::array<int, 6> bet = betOf(k);
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(marks.rows[r].size(), size_t{2});
            QVERIFY2(std::abs(marks.rows[r][1] - marks.rows[r][0] -
                              test::expectedMarkDistance(bet[r])) < 12,
                     qPrintable(QStringLiteral("coupon %1 row %2").arg(k).arg(r)));
        }
    }

    // dataHome_ becomes XDG_DATA_HOME; files_ receives every file the fake chooser answers with.
    QTemporaryDir dataHome_;
    QTemporaryDir files_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    FakeMessageBoxes boxes_;
    FakeFileChooser chooser_;
    std::unique_ptr<PrintWindow> window_;
};

void PrintWindowTest::initTestCase() {
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    // The chooser points into files_ in every test, so the run stops here if the folder could not
    // be made.
    QVERIFY(files_.isValid());
    // Every measurement assumes the coupon fonts have the metrics of Arial and Courier New.
    QVERIFY2(couponFontProblem().isEmpty(), qPrintable(couponFontProblem()));
}

void PrintWindowTest::init() {
    boxes_ = FakeMessageBoxes();
    chooser_ = FakeFileChooser();
    // Each file dialog answers inside files_, so the printed PDFs can be read back from there.
    chooser_.folder = files_.path().toStdString();
    state_ = std::make_unique<AppState>();
    // Non-zero offsets, so loadShowsTheCombinationAndItsSettings can see them shown in the boxes
    // as -150 and 300.
    state_->reverseTop = -150;
    state_->reverseLeft = 300;
    session_ = std::make_unique<Session>(*state_);
    // The surrounding spaces are trimmed: the window shows "Mi base.xml".
    session_->baseFileName = "  Mi base.xml ";
    // Each test starts with a 25-coupon list unless it calls open again.
    open(25);
}

void PrintWindowTest::cleanup() {
    // A test may leave no window behind, so the print wait applies only when one exists.
    if (window_) QTRY_VERIFY_WITH_TIMEOUT(!window_->printing(), kPrintTimeout);
    window_.reset();
}

void PrintWindowTest::loadShowsTheCombinationAndItsSettings() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("PANEL DE IMPRESION"));
    QCOMPARE(widget<QLineEdit>("txtNombreQuinielaBase")->text(), QStringLiteral("Mi base.xml"));
    QCOMPARE(widget<QLabel>("lblBoletos")->text(), QStringLiteral("25 (25 Apuestas)"));
    // The price follows the user's decimal separator, so the expected texts are built with it.
    const std::string separator = std::string(1, userDecimalSeparator());
    QCOMPARE(widget<QLabel>("lblPrecio")->text(),
             QString::fromStdString("25" + separator + "00 Euros"));
    // The tooltip gives the price in Pts: 25 coupons show 4159,65, which is 25 × 166,386, the
    // value a single coupon shows further down.
    QCOMPARE(widget<QLabel>("lblPrecio")->toolTip(),
             QString::fromStdString("4159" + separator + "65 Pts"));
    QCOMPARE(widget<QComboBox>("cboTipoPapel")->currentText(), QStringLiteral("Reverso Boletos"));
    QCOMPARE(widget<QComboBox>("cboOrientacion")->currentText(), QStringLiteral("Horizontal"));
    auto* printers = widget<QComboBox>("cboNombreImpresora");
    QCOMPARE(printers->itemText(printers->count() - 1), QStringLiteral("Archivo PDF"));
    // The printer list's tooltip follows the current printer.
    QCOMPARE(printers->toolTip(), printers->currentText());
    choosePrinter(QStringLiteral("Archivo PDF"));
    QCOMPARE(printers->toolTip(), QStringLiteral("Archivo PDF"));
    QCOMPARE(widget<QLineEdit>("txtAlturaREVERSOBOLETOS")->text(), QStringLiteral("-150"));
    QCOMPARE(widget<QLineEdit>("txtAnchuraREVERSOBOLETOS")->text(), QStringLiteral("300"));
    QVERIFY(widget<QCheckBox>("chkCabeceraBoleto")->isChecked());
    QVERIFY(widget<QRadioButton>("optImBoletos_0")->isChecked());
    QCOMPARE(widget("txtAlturaREVERSOBOLETOS")->toolTip(),
             QStringLiteral("Permite valores negativos"));
    QCOMPARE(widget("cmdImprimirBoletoSiguiente")->toolTip(),
             QStringLiteral("Imprime el siguiente boleto"));
    // The base source decides the name: a base from a file shows the bet file's name.
    session_->baseSource = 1;
    session_->asciiFileName = "apuestas.txt ";
    open(1);
    QCOMPARE(widget<QLineEdit>("txtNombreQuinielaBase")->text(), QStringLiteral("apuestas.txt"));
    QCOMPARE(widget<QLabel>("lblPrecio")->toolTip(),
             QString::fromStdString("166" + separator + "386 Pts"));
    const QByteArray shots = qgetenv("GALOPEX_SHOTS");
    if (!shots.isEmpty()) window_->grab().save(QString::fromUtf8(shots) + "/print_window.png");
}

void PrintWindowTest::optionsShowTheirBoxes() {
    QVERIFY(!widget("picIntervalo")->isVisible());
    QVERIFY(!widget("picNBoleto")->isVisible());
    press("optImBoletos_1");
    QVERIFY(widget("picIntervalo")->isVisible());
    QVERIFY(!widget("picNBoleto")->isVisible());
    QVERIFY(!widget("cmdImprimirBoletoSiguiente")->isVisible());
    press("optImBoletos_2");
    QVERIFY(!widget("picIntervalo")->isVisible());
    QVERIFY(widget("picNBoleto")->isVisible());
    QVERIFY(widget("cmdImprimirBoletoSiguiente")->isVisible());
    press("optImBoletos_0");
    QVERIFY(!widget("picNBoleto")->isVisible());
    QVERIFY(!widget("cmdImprimirBoletoSiguiente")->isVisible());
}

void PrintWindowTest::couponChoicesAreValidated() {
    press("optImBoletos_1");
    press("cmdImprimir");
    QCOMPARE(boxes_.last(), std::string("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS"));
    QCOMPARE(boxes_.lastKind(), std::string("error"));
    // A reversed range, a zero start and an end past 25 are all refused with the same message, and
    // the start box keeps its text, selected.
    for (auto [first, last] : {std::pair{"3", "2"}, std::pair{"0", "2"}, std::pair{"1", "26"}}) {
        type("txtPriBoleto", QString::fromLatin1(first));
        type("txtUltBoleto", QString::fromLatin1(last));
        press("cmdImprimir");
        QCOMPARE(boxes_.last(),
                 std::string("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 25"));
        QCOMPARE(widget<QLineEdit>("txtPriBoleto")->selectedText(), QString::fromLatin1(first));
        QCOMPARE(widget<QLineEdit>("txtPriBoleto")->text(), QString::fromLatin1(first));
    }
    press("optImBoletos_2");
    // For a single coupon, an empty box, 0 and 26 are refused.
    for (const char* number : {"", "0", "26"}) {
        type("txtNBoleto", QString::fromLatin1(number));
        press("cmdImprimir");
        QCOMPARE(boxes_.last(), std::string("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 25"));
    }
    // Nothing of the refused choices reached a printer or a file dialog.
    QCOMPARE(chooser_.calls, 0);
}

void PrintWindowTest::oneCouponHasNoNextOne() {
    // A list of one coupon, so asking for the coupon after number 1 has nothing to print.
    open(1);
    press("optImBoletos_2");
    type("txtNBoleto", QStringLiteral("1"));
    press("cmdImprimirBoletoSiguiente");
    QCOMPARE(boxes_.last(), std::string("ERROR: NO HAY SIGUIENTE BOLETO"));
    QCOMPARE(widget<QLineEdit>("txtNBoleto")->text(), QStringLiteral("1"));
    QCOMPARE(widget<QLineEdit>("txtNBoleto")->selectedText(), QStringLiteral("1"));
    // Interval 1..1 and coupon 1 print.
    const std::vector<QImage> pages = printToPdf(QStringLiteral("one.pdf"), 1, 1);
    QCOMPARE(pages.size(), size_t{1});
    expectBet(pages[0], 1);
}

void PrintWindowTest::backStoresTheOffsetsAndIsTheOnlyWayOut() {
    // close() returns false and Escape leaves the window shown, so cmdVolver is the only way out.
    QVERIFY(!window_->close());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    // An empty box and a box of spaces are both stored as 1000.
    type("txtAlturaREVERSOBOLETOS", QString());
    type("txtAnchuraREVERSOBOLETOS", QStringLiteral("  "));
    press("cmdVolver");
    QVERIFY(!window_->isVisible());
    QCOMPARE(state_->reverseTop, 1000);
    QCOMPARE(state_->reverseLeft, 1000);
    QCOMPARE(widget<QLineEdit>("txtAlturaREVERSOBOLETOS")->text(), QStringLiteral("1000"));
    // A lone sign is no number: the stored offset stays whole.
    open(2);
    // A lone "-" leaves the stored top offset at 1000, while "-75" is stored as it is.
    type("txtAlturaREVERSOBOLETOS", QStringLiteral("-"));
    type("txtAnchuraREVERSOBOLETOS", QStringLiteral("-75"));
    press("cmdVolver");
    QCOMPARE(state_->reverseTop, 1000);
    QCOMPARE(state_->reverseLeft, -75);
}

void PrintWindowTest::pdfFileGetsAPagePerCoupon() {
    // Coupons 2 to 4 give three pages, one per coupon, each checked against its own bet and its
    // "Apu.: k de 25" text.
    const std::vector<QImage> pages = printToPdf(QStringLiteral("coupons.pdf"), 2, 4);
    QVERIFY(boxes_.shown.empty());
    QCOMPARE(chooser_.lastProposed, std::string("Boletos.pdf"));
    QCOMPARE(pages.size(), size_t{3});
    for (int k = 2; k <= 4; ++k) expectBet(pages[k - 2], k);
    const QString text = test::pdfText(files_.filePath(QStringLiteral("coupons.pdf")));
    for (int k = 2; k <= 4; ++k)
        QVERIFY2(text.contains(QStringLiteral("Apu.: %1 de 25").arg(k)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Mi base.xml")));
    // A cancelled file dialog prints nothing.
    press("cmdImprimir");
    // printing() is still false straight after the press, so no print started.
    QVERIFY(!window_->printing());
}

void PrintWindowTest::offsetsAndHeaderMoveAndHideWhatTheyShould() {
    // The blank width box prints as 0 and afterwards shows 0.
    type("txtAlturaREVERSOBOLETOS", QStringLiteral("0"));
    type("txtAnchuraREVERSOBOLETOS", QString());
    const std::vector<QImage> atZero = printToPdf(QStringLiteral("zero.pdf"), 1, 1);
    // The blank box printed at 0 and now shows it.
    QCOMPARE(widget<QLineEdit>("txtAnchuraREVERSOBOLETOS")->text(), QStringLiteral("0"));
    type("txtAlturaREVERSOBOLETOS", QStringLiteral("-200"));
    type("txtAnchuraREVERSOBOLETOS", QStringLiteral("150"));
    widget<QCheckBox>("chkCabeceraBoleto")->setChecked(false);
    const std::vector<QImage> moved = printToPdf(QStringLiteral("moved.pdf"), 1, 1);
    QCOMPARE(atZero.size(), size_t{1});
    QCOMPARE(moved.size(), size_t{1});
    const test::CouponMarks zero = test::measureCoupon(atZero[0], kDpi);
    const test::CouponMarks shifted = test::measureCoupon(moved[0], kDpi);
    QVERIFY(zero.found && shifted.found);
    // Offsets of 150 and -200 move the coupon's origin by 150 pixels right and 200 pixels up, each
    // within 8 pixels.
    QVERIFY(std::abs(shifted.origin.x() - zero.origin.x() - 150) < 8);
    QVERIFY(std::abs(shifted.origin.y() - zero.origin.y() + 200) < 8);
    // With the header on, the header area holds more than 10 ink blobs; with it off there are
    // none, and "Apu." is missing from the PDF text.
    QVERIFY(zero.headerBlobs > 10);
    QCOMPARE(shifted.headerBlobs, 0);
    expectBet(moved[0], 1);
    QVERIFY(!test::pdfText(files_.filePath(QStringLiteral("moved.pdf"))).contains("Apu."));
    // A box that holds no number fails the print with its message.
    type("txtAlturaREVERSOBOLETOS", QStringLiteral("+"));
    chooser_.names = {"never.pdf"};
    press("cmdImprimir");
    QCOMPARE(boxes_.last(), std::string("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (el margen no "
                                        "es un número entero)"));
    // A whole number beyond 32 bits says so.
    type("txtAlturaREVERSOBOLETOS", QStringLiteral("99999999999"));
    chooser_.names = {"never.pdf"};
    press("cmdImprimir");
    QCOMPARE(boxes_.last(), std::string("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (el margen "
                                        "está fuera del intervalo de -2147483648 a 2147483647)"));
}

void PrintWindowTest::noToAllCouponsPrintsNothing() {
    choosePrinter(QStringLiteral("Archivo PDF"));
    // The default option prints every coupon and asks first; with no answer queued, nothing prints
    // and no file dialog opens.
    press("cmdImprimir");
    QCOMPARE(boxes_.lastKind(), std::string("question"));
    QCOMPARE(boxes_.last(), std::string("¿ IMPRIMIR TODOS LOS BOLETOS ?"));
    QCOMPARE(chooser_.calls, 0);
    boxes_.answers = {true};
    chooser_.names = {"all.pdf"};
    press("cmdImprimir");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->printing(), kPrintTimeout);
    // A yes answer prints all 25 coupons; a low resolution is enough here, since only the pages
    // are counted.
    QCOMPARE(test::renderPdf(files_.filePath(QStringLiteral("all.pdf")), 30).size(), size_t{25});
}

void PrintWindowTest::cupsQueuePrintsEachCouponAndTheSummary() {
    // An empty folder means no PDF queue is set up.
    const QString queue = test::pdfQueueFolder();
    if (queue.isEmpty() && test::pdfQueueRequired()) QFAIL(qPrintable(test::pdfQueueMissing()));
    if (queue.isEmpty()) QSKIP(qPrintable(test::pdfQueueMissing()));
    // Only this test prints coupons "of 25": the command-line test may use the queue too.
    const QString coupons = QStringLiteral("GALOPEX_boleto_*_de_25_");
    const QString summary = QStringLiteral("GALOPEX_resumen");
    test::clearQueueFiles(queue, coupons);
    test::clearQueueFiles(queue, summary);
    // Horse p in each race p, plus horse 9 in race 1, gives the forecast 2-1-1-1-1-1 that the
    // summary test expects.
    for (int p = 1; p <= 6; ++p) session_->grid.mark(p, p);
    session_->grid.mark(1, 9);
    choosePrinter(test::kPdfQueue);
    printInterval(3, 4);
    QVERIFY(boxes_.shown.empty());
    const QStringList files = test::waitForQueueFiles(queue, coupons, 2);
    QCOMPARE(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const std::vector<QImage> pages = test::renderPdf(files[i], kDpi);
        QCOMPARE(pages.size(), size_t{1});
        // The files are taken in the order waitForQueueFiles returns them, as coupons 3 and 4, and
        // each must keep its header.
        expectBet(pages[0], 3 + i);
        QVERIFY(test::measureCoupon(pages[0], kDpi).headerBlobs > 10);
    }
    // The queue turns text into pictures of glyphs: the summary shows as its seven lines of
    // ink, each started at the same place.
    press("cmdImprimirResumen");
    const QStringList summaries = test::waitForQueueFiles(queue, summary, 1);
    QCOMPARE(summaries.size(), 1);
    const std::vector<QImage> pages = test::renderPdf(summaries[0], kDpi);
    QCOMPARE(pages.size(), size_t{1});
    const std::vector<int> lines = test::inkLineStarts(pages[0]);
    QCOMPARE(lines.size(), size_t{7});
    for (int start : lines) QVERIFY(std::abs(start - lines[0]) <= 3);
}

void PrintWindowTest::summaryGoesToItsOwnPdfFile() {
    // The same marks as in the queue test give the forecast 2-1-1-1-1-1 checked in the summary
    // text.
    for (int p = 1; p <= 6; ++p) session_->grid.mark(p, p);
    session_->grid.mark(1, 9);
    choosePrinter(QStringLiteral("Archivo PDF"));
    chooser_.names = {"summary.pdf"};
    press("cmdImprimirResumen");
    QCOMPARE(chooser_.lastProposed, std::string("Resumen.pdf"));
    QVERIFY(boxes_.shown.empty());
    const QString text = test::pdfText(files_.filePath(QStringLiteral("summary.pdf")));
    const std::string separator = std::string(1, userDecimalSeparator());
    for (const std::string& line :
         {std::string("RESUMEN:"), std::string("Programa : GALOPEX Profesional"),
          std::string("Nombre combinación : Mi base.xml"), std::string("Pronóstico : 2-1-1-1-1-1"),
          std::string("Nº de Apuestas : 25"), "Precio : 25" + separator + "00 Euros"})
        QVERIFY2(text.contains(QString::fromStdString(line)), qPrintable(text));
    // The summary fills exactly one page.
    QCOMPARE(test::renderPdf(files_.filePath(QStringLiteral("summary.pdf")), 30).size(), size_t{1});
}

void PrintWindowTest::helpPictureOpensAndCloses() {
    QString title;
    bool picture = false;
    // The help dialog is modal; the timer reads its title, checks it holds picGrafico, then closes
    // it with cmdCerrar so press() can return.
    QTimer::singleShot(300, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            picture = dialog->findChild<QWidget*>(QStringLiteral("picGrafico")) != nullptr;
            const QByteArray shots = qgetenv("GALOPEX_SHOTS");
            if (!shots.isEmpty())
                dialog->grab().save(QString::fromUtf8(shots) + "/help_picture.png");
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdCerrar"))->click();
        }
    });
    press("cmdGraficoAyudaImpresionReverso");
    QCOMPARE(title, QStringLiteral("Gráfico de Ayuda Reverso de los boletos"));
    QVERIFY(picture);
}

void PrintWindowTest::printShowsTheCouponItPrintsAndStops() {
    // 20000 coupons make a print long enough to watch its progress and stop it part-way through.
    open(20000);
    choosePrinter(QStringLiteral("Archivo PDF"));
    chooser_.names = {"long.pdf"};
    press("optImBoletos_1");
    type("txtPriBoleto", QStringLiteral("1"));
    type("txtUltBoleto", QStringLiteral("20000"));
    press("cmdImprimir");
    auto* progress = widget<QLabel>("lblProgresoImpresion");
    const QRegularExpression printing(QStringLiteral("^Imprimiendo boleto (\\d+) de 20000$"));
    // Waiting for a number above 1 makes sure the preview has moved past the first coupon before
    // it is compared.
    QTRY_VERIFY_WITH_TIMEOUT(printing.match(progress->text()).captured(1).toInt() > 1,
                             kPrintTimeout);
    // The preview is the coupon being printed.
    const int shown = printing.match(progress->text()).captured(1).toInt();
    QCOMPARE(widget<CouponPreview>("picREVBoleto")->sheet().numberText,
             "Apu.: " + std::to_string(shown) + " de 20000");
    QVERIFY(!widget("cmdImprimir")->isEnabled());
    QVERIFY(!widget("cmdVolver")->isEnabled());
    const QByteArray shots = qgetenv("GALOPEX_SHOTS");
    if (!shots.isEmpty()) window_->grab().save(QString::fromUtf8(shots) + "/print_progress.png");
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->printing(), kPrintTimeout);
    const auto stopped =
        QRegularExpression(QStringLiteral("^Impresión detenida: (\\d+) de 20000 boletos impresos$"))
            .match(progress->text());
    QVERIFY2(stopped.hasMatch(), qPrintable(progress->text()));
    const int sent = stopped.captured(1).toInt();
    // The stop cannot come before the coupon already shown, and it must end the print before the
    // last coupon.
    QVERIFY(sent >= shown && sent < 20000);
    QVERIFY(boxes_.shown.empty());
    QVERIFY(widget("cmdImprimir")->isEnabled());
    QVERIFY(!widget("cmdDetener")->isEnabled());
    // Every coupon said to be out is a page of the file, the last one shown.
    const QString text = test::pdfText(files_.filePath(QStringLiteral("long.pdf")));
    // The PDF holds one "Apu.: " per coupon reported as sent, and the preview is left on the last
    // of them.
    QCOMPARE(text.count(QStringLiteral("Apu.: ")), sent);
    QCOMPARE(widget<CouponPreview>("picREVBoleto")->sheet().numberText,
             "Apu.: " + std::to_string(sent) + " de 20000");
}

void PrintWindowTest::baseIsNamedByItsFileName() {
    // Only the file name is shown; the folder name "quinielas" must not reach either PDF.
    session_->baseFileName = "/home/usuario/quinielas/Mi base.xml";
    open(2);
    QCOMPARE(widget<QLineEdit>("txtNombreQuinielaBase")->text(), QStringLiteral("Mi base.xml"));
    printToPdf(QStringLiteral("named.pdf"), 1, 1);
    chooser_.names = {"named_summary.pdf"};
    press("cmdImprimirResumen");
    for (const char* file : {"named.pdf", "named_summary.pdf"}) {
        const QString text = test::pdfText(files_.filePath(QString::fromLatin1(file)));
        QVERIFY2(text.contains(QStringLiteral("Mi base.xml")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("quinielas")), qPrintable(text));
    }
}

void PrintWindowTest::refusedPrintsAreThePrintError() {
    // A full device: nothing is counted and the cause is said.
    choosePrinter(QStringLiteral("Archivo PDF"));
    // On Linux, every write to /dev/full fails with "no space left on device", so the print fails
    // after the file is chosen and no coupon is counted.
    chooser_.folder = "/dev";
    chooser_.names = {"full"};
    printInterval(1, 2);
    QCOMPARE(boxes_.last(), std::string("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no se puede "
                                        "escribir el fichero \"/dev/full\": No queda espacio en "
                                        "el disco)"));
    QCOMPARE(widget<QLabel>("lblProgresoImpresion")->text(),
             QStringLiteral("Boletos impresos : 0"));
    chooser_.names = {"full"};
    // Fresh fakes, so last() can only be the summary's message.
    boxes_ = FakeMessageBoxes();
    press("cmdImprimirResumen");
    QVERIFY2(boxes_.last().find("No queda espacio en el disco") != std::string::npos,
             boxes_.last().c_str());
    // A queue that takes no jobs.
    auto* printers = widget<QComboBox>("cboNombreImpresora");
    // The queue that refuses jobs is optional: without it the test skips, unless pdfQueueRequired
    // makes it fail.
    if (printers->findText(QStringLiteral("GALOPEX-REJECT")) < 0) {
        if (test::pdfQueueRequired()) QFAIL("no GALOPEX-REJECT queue (scripts/ensure-cups.sh)");
        QSKIP("no GALOPEX-REJECT queue; scripts/ensure-cups.sh sets it up");
    }
    choosePrinter(QStringLiteral("GALOPEX-REJECT"));
    printInterval(1, 2);
    QCOMPARE(boxes_.last(), std::string("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (la impresora "
                                        "\"GALOPEX-REJECT\" no acepta trabajos)"));
    QCOMPARE(widget<QLabel>("lblProgresoImpresion")->text(),
             QStringLiteral("Boletos impresos : 0"));
}

QTEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
