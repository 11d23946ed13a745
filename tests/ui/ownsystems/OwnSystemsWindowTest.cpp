/*
 * Drives the own-systems window through its named widgets, using fake message boxes, a fake file
 * chooser and a fake document opener, and checks both what the window shows and what it leaves in
 * the shared AppState. init builds a fresh AppState, Session and window for every test, so no bet
 * list carries over from one test to the next. Loads go through the fake chooser, which returns
 * either a fixture or a file the test writes into a temporary folder, and a load counts as
 * finished once loading() turns false. A generated system is compared byte for byte with a
 * fixture, and its size is read from state_->finalCount.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <sstream>

#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"
#include "ui/ownsystems/OwnSystemsWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Longest wait, in milliseconds, for a background load to end; every QTRY wait on loading() uses
// it, including the one in cleanup.
constexpr int kLoadTimeout = 60000;
// Folder of fixture files, fixed at build time by the GALOPEX_FIXTURES_DIR macro; fixture loads
// point the chooser here, and saved output is compared with files under it.
const std::string kFixtures = GALOPEX_FIXTURES_DIR;

}  // namespace

class OwnSystemsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensEmptyWithItsControls();
    void cellClicksCountAndTheToolClears();
    void outputsNeedLoadedBets();
    void loadShowsCountAndShapes();
    void loadShowsTheLabelsBeforeItsWarning();
    void failedLoadClearsTheEarlierName();
    void saveWritesWhatTheCommandLineWrites();
    void viewAndPrintGiveTheSameSystem();
    void shapeMismatchGeneratesNothing();
    void closingReleasesTheLists();

  private:
    // Finds a control by object name anywhere under the window; any failed lookup or wrong type is
    // left to findControl.
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    QString text(const QString& name) const { return widget<QLabel>(name)->text(); }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    // Race p and horse h are both 1-based, but the label names count horses from 0, so
    // clickCell(6, 5) clicks lblPartido6_4.
    void clickCell(int p, int h) {
        QTest::mouseClick(widget<QLabel>(QStringLiteral("lblPartido%1_%2").arg(p).arg(h - 1)),
                          Qt::LeftButton);
    }
    // Points the fake chooser at the fixture folder, presses the load button, then waits for the
    // background load to end so the checks that follow see its result.
    void load(const std::string& file) {
        chooser_.folder = kFixtures;
        chooser_.names = {file};
        press("cmdDesdeFichero");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->loading(), kLoadTimeout);
    }
    // The forecast of ownsystem_base.xml: 11,13 / 04,08,15 / 20 / 01,02 / 16,17 / 05.
    void markBaseForecast() {
        // One horse list for each race, 1 to 6, giving the shape 2-3-1-2-2-1; sorted, that is
        // 3-2-2-2-1-1, the same as the sorted shape of ownsystem_system.txt.
        const std::vector<std::vector<int>> horses = {{11, 13}, {4, 8, 15}, {20},
                                                      {1, 2},   {16, 17},   {5}};
        for (int p = 1; p <= 6; ++p)
            for (int h : horses[p - 1]) clickCell(p, h);
    }

    // dataHome_ becomes XDG_DATA_HOME for the whole run; files_ holds the files tests write and
    // the targets of their saves.
    QTemporaryDir dataHome_;
    QTemporaryDir files_;
    // Members are destroyed in reverse order, so window_ goes before the fakes, the session and
    // the state it was built on, and session_ goes before the state it refers to.
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    FakeMessageBoxes boxes_;
    FakeFileChooser chooser_;
    FakeDocumentOpener opener_;
    std::unique_ptr<OwnSystemsWindow> window_;
};

void OwnSystemsWindowTest::initTestCase() {
    // Set once, before any window is built, so everything the program stores under its data folder
    // lands in the temporary folder.
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
}

void OwnSystemsWindowTest::init() {
    // Fresh fakes drop the queued names, recorded messages and call counts left by the previous
    // test.
    boxes_ = FakeMessageBoxes();
    chooser_ = FakeFileChooser();
    opener_ = FakeDocumentOpener();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
    window_ = std::make_unique<OwnSystemsWindow>(*session_, boxes_, chooser_, opener_);
    window_->show();
    // Clicks and isVisible checks need a window that is really on screen, so the test waits for it
    // to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void OwnSystemsWindowTest::cleanup() {
    // Any load still running is waited out before the window it reports to is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->loading(), kLoadTimeout);
    window_.reset();
}

void OwnSystemsWindowTest::opensEmptyWithItsControls() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("SISTEMAS PROPIOS"));
    QCOMPARE(text("lblApuCargadas"), QStringLiteral("0"));
    QVERIFY(text("lblTipoSistemaImportado").isEmpty());
    QCOMPARE(text("lblCarrera_5"), QStringLiteral(" Colocado"));
    QCOMPARE(text("Label10"), QStringLiteral("CABALLOS PRONOSTICADOS"));
    // The six count labels, one per race, are numbered 0 to 5.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(text(QStringLiteral("lblApuestasPartido_%1").arg(p)), QStringLiteral("0"));
    QCOMPARE(widget("imgInicializarResultados")->toolTip(),
             QStringLiteral("Inicializa todos los resultados"));
    QCOMPARE(
        widget("cmdVer")->toolTip(),
        QStringLiteral("Muestra en el Bloc de Notas en formato ASCII el Sistema Propio generado"));
    QCOMPARE(widget<QAbstractButton>("cmdGuardar")->text(), QStringLiteral("&Guardar"));
}

void OwnSystemsWindowTest::cellClicksCountAndTheToolClears() {
    // The label for horse 5 of race 6, the first cell clicked below.
    auto* cell = widget<QLabel>("lblPartido6_4");
    clickCell(6, 5);
    clickCell(6, 7);
    // A first click marks a cell, which turns its background red.
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(192, 0, 0));
    // The colocado counts every horse here: no rule of the main window applies.
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("2"));
    // A second click on the same cell unmarks it: the race 6 count drops from 2 to 1 and the
    // background turns white again.
    clickCell(6, 5);
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("1"));
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(Qt::white));
    // A mark in race 1 means the clear button below has to reset more than one race.
    clickCell(1, 1);
    press("imgInicializarResultados");
    for (int p = 0; p < 6; ++p)
        QCOMPARE(text(QStringLiteral("lblApuestasPartido_%1").arg(p)), QStringLiteral("0"));
    // Horse 7 of race 6 was still marked before the clear, so its white background shows the clear
    // reset the colours as well as the counts.
    QCOMPARE(widget<QLabel>("lblPartido6_6")->palette().color(QPalette::Window), QColor(Qt::white));
}

void OwnSystemsWindowTest::outputsNeedLoadedBets() {
    // With no bets imported, each output button is refused with the same error before it asks for
    // a file or opens a document, as the two checks after the loop show.
    for (const char* button : {"cmdImprimir", "cmdGuardar", "cmdVer"}) {
        press(button);
        QCOMPARE(boxes_.last(), std::string("ERROR: Hay 0 apuestas importadas"));
        QCOMPARE(boxes_.lastKind(), std::string("error"));
    }
    QCOMPARE(chooser_.calls, 0);
    QVERIFY(opener_.opened.empty());
}

void OwnSystemsWindowTest::loadShowsCountAndShapes() {
    load("ownsystem_system.txt");
    QVERIFY(boxes_.shown.empty());
    QCOMPARE(chooser_.lastFilter, 1);
    QCOMPARE(text("lblApuCargadas"), QStringLiteral("4"));
    QCOMPARE(widget<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("ownsystem_system.txt"));
    // Read in race order, the shape counts the horses the loaded bets use in each race; the sorted
    // label shows the same counts from largest to smallest, so 3-2-2-1-1-2 becomes (3-2-2-2-1-1).
    QCOMPARE(text("lblTipoSistemaImportado"), QStringLiteral("3-2-2-1-1-2"));
    QCOMPARE(text("lblTipoSistemaImportadoORDENADO"), QStringLiteral("(3-2-2-2-1-1)"));
    QVERIFY(widget("lblTipoSistemaImportadoORDENADO")->isVisible());
    const QByteArray shots = qgetenv("GALOPEX_SHOTS");
    // A screenshot is saved only when GALOPEX_SHOTS names a folder.
    if (!shots.isEmpty()) window_->grab().save(QString::fromUtf8(shots) + "/own_systems.png");
    // The load leaves the grid and the final list alone.
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("0"));
    QCOMPARE(state_->finalCount, 0);

    // A larger file counts its bets as it goes and ends with all of them.
    const std::string many = files_.filePath(QStringLiteral("many.txt")).toStdString();
    {
        std::ofstream out(many, std::ios::binary);
        // Each line holds six two-digit horse numbers and ends with CRLF; only race 6 alternates
        // between 07 and 06, so the expected shape is 1-1-1-1-1-2.
        for (int i = 0; i < 25000; ++i) out << "0102030405" << (i % 2 ? "06" : "07") << "\r\n";
    }
    chooser_.folder = files_.path().toStdString();
    chooser_.names = {"many.txt"};
    press("cmdDesdeFichero");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->loading(), kLoadTimeout);
    QCOMPARE(text("lblApuCargadas"), QStringLiteral("25000"));
    QCOMPARE(text("lblTipoSistemaImportado"), QStringLiteral("1-1-1-1-1-2"));
}

void OwnSystemsWindowTest::loadShowsTheLabelsBeforeItsWarning() {
    const std::string odd = files_.filePath(QStringLiteral("odd.txt")).toStdString();
    {
        std::ofstream out(odd, std::ios::binary);
        // Two bets whose first race differs; the load is expected to end with exactly one warning.
        out << "010203040506\r\n210203040507\r\n";
    }
    QString countAtWarning;
    QString shapeAtWarning;
    // The hook runs while the warning is on screen, so the values it reads show whether the labels
    // were filled before the warning appeared.
    boxes_.whenShown = [&](const test::ShownMessage&) {
        countAtWarning = text("lblApuCargadas");
        shapeAtWarning = text("lblTipoSistemaImportado");
    };
    chooser_.folder = files_.path().toStdString();
    chooser_.names = {"odd.txt"};
    press("cmdDesdeFichero");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->loading(), kLoadTimeout);
    QCOMPARE(boxes_.shown.size(), size_t{1});
    QCOMPARE(boxes_.lastKind(), std::string("warning"));
    QCOMPARE(countAtWarning, QStringLiteral("2"));
    QCOMPARE(shapeAtWarning, QStringLiteral("1-1-1-1-1-2"));
}

void OwnSystemsWindowTest::failedLoadClearsTheEarlierName() {
    load("ownsystem_system.txt");
    QCOMPARE(widget<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("ownsystem_system.txt"));
    chooser_.folder = files_.path().toStdString();
    // No such file exists in files_, so the load fails with an error and must blank everything the
    // earlier load had filled in.
    chooser_.names = {"no_existe.txt"};
    press("cmdDesdeFichero");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->loading(), kLoadTimeout);
    QCOMPARE(boxes_.lastKind(), std::string("error"));
    QCOMPARE(text("lblApuCargadas"), QStringLiteral("0"));
    QCOMPARE(widget<QLineEdit>("txtFicheroASCII")->text(), QString());
    QCOMPARE(text("lblTipoSistemaImportado"), QString());
}

void OwnSystemsWindowTest::saveWritesWhatTheCommandLineWrites() {
    load("ownsystem_system.txt");
    markBaseForecast();
    chooser_.folder = files_.path().toStdString();
    chooser_.names = {"own.txt"};
    press("cmdGuardar");
    // If any message was shown, its text becomes the failure message.
    QVERIFY2(boxes_.shown.empty(), boxes_.last().c_str());
    // The save dialog was offered the name SistemaPropio.txt.
    QCOMPARE(chooser_.lastProposed, std::string("SistemaPropio.txt"));
    QCOMPARE(test::fileBytes(files_.filePath(QStringLiteral("own.txt")).toStdString()),
             test::fileBytes(kFixtures + "/ownsystem_generated.txt"));
    // Saving also fills the final list with the generated system's 4 bets.
    QCOMPARE(state_->finalCount, 4);
}

void OwnSystemsWindowTest::viewAndPrintGiveTheSameSystem() {
    load("ownsystem_system.txt");
    markBaseForecast();
    press("cmdVer");
    QCOMPARE(opener_.opened.size(), size_t{1});
    QCOMPARE(test::fileBytes(opener_.opened[0]),
             test::fileBytes(kFixtures + "/ownsystem_generated.txt"));
    // Printing opens the print window on the generated list.
    QString coupons;
    // The print dialog is modal, so press() does not return until it closes; the timer fires while
    // it is open, reads the two fields and closes it with cmdVolver. If no frmImprimir is open,
    // coupons stays empty and the compare below fails.
    QTimer::singleShot(200, [&coupons] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("frmImprimir")) return;
        coupons = dialog->findChild<QLabel*>(QStringLiteral("lblBoletos"))->text();
        coupons +=
            " " + dialog->findChild<QLineEdit*>(QStringLiteral("txtNombreQuinielaBase"))->text();
        dialog->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"))->click();
    });
    press("cmdImprimir");
    QCOMPARE(coupons, QStringLiteral("4 (4 Apuestas) ownsystem_system.txt"));
}

void OwnSystemsWindowTest::shapeMismatchGeneratesNothing() {
    load("ownsystem_system.txt");
    markBaseForecast();
    clickCell(3, 1);  // 2-3-2-2-2-1 no longer fits 3-2-2-1-1-2
    chooser_.folder = files_.path().toStdString();
    chooser_.names = {"never.txt"};
    press("cmdGuardar");
    QCOMPARE(boxes_.last(),
             std::string("ERROR: El Sistema creado NO coincide con el sistema importado"));
    // The only chooser call comes from the load, so the refused save never asked for a file.
    QCOMPARE(chooser_.calls, 1);  // the load's dialog only
    QCOMPARE(state_->finalCount, 0);
    QVERIFY(state_->finalBets.empty());
}

void OwnSystemsWindowTest::closingReleasesTheLists() {
    load("ownsystem_system.txt");
    markBaseForecast();
    press("cmdVer");
    QCOMPARE(state_->finalCount, 4);
    QVERIFY(!state_->importedBets.empty());
    // Closing through cmdVolver hides the window and empties the final list, the imported bets and
    // their indices.
    press("cmdVolver");
    QVERIFY(!window_->isVisible());
    QCOMPARE(state_->finalCount, 0);
    QVERIFY(state_->finalBets.empty());
    QVERIFY(state_->importedBets.empty());
    QVERIFY(state_->importedIndices.empty());
}

QTEST_MAIN(OwnSystemsWindowTest)
#include "OwnSystemsWindowTest.moc"
