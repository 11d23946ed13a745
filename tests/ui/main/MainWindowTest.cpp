/*
 * Drives the main window end to end through a fresh MainWindowHarness per test: init builds it,
 * cleanup drops it, and each slot clicks grid cells, presses named controls, then reads labels,
 * the session and the shared AppState back. Message boxes, the file chooser and the opener are the
 * harness's recording fakes. Tests queue answers or file names before a press and check what was
 * shown, asked or opened afterwards. Runs that go on the worker are awaited with pressAndWait or
 * QTRY and kRunTimeout. Several tests compare the window's result with engineResult, which runs
 * Calculation directly on a copy of the session.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <memory>
#include <sstream>

#include "DialogDriver.h"
#include "MainWindowHarness.h"
#include "TestFiles.h"
#include "core/Progress.h"
#include "core/ReductionOptions.h"
#include "files/bets/AsciiBetImport.h"
#include "files/reports/ReportFile.h"
#include "pipeline/Calculation.h"
#include "ui/main/HelpActions.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/ForecastGridWidget.h"
#include "ui/widgets/JobWorker.h"
#include "ui/widgets/KeyFilters.h"

using namespace galopex;
using galopex::test::FakeMessageBoxes;

namespace {

// Taken from the harness so every wait on a run here uses the same limit as the harness's own
// pressAndWait.
constexpr int kRunTimeout = test::MainWindowHarness::kRunTimeout;

// The base file without the line that carries the date and time of writing.
std::string withoutStamp(const std::string& text) {
    // std::getline strips only the '\n', so a '\r' stays in the line. Each kept line then gets a
    // single "\n", so two files compare line for line, and a last line without an ending gains
    // one.
    std::stringstream in(text);
    std::string line, kept;
    while (std::getline(in, line))
        if (line.find("DatosGeneracionFicheroXML") == std::string::npos) kept += line + "\n";
    return kept;
}

}  // namespace

// Each private slot is a QTest case, run in declaration order, with init before and cleanup after
// each one, so no test sees another's window, state or fakes.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startsWithItsStartUpValues();
    void cellClicksToggleColoursAndCounters();
    void colocadoNotReducedCountsOne();
    void selectAllAndClearAll();
    void reductorAndStopOptionsShowTheirBoxes();
    // Data slot for the test below: QTest runs eachReductionTypeRunsWithItsRadius once per row
    // added here.
    void eachReductionTypeRunsWithItsRadius_data();
    void eachReductionTypeRunsWithItsRadius();
    void numericBoxesTakeDigitsOnly();
    void keyFiltersForEnterAndSigns();
    void directCalculationMatchesTheEngine();
    void colocadoQuestionComesBeforeTheRun();
    void smallReductionMatchesTheEngine();
    void stopDuringALongRunKeepsTheBestList();
    void aStoppedRunDoesNotStopTheNextOne();
    void whatARunDisablesLooksDisabled();
    void destroyingTheWindowDuringARunStopsTheWorkerFirst();
    void calculationFromAnImportedFile();
    void messagesOfTheRunAndTheImportAreShown();
    void closingIsRefusedWhileRunningAndAsksWhenUnsaved();
    void baseSwitchAsksAfterACalculation();
    void saveLoadAndSaveAgainGiveTheSameTree();
    void loadReportAndSaveFailureAreShown();
    void buttonsCheckTheFinalList();
    void scrutinyTakesAndGivesBackTheWinningColumn();
    void exportButtonsWriteTheBets();
    void summaryIsWrittenAndOpened();
    void ownSystemsAsksAndResets();
    void filtersAndTwinsButtons();
    void helpAboutAndCredits();

  private:
    // Lookup by object name, forwarded to the harness; T defaults to QWidget for checks that need
    // only visibility or enabled state.
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return h_->widget<T>(name);
    }
    QString text(const QString& name) const { return h_->text(name); }
    void clickCell(int p, int h) { h_->clickCell(p, h); }
    void press(const QString& name) { h_->press(name); }
    // Marks horses 1..horsesPerRace in races 1 to 5 and horses 1..colocadoHorses in column 6. For
    // example, markColumns(2, 3) with the colocado reduced gives 2^5 × 3 = 96 bets, or 32 when the
    // colocado counts as one.
    void markColumns(int horsesPerRace, int colocadoHorses) {
        for (int p = 1; p <= 5; ++p)
            for (int h = 1; h <= horsesPerRace; ++h) clickCell(p, h);
        for (int h = 1; h <= colocadoHorses; ++h) clickCell(6, h);
    }
    // One horse in each race and colocado horses 2 and 3: two bets that survive the rule
    // against the same horse first and second in race 5.
    void markTwoBets() {
        // markColumns(1, 0) leaves column 6 empty, so the two clicks below make it hold exactly
        // horses 2 and 3.
        markColumns(1, 0);
        clickCell(6, 2);
        clickCell(6, 3);
    }
    // The same wait as pressAndWait, applied to the calculate button.
    void calculateAndWait() { pressAndWait("cmdReducir"); }
    // A button whose work runs on the worker: waits until the window is free again.
    void pressAndWait(const char* name) { QVERIFY(h_->pressAndWait(QString::fromLatin1(name))); }
    // True only when all four parts of the running look hold at once: the green panel and the grid
    // are disabled, the stop button is shown and the save-reduction button is hidden. !locked()
    // therefore holds as soon as any one of them differs.
    bool locked() const {
        return !widget(QStringLiteral("picFondoVerde"))->isEnabled() &&
               !widget(QStringLiteral("picBASEporRESULTADOS"))->isEnabled() &&
               widget(QStringLiteral("cmdDetener"))->isVisible() &&
               !widget(QStringLiteral("cmdGuardarReduccion"))->isVisible();
    }
    // Runs the engine alone on a copy of the window's session, the question answered Yes.
    std::pair<int32_t, BetList> engineResult() {
        // A separate AppState and Session leave the window's state untouched. Only the grid, the
        // options and reduceColocado are copied, and recomputeTotal rebuilds the total from them
        // before the run.
        AppState state;
        Session session(state);
        session.grid = h_->window->session().grid;
        session.options = h_->window->session().options;
        session.reduceColocado = h_->window->session().reduceColocado;
        session.recomputeTotal();
        // Its first question is answered Yes, matching the true the tests queue on the window's
        // boxes before the same run.
        FakeMessageBoxes yes;
        yes.answers = {true};
        Progress progress;
        Calculation(session, progress, yes).run();
        // The count shown after the run, paired with the engine state's final bet list.
        return {session.reductionShown, state.finalBets};
    }
    // Checks the count in the session and in the label, then the bets byte for byte. Row 1 is
    // taken as the start of `shown` rows of kPositions bytes each.
    void compareWithEngine(const std::pair<int32_t, BetList>& engine) {
        const int32_t shown = h_->window->session().reductionShown;
        QCOMPARE(shown, engine.first);
        QCOMPARE(text(QStringLiteral("lblApuestasReduccion")), QString::number(shown));
        // Without this, two empty results would pass the comparisons above.
        QVERIFY(shown > 0);
        QCOMPARE(std::memcmp(h_->state.finalBets.row(1), engine.second.row(1),
                             static_cast<size_t>(shown) * kPositions),
                 0);
    }
    // Saves a picture only when GALOPEX_SHOTS names a folder; it is never asserted on.
    void saveShot(const QString& name) {
        const QByteArray folder = qgetenv("GALOPEX_SHOTS");
        if (!folder.isEmpty()) h_->window->grab().save(QString::fromUtf8(folder) + "/" + name);
    }

    // Owned here so that init can rebuild it and cleanup can destroy it, window and worker
    // included, between tests.
    std::unique_ptr<test::MainWindowHarness> h_;
};

void MainWindowTest::init() {
    // A new window, state and set of fakes for every test function.
    h_ = std::make_unique<test::MainWindowHarness>();
}

void MainWindowTest::cleanup() {
    // Destroying the harness here means a run or dialog left by one test cannot reach the next.
    h_.reset();
}

void MainWindowTest::startsWithItsStartUpValues() {
    QCOMPARE(h_->window->windowTitle(), QStringLiteral("GALOPEX Profesional " GALOPEX_VERSION));
    QCOMPARE(h_->window->objectName(), QStringLiteral("frmPrincipal"));
    QCOMPARE(widget<QComboBox>("cboTipoReduccion")->currentText(), QStringLiteral("Al directo"));
    QCOMPARE(widget<QComboBox>("cboReductor")->currentText(), QStringLiteral("Corvix"));
    QCOMPARE(widget<QComboBox>("cboModos")->currentText(), QStringLiteral("NºBajos"));
    QVERIFY(widget<QRadioButton>("optTipo_1")->isChecked());
    QCOMPARE(widget<QLineEdit>("txtPorcentaje")->text(), QStringLiteral("100"));
    QVERIFY(!widget("txtNColumnas")->isEnabled());
    QCOMPARE(widget<QLineEdit>("txtSECTOR")->text(), QStringLiteral("50"));
    QVERIFY(widget<QCheckBox>("chkActivarCiclos")->isChecked());
    QVERIFY(widget<QCheckBox>("chkReducirColocado")->isChecked());
    QVERIFY(widget<QCheckBox>("chkReducirColocado")->toolTip().isEmpty());
    // Lists 0 to 4 start at "1" and list 5 at "2".
    for (int p = 0; p < 6; ++p)
        QCOMPARE(widget<QComboBox>(QStringLiteral("cboColumnaGanadora_%1").arg(p))->currentText(),
                 p == 5 ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("Sin guardar.xml"));
    QVERIFY(widget<QRadioButton>("optBase_0")->isChecked());
    QVERIFY(!widget("txtFicheroASCII")->isVisible());
    QVERIFY(!widget("cmdDetener")->isVisible());
    // A zero-width bar label is how the window shows no progress.
    QCOMPARE(widget("lblProgressBar")->width(), 0);
    QCOMPARE(text("lblCarrera_4"), QStringLiteral(" Carrera 5->1º"));
    QCOMPARE(text("lblPartido3_9"), QStringLiteral("10"));
    QCOMPARE(widget("cmdReducir")->toolTip(),
             QStringLiteral("Genera, Filtra y Reduce una combinación dependiendo de las "
                            "opciones activadas"));
    QCOMPARE(widget<QAbstractButton>("cmdReducir")->text(), QStringLiteral("&CALCULAR"));
    // An untouched start-up base counts as saved, so the first change must clear this flag
    // (checked in the next test).
    QVERIFY(h_->state.baseSaved);
    saveShot(QStringLiteral("main_start.png"));
}

void MainWindowTest::cellClicksToggleColoursAndCounters() {
    auto* cell = widget<QLabel>("lblPartido1_6");
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(Qt::white));
    // Cell labels use a zero-based horse index: clickCell(1, 7) is race 1, horse 7, shown by
    // lblPartido1_6.
    clickCell(1, 7);
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(cell->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("1"));
    // The total stays 0 while any column is empty, even with race 1 marked.
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("0"));
    QVERIFY(!h_->state.baseSaved);
    // Horse 1 in races 2 to 6 plus a second horse in race 2 gives 1 × 2 × 1 × 1 × 1 × 1 = 2 bets.
    for (int p = 2; p <= 6; ++p) clickCell(p, 1);
    clickCell(2, 2);
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("2"));
    QCOMPARE(text("lblApuInicialesEURO"), QStringLiteral("2"));
    QCOMPARE(h_->state.totalDev, 2);
    // A second click on the only horse of a column empties it.
    clickCell(1, 7);
    QCOMPARE(cell->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("0"));
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("0"));
}

void MainWindowTest::colocadoNotReducedCountsOne() {
    markColumns(1, 0);
    // With the colocado reduced, its four horses multiply the single bet of races 1 to 5: total 4.
    for (int h = 1; h <= 4; ++h) clickCell(6, h);
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("4"));
    auto* colocado = widget<QCheckBox>("chkReducirColocado");
    QTest::mouseClick(colocado, Qt::LeftButton);
    QVERIFY(!colocado->isChecked());
    QCOMPARE(colocado->toolTip(),
             QStringLiteral("Reducir y tratar en los filtros el colocado : Desactivado"));
    // Unreduced, the colocado column counts as one bet, whatever is marked in it.
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("1"));
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("1"));
    // A fifth colocado horse added while unreduced still counts one; turning reduction back on
    // shows all 5.
    clickCell(6, 5);
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("1"));
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("1"));
    QTest::mouseClick(colocado, Qt::LeftButton);
    QCOMPARE(colocado->toolTip(),
             QStringLiteral("Reducir y tratar en los filtros el colocado : Activado"));
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("5"));
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("5"));
}

void MainWindowTest::selectAllAndClearAll() {
    // Reduction is switched off first, so select-all counts the colocado as one: 20^5 = 3,200,000.
    press("chkReducirColocado");
    press("imgALLCarreras");
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("3200000"));
    QCOMPARE(text("lblApuestasPartido_5"), QStringLiteral("1"));
    QCOMPARE(widget<QLabel>("lblPartido6_19")->palette().color(QPalette::Window),
             QColor(192, 0, 0));
    press("chkReducirColocado");
    // Reduction back on brings in the 20 colocado horses: 20^6 = 64,000,000.
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("64000000"));
    // Forced true so that the clear below visibly marks the base unsaved again.
    h_->state.baseSaved = true;
    press("imgINICarreras");
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("0"));
    for (int p = 0; p < 6; ++p)
        QCOMPARE(text(QStringLiteral("lblApuestasPartido_%1").arg(p)), QStringLiteral("0"));
    QCOMPARE(widget<QLabel>("lblPartido6_19")->palette().color(QPalette::Window),
             QColor(Qt::white));
    QVERIFY(!h_->state.baseSaved);
}

void MainWindowTest::reductorAndStopOptionsShowTheirBoxes() {
    // Index 0 of the reductor list hides the sector box and its label; index 1 shows them again.
    widget<QComboBox>("cboReductor")->setCurrentIndex(0);
    QVERIFY(widget("txtSECTOR")->isHidden());
    QVERIFY(widget("lblSectores")->isHidden());
    QCOMPARE(h_->window->session().options.reductorIndex, 0);
    widget<QComboBox>("cboReductor")->setCurrentIndex(1);
    QVERIFY(!widget("txtSECTOR")->isHidden());
    // optTipo_0 reduces by a number of columns, enabling that box and disabling the percentage.
    // optTipo_1 reverses it.
    press("optTipo_0");
    QVERIFY(widget("txtNColumnas")->isEnabled());
    QVERIFY(!widget("txtPorcentaje")->isEnabled());
    QVERIFY(h_->window->session().options.byColumns);
    press("optTipo_1");
    QVERIFY(!widget("txtNColumnas")->isEnabled());
    QVERIFY(widget("txtPorcentaje")->isEnabled());
}

void MainWindowTest::eachReductionTypeRunsWithItsRadius_data() {
    // Each row's tag is the text of a reduction-type entry, and its value is the radius that
    // correction must give it.
    QTest::addColumn<int>("radius");
    QTest::newRow("Al directo") << 0;
    QTest::newRow("Al 4 (n-1)") << 1;
    QTest::newRow("Al 3 (n-2)") << 2;
    QTest::newRow("Al 2 (n-3)") << 3;
}

void MainWindowTest::eachReductionTypeRunsWithItsRadius() {
    QFETCH(int, radius);
    auto* type = widget<QComboBox>("cboTipoReduccion");
    // The type is chosen by its visible text. The next line fails if no entry had that text, since
    // the selection would then not change.
    type->setCurrentText(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(type->currentText(), QString::fromUtf8(QTest::currentDataTag()));
    // Corrected on a copy, so the window's session options are left as they were.
    ReductionOptions options = h_->window->session().options;
    QCOMPARE(correctReductionOptions(options).radius, radius);
}

void MainWindowTest::numericBoxesTakeDigitsOnly() {
    auto* percentage = widget<QLineEdit>("txtPorcentaje");
    percentage->clear();
    // The filter is found as a child of the box; each key it rejects emits refused once.
    QSignalSpy refused(percentage->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    // 'a' and '-' are rejected (two refusals), leaving "95".
    QTest::keyClicks(percentage, QStringLiteral("9a-5"));
    QCOMPARE(percentage->text(), QStringLiteral("95"));
    QCOMPARE(refused.count(), 2);
    QTest::keyClick(percentage, Qt::Key_Backspace);
    QCOMPARE(percentage->text(), QStringLiteral("9"));
    // For this box, Return counts as a refused key, yet the session already holds "9".
    QTest::keyClick(percentage, Qt::Key_Return);
    QCOMPARE(refused.count(), 3);
    QCOMPARE(h_->window->session().options.percentageText, std::string("9"));
}

void MainWindowTest::keyFiltersForEnterAndSigns() {
    QLineEdit withEnter;
    // DigitsAndEnter lets Return through, so returnPressed fires once while 'x' is the only
    // refusal.
    auto* enterFilter =
        NumericKeyFilter::install(&withEnter, NumericKeyFilter::Kind::DigitsAndEnter);
    QSignalSpy returned(&withEnter, &QLineEdit::returnPressed);
    QSignalSpy enterRefused(enterFilter, &NumericKeyFilter::refused);
    QTest::keyClicks(&withEnter, QStringLiteral("12x"));
    QTest::keyClick(&withEnter, Qt::Key_Return);
    QCOMPARE(withEnter.text(), QStringLiteral("12"));
    QCOMPARE(returned.count(), 1);
    QCOMPARE(enterRefused.count(), 1);

    QLineEdit signedBox;
    // Signed keeps a leading minus.
    auto* signFilter = NumericKeyFilter::install(&signedBox, NumericKeyFilter::Kind::Signed);
    QSignalSpy signRefused(signFilter, &NumericKeyFilter::refused);
    QTest::keyClicks(&signedBox, QStringLiteral("-4+-"));
    QCOMPARE(signedBox.text(), QStringLiteral("-4"));
    QCOMPARE(signRefused.count(), 0);  // a late sign goes without a beep
    QTest::keyClicks(&signedBox, QStringLiteral("y"));
    QCOMPARE(signRefused.count(), 1);
}

void MainWindowTest::directCalculationMatchesTheEngine() {
    // Five races of two horses, three colocado horses not reduced: 32 bets, handed out.
    press("chkReducirColocado");
    markColumns(2, 3);
    QCOMPARE(text("lblApuIniciales"), QStringLiteral("32"));
    const auto engine = engineResult();
    calculateAndWait();
    QVERIFY(h_->boxes.shown.empty());
    compareWithEngine(engine);
    QCOMPARE(text("lblApuestasReduccion"), QStringLiteral("32"));
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("32"));
    QCOMPARE(text("lblApuCondicionadasEURO"), QStringLiteral("32"));
    // Race 5 winner 1 cannot get colocado 1: the hand-out skips it.
    for (int k = 1; k <= 32; ++k)
        QVERIFY(h_->state.finalBets.at(k, 6) != h_->state.finalBets.at(k, 5));
    // After a run the window is unlocked again: panels enabled, save shown, stop hidden.
    QVERIFY(widget("picFondoVerde")->isEnabled());
    QVERIFY(widget("picBASEporRESULTADOS")->isEnabled());
    QVERIFY(widget("cmdGuardarReduccion")->isVisible());
    QVERIFY(!widget("cmdDetener")->isVisible());
    saveShot(QStringLiteral("main_after_calculation.png"));
}

void MainWindowTest::colocadoQuestionComesBeforeTheRun() {
    markColumns(2, 2);
    // Entry 1 is not the direct type, so with two colocado horses reduced the window asks before
    // starting.
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    // No answer is queued, and the press ends at the question: no run starts and nothing is
    // conditioned.
    QCOMPARE(h_->boxes.lastKind(), std::string("question"));
    QCOMPARE(h_->boxes.last(),
             std::string("El colocado tiene más de un pronóstico y ha elegido reducirlo también,"
                         "\r\n¿ Desea continuar de todas formas ?"));
    QVERIFY(!h_->window->calculating());
    QVERIFY(widget("picFondoVerde")->isEnabled());
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("0"));

    // Clearing all makes the total 0, so the next press reports an error instead of asking.
    press("imgINICarreras");
    press("cmdReducir");
    QCOMPARE(h_->boxes.last(), std::string("ERROR: Apuestas del sistema TOTAL igual a 0."));
    QCOMPARE(h_->boxes.lastKind(), std::string("error"));
}

void MainWindowTest::smallReductionMatchesTheEngine() {
    // 2^5 × 2 = 64 bets with the colocado reduced.
    markColumns(2, 2);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    // One cycle only, so the run ends by itself and is the same every time.
    press("chkActivarCiclos");
    const auto engine = engineResult();
    // The Yes answers the colocado question, the only box shown during this run.
    h_->boxes.answers = {true};
    calculateAndWait();
    QCOMPARE(h_->boxes.shown.size(), size_t{1});
    compareWithEngine(engine);
    // Half of the 64 bets have the same horse first and second in race 5.
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("32"));
    QCOMPARE(text("lblCiclos"), QStringLiteral("1"));
    // The reduction must actually cut the 32 conditioned bets.
    QVERIFY(h_->window->session().reductionShown < 32);
}

void MainWindowTest::stopDuringALongRunKeepsTheBestList() {
    // Four horses in races 1 to 5 and one colocado: 4^5 = 1024 bets, long enough to stop while
    // running.
    markColumns(4, 1);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    QVERIFY(h_->window->calculating());
    QVERIFY(locked());
    // These two stay disabled during a run, beyond what locked() checks.
    QVERIFY(!widget("chkReducirColocado")->isEnabled());
    QVERIFY(!widget("cmdVerResumen")->isEnabled());
    // Cycles on: the run goes on until stopped. Wait for a few completed cycles.
    QTRY_VERIFY_WITH_TIMEOUT(text("lblCiclos").toInt() >= 3, kRunTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(widget("lblProgressBar")->width() > 0, kRunTimeout);
    // Read before the stop. Cycles may still finish before the stop takes effect, so the kept list
    // may be smaller.
    const int bestShown = text("lblApuestasReduccion").toInt();
    QVERIFY(bestShown > 0);
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    QVERIFY(!locked());
    QVERIFY(h_->boxes.shown.empty());
    const int32_t kept = h_->window->session().reductionShown;
    QVERIFY(kept > 0 && kept <= bestShown);
    QCOMPARE(text("lblApuestasReduccion"), QString::number(kept));
    QVERIFY(text("lblCiclos").toInt() >= 3);
    QCOMPARE(widget("lblProgressBar")->width(), 0);
    // Every kept bet names only marked horses, 1 to 4, in races 1 to 5.
    for (int k = 1; k <= kept; ++k)
        for (int p = 1; p <= 5; ++p)
            QVERIFY(h_->state.finalBets.at(k, p) >= 1 && h_->state.finalBets.at(k, p) <= 4);
}

namespace {

// The highest colour saturation among the pixels that show: low for a grey picture.
int saturation(const QImage& image) {
    // Uses hsvSaturation, 0 to 255. Fully transparent pixels are skipped so the icon's empty
    // margin does not count, and an empty image gives 0.
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0) most = std::max(most, c.hsvSaturation());
        }
    return most;
}

}  // namespace

void MainWindowTest::whatARunDisablesLooksDisabled() {
    markColumns(4, 1);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    QVERIFY(h_->window->calculating());
    const QString shots = QString::fromUtf8(qgetenv("GALOPEX_SHOTS"));
    // The same picture helper as saveShot, written inline under its own name.
    if (!shots.isEmpty()) h_->window->grab().save(shots + "/principal_calculando.png");
    // Their icons are grey and faded while they do not answer.
    for (const char* name : {"cmdSeleccionarGemelas", "cmdAyuda", "imgAcercade"}) {
        auto* button = widget<QToolButton>(QString::fromLatin1(name));
        QVERIFY2(!button->isEnabled(), name);
        const QIcon icon = button->icon();
        const QImage normal = icon.pixmap(button->iconSize(), QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(button->iconSize(), QIcon::Disabled).toImage();
        // The disabled pixmap must differ from the normal one, not just equal it with a low
        // saturation.
        QVERIFY2(disabled != normal, name);
        // 20 out of 255 allows near-grey antialiasing while rejecting any coloured icon.
        QVERIFY2(saturation(disabled) < 20, name);
    }
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    QVERIFY(widget("cmdAyuda")->isEnabled());
}

void MainWindowTest::aStoppedRunDoesNotStopTheNextOne() {
    markColumns(4, 1);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    // One completed cycle first, so the stop lands in a run that is really going.
    QTRY_VERIFY_WITH_TIMEOUT(text("lblCiclos").toInt() >= 1, kRunTimeout);
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    // One cycle only: a stop left over from the first run would end this one with none.
    press("chkActivarCiclos");
    calculateAndWait();
    QCOMPARE(text("lblCiclos"), QStringLiteral("1"));
    QVERIFY(h_->window->session().reductionShown > 0);
}

// Drops the window mid-run, then checks that the shared final list stays still.
void MainWindowTest::destroyingTheWindowDuringARunStopsTheWorkerFirst() {
    markColumns(4, 1);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    QTRY_VERIFY_WITH_TIMEOUT(text("lblCiclos").toInt() >= 1, kRunTimeout);
    // The window is destroyed while its worker is still cycling.
    h_->window.reset();
    // The worker is gone with the window: the shared lists no longer change.
    const BetList::Cells kept = h_->state.finalBets.cells();
    // Three poll intervals, so a worker that had survived would have had several chances to write.
    QTest::qWait(3 * JobWorker::kPollMilliseconds);
    QVERIFY(h_->state.finalBets.cells() == kept);
    // A window is put back so the harness is whole again when cleanup destroys it.
    h_->window = std::make_unique<MainWindow>(h_->state, h_->boxes, h_->chooser, h_->opener);
}

void MainWindowTest::calculationFromAnImportedFile() {
    press("optBase_1");
    QVERIFY(widget("txtFicheroASCII")->isVisible());
    // Five lines, one only four digits long and one with trailing text; the import counts four
    // bets.
    const std::string bets =
        "010203040506\r\n020203040501\r\n010303040506\r\n0102\r\n020303040501 x\r\n";
    h_->writeFile("bets.txt", bets);
    h_->chooser.names = {"bets.txt"};
    press("cmdDesdeFichero");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    // The chooser is asked with this title and filter 1 for the text file.
    QCOMPARE(h_->chooser.lastTitle, std::string("Abrir Fichero"));
    QCOMPARE(h_->chooser.lastFilter, 1);
    QVERIFY(h_->boxes.shown.empty());
    QCOMPARE(widget<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("bets.txt"));
    QCOMPARE(text("lblApuImportadas"), QStringLiteral("4"));
    QCOMPARE(text("lblApuImportadasEURO"), QStringLiteral("4"));
    QCOMPARE(text("lblApuestasReduccion"), QStringLiteral("4"));
    // The grid is locked, so greyed; its marks keep the marked colour for an enabled grid.
    QCOMPARE(widget<QLabel>("lblPartido2_2")->palette().color(QPalette::Active, QPalette::Window),
             QColor(192, 0, 0));
    QCOMPARE(widget<QLabel>("lblPartido6_0")->palette().color(QPalette::Active, QPalette::Window),
             QColor(192, 0, 0));

    // The engine path: the same file goes through a plain Session switched to base source 1,
    // imported, then calculated with quiet boxes.
    AppState engineState;
    Session engineSession(engineState);
    FakeMessageBoxes quiet;
    Progress progress;
    engineSession.switchBaseSource(1, quiet);
    importAsciiBets(engineSession, h_->filePath("bets.txt"), "bets.txt", progress, quiet);
    Calculation(engineSession, progress, quiet).run();

    calculateAndWait();
    QVERIFY(h_->boxes.shown.empty());
    QCOMPARE(h_->window->session().reductionShown, engineSession.reductionShown);
    QCOMPARE(text("lblApuestasReduccion"), QStringLiteral("4"));
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("4"));
    // Only the four bets that both sides produced are compared byte for byte.
    QCOMPARE(std::memcmp(h_->state.finalBets.row(1), engineState.finalBets.row(1), 4 * kPositions),
             0);
    // The grid stays locked while the base comes from a file.
    QVERIFY(!widget("picBASEporRESULTADOS")->isEnabled());
    QVERIFY(widget("picFondoVerde")->isEnabled());
}

void MainWindowTest::messagesOfTheRunAndTheImportAreShown() {
    // Race 5 and colocado on the same single horse: the conditions leave nothing.
    markColumns(1, 1);
    calculateAndWait();
    QCOMPARE(h_->boxes.shown.size(), size_t{1});
    QCOMPARE(h_->boxes.lastKind(), std::string("error"));
    QCOMPARE(h_->boxes.last(),
             std::string("ERROR: Se han generado 0 apuestas después de condicionar, "
                         "cambie las condiciones o el pronóstico"));
    QCOMPARE(text("lblApuestasReduccion"), QStringLiteral("0"));
    // An empty result still leaves the window unlocked.
    QVERIFY(!locked());

    press("optBase_1");
    // The only line is too short to form a bet, so the import yields 0 and warns about the format.
    h_->writeFile("empty.txt", "0102\r\n");
    h_->chooser.names = {"empty.txt"};
    press("cmdDesdeFichero");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);
    QCOMPARE(h_->boxes.lastKind(), std::string("warning"));
    QCOMPARE(h_->boxes.last(), std::string("AVISO : Se han importado 0 apuestas.\r\nEl fichero ha "
                                           "de estar en formato: 010203040506"));
    QCOMPARE(text("lblApuImportadas"), QStringLiteral("0"));
}

void MainWindowTest::closingIsRefusedWhileRunningAndAsksWhenUnsaved() {
    markColumns(4, 1);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
    press("cmdReducir");
    QVERIFY(h_->window->calculating());
    // close() returns false while calculating, and no question is shown.
    QVERIFY(!h_->window->close());
    QVERIFY(h_->boxes.shown.empty());
    QTRY_VERIFY_WITH_TIMEOUT(text("lblCiclos").toInt() >= 1, kRunTimeout);
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), kRunTimeout);

    // Unsaved and refused: the window stays open. Then Yes closes it, for two questions in all.
    h_->boxes.answers = {false};
    QVERIFY(!h_->window->close());
    QCOMPARE(h_->boxes.last(), std::string("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA "
                                           "SALIR DE TODAS FORMAS ?"));
    QVERIFY(h_->window->isVisible());
    h_->boxes.answers = {true};
    QVERIFY(h_->window->close());
    QCOMPARE(h_->boxes.shown.size(), size_t{2});
    // Closing after Yes clears the final bet list.
    QVERIFY(h_->state.finalBets.empty());
}

void MainWindowTest::baseSwitchAsksAfterACalculation() {
    // No calculation yet: no question.
    press("optBase_1");
    QVERIFY(h_->boxes.shown.empty());
    press("optBase_0");
    QVERIFY(h_->boxes.shown.empty());

    markTwoBets();
    // Entry 6 is set here to show later that the switch keeps the winning-column lists.
    widget<QComboBox>("cboColumnaGanadora_2")->setCurrentIndex(6);
    calculateAndWait();
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("2"));

    press("optBase_1");
    QCOMPARE(h_->boxes.lastKind(), std::string("question"));
    QCOMPARE(h_->boxes.last(), std::string("Ha habido cambios en su combinación y estos se "
                                           "perderán si cambia el tipo de Base,\r\n¿ Desea "
                                           "cambiar de todas formas ?"));
    // No answer was queued, so the switch is refused: the radio stays on 0 and the results stay.
    QVERIFY(widget<QRadioButton>("optBase_0")->isChecked());
    QCOMPARE(h_->boxes.shown.size(), size_t{1});
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("2"));
    QVERIFY(widget("txtFicheroBASE")->isVisible());

    // A filter switch is set so the accepted switch can be seen to reset it.
    h_->state.conditions.filterActive[kGroupsSwitch] = 1;
    h_->boxes.answers = {true};
    press("optBase_1");
    QCOMPARE(h_->boxes.shown.size(), size_t{2});
    QVERIFY(widget<QRadioButton>("optBase_1")->isChecked());
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("0"));
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("0"));
    QCOMPARE(h_->state.conditions.filterActive[kGroupsSwitch], 0);
    // The accepted switch leaves an empty base, which counts as saved.
    QVERIFY(h_->state.baseSaved);
    for (const char* shown : {"txtFicheroASCII", "cmdDesdeFichero", "cmdAbrirFiltrosSOLO",
                              "cmdGuardarFiltrosSOLO", "lblApuImportadas"})
        QVERIFY2(widget(shown)->isVisible(), shown);
    for (const char* hidden : {"txtFicheroBASE", "cmdAbrirBASE", "cmdGuardarBASE",
                               "picNumeroApuestas", "cmdSeleccionarGemelas", "imgINICarreras",
                               "imgALLCarreras", "lblApuIniciales", "lblApuestas_0"})
        QVERIFY2(!widget(hidden)->isVisible(), hidden);
    QVERIFY(!widget("picBASEporRESULTADOS")->isEnabled());
    QVERIFY(!widget("lblTitDesdeCero")->isEnabled());
    QVERIFY(widget("lblTitDesdeFichero")->isEnabled());
    QVERIFY(widget<QCheckBox>("chkReducirColocado")->isChecked());
    // The winning-column lists keep what they showed.
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_2")->currentIndex(), 6);

    // Switching back right after the reset asks nothing and shows the start-up name again.
    press("optBase_0");
    QCOMPARE(h_->boxes.shown.size(), size_t{2});
    QVERIFY(widget("picBASEporRESULTADOS")->isEnabled());
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("Sin guardar.xml"));
}

void MainWindowTest::saveLoadAndSaveAgainGiveTheSameTree() {
    markColumns(2, 3);
    // A third horse in race 3 (lblPartido3_16) gives 2 × 2 × 3 × 2 × 2 × 3 = 144 bets.
    clickCell(3, 17);
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(2);
    widget<QComboBox>("cboReductor")->setCurrentIndex(0);
    widget<QLineEdit>("txtPorcentaje")->setText(QStringLiteral("87"));
    press("chkActivarCiclos");
    // List entries are zero-based and show entry + 1, so entry 11 shows 12. List 4 holds
    // winningColumn[5], checked after the load.
    widget<QComboBox>("cboColumnaGanadora_4")->setCurrentIndex(11);

    h_->chooser.names = {"first.xml"};
    press("cmdGuardarBASE");
    QCOMPARE(h_->chooser.lastTitle, std::string("Guardar una BASE de GALOPEX en XML"));
    QCOMPARE(h_->chooser.lastProposed, std::string("Sin guardar.xml"));
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("first.xml"));
    QVERIFY(h_->state.baseSaved);

    // Everything saved is changed before the load, so each restored value below comes from the
    // file.
    press("imgINICarreras");
    widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(0);
    widget<QComboBox>("cboColumnaGanadora_4")->setCurrentIndex(0);
    h_->chooser.names = {"first.xml"};
    press("cmdAbrirBASE");
    QCOMPARE(h_->chooser.lastTitle, std::string("Abrir una BASE de GALOPEX en XML"));
    QCOMPARE(h_->chooser.lastFilter, 2);
    QVERIFY(h_->boxes.shown.empty());
    QCOMPARE(text("lblApuestasPartido_2"), QStringLiteral("3"));
    QCOMPARE(text("lblApuIniciales"), QString::number(2 * 2 * 3 * 2 * 2 * 3));
    QCOMPARE(widget<QLabel>("lblPartido3_16")->palette().color(QPalette::Window),
             QColor(192, 0, 0));
    QCOMPARE(widget<QComboBox>("cboTipoReduccion")->currentIndex(), 2);
    QCOMPARE(widget<QComboBox>("cboReductor")->currentIndex(), 0);
    QVERIFY(widget("txtSECTOR")->isHidden());
    QCOMPARE(widget<QLineEdit>("txtPorcentaje")->text(), QStringLiteral("87"));
    QVERIFY(!widget<QCheckBox>("chkActivarCiclos")->isChecked());
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_4")->currentIndex(), 11);
    QCOMPARE(h_->state.winningColumn[5], uint8_t{12});

    h_->chooser.names = {"second.xml"};
    press("cmdGuardarBASE");
    // The proposed name is the last one saved or loaded, no longer the start-up name.
    QCOMPARE(h_->chooser.lastProposed, std::string("first.xml"));
    const std::string first = test::fileBytes(h_->filePath("first.xml"));
    const std::string second = test::fileBytes(h_->filePath("second.xml"));
    QVERIFY(first.find("PRONOSTICO") != std::string::npos);
    // Saved twice from a load of the same file, the two must match apart from the stamp line.
    QCOMPARE(withoutStamp(second), withoutStamp(first));

    // A cancelled dialog changes nothing.
    const int calls = h_->chooser.calls;
    press("cmdGuardarBASE");
    // The chooser was still called once, and the name box keeps "second.xml".
    QCOMPARE(h_->chooser.calls, calls + 1);
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("second.xml"));
}

void MainWindowTest::loadReportAndSaveFailureAreShown() {
    h_->writeFile("broken.xml", "<XML><BASE>");
    h_->chooser.names = {"broken.xml"};
    press("cmdAbrirBASE");
    QCOMPARE(h_->boxes.lastKind(), std::string("error"));
    // rfind with start 0 acts as a starts-with check. The rest of the message carries the file
    // path.
    QVERIFY(h_->boxes.last().rfind("ERRORES detectados al cargar la BASE:\r\n\r\nFICHERO : ", 0) ==
            0);
    // A failed load still shows the name that was chosen.
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("broken.xml"));

    clickCell(1, 1);
    // Saving into a folder that does not exist makes the write fail.
    h_->chooser.folder = h_->filePath("no/such/folder");
    h_->chooser.names = {"lost.xml"};
    press("cmdGuardarBASE");
    QCOMPARE(h_->boxes.last(), std::string("ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO"));
    QCOMPARE(widget<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("broken.xml"));
    // The click above made the base unsaved, and the failed save leaves it that way.
    QVERIFY(!h_->state.baseSaved);
}

void MainWindowTest::buttonsCheckTheFinalList() {
    // With nothing marked, each button fails on the total.
    for (const char* button : {"cmdGarantias", "cmdEscrutar", "cmdImprimir", "cmdAnalisis"}) {
        press(button);
        QCOMPARE(h_->boxes.last(), std::string("ERROR: Apuestas TOTALES igual a 0."));
    }
    markTwoBets();
    // Marked but not calculated: each fails because no final list exists.
    for (const char* button : {"cmdGarantias", "cmdEscrutar", "cmdImprimir", "cmdAnalisis"}) {
        press(button);
        QCOMPARE(h_->boxes.last(), std::string("ERROR: No hay apuestas generadas."));
        QCOMPARE(h_->boxes.lastKind(), std::string("error"));
    }
    calculateAndWait();
    // After the run the final count is still 0; each button below must fill it before opening its
    // window.
    QCOMPARE(h_->state.finalCount, 0);
    const struct {
        const char* button;
        const char* window;
    } opened[] = {{"cmdGarantias", "frmGarantiasTOTAL"},
                  {"cmdEscrutar", "frmEscrutar"},
                  {"cmdImprimir", "frmImprimir"},
                  {"cmdAnalisis", "frmAnalisis"}};
    for (const auto& o : opened) {
        // Reset each round, so every button is shown to fill the count again.
        h_->state.finalCount = 0;
        h_->boxes.shown.clear();
        QString shown;
        int32_t finalCountThere = -1;
        // A zero timer fires inside the modal loop that the press starts. It records the window's
        // name and the count seen there, then leaves through cmdVolver.
        QTimer::singleShot(0, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (window == nullptr) return;
            shown = window->objectName();
            finalCountThere = h_->state.finalCount;
            window->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"))->click();
        });
        press(o.button);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(h_->state.finalCount, 2);
        QCOMPARE(shown, QString::fromLatin1(o.window));
        QCOMPARE(finalCountThere, 2);
        QVERIFY(h_->boxes.shown.empty());
    }
}

void MainWindowTest::scrutinyTakesAndGivesBackTheWinningColumn() {
    markTwoBets();
    calculateAndWait();
    // Entry 2 shows 3, so the main window's winning column is 1 1 1 1 1 3.
    widget<QComboBox>("cboColumnaGanadora_5")->setCurrentIndex(2);
    QString category;
    QTimer::singleShot(0, this, [&] {
        QWidget* scrutiny = QApplication::activeModalWidget();
        QVERIFY(scrutiny && scrutiny->objectName() == QLatin1String("frmEscrutar"));
        // 01 01 01 01 01 02 against the main window's 1 1 1 1 1 3.
        category = scrutiny->findChild<QLabel*>(QStringLiteral("lblAciertos_0"))->text();
        // A change made in the scrutiny window must come back to the main window's list 0 (shown
        // as 7) and to the session's list 1.
        scrutiny->findChild<QComboBox*>(QStringLiteral("cboColumnaGanadora_0"))->setCurrentIndex(6);
        scrutiny->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"))->click();
    });
    press("cmdEscrutar");
    QCOMPARE(category, QStringLiteral("5"));
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_0")->currentText(), QStringLiteral("7"));
    // List 5 keeps the value set before the scrutiny.
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_5")->currentText(), QStringLiteral("3"));
    QCOMPARE(h_->window->session().winningColumnLists[1], 6);
}

void MainWindowTest::exportButtonsWriteTheBets() {
    // With nothing marked, the export fails on the total.
    press("cmdGuardarReduccion");
    QCOMPARE(h_->boxes.last(), std::string("ERROR: Apuestas TOTALES igual a 0."));
    markTwoBets();
    press("cmdVerenBlocdeNotas");
    // Marked but not calculated: the check fails before any file dialog opens.
    QCOMPARE(h_->boxes.last(), std::string("ERROR: No hay apuestas generadas"));
    QCOMPARE(h_->chooser.calls, 0);

    calculateAndWait();
    h_->chooser.names = {"bets.txt"};
    pressAndWait("cmdGuardarReduccion");
    // Two bets, two digits per race, with CRLF line ends.
    QCOMPARE(test::fileBytes(h_->filePath("bets.txt")),
             std::string("010101010102\r\n010101010103\r\n"));
    pressAndWait("cmdVerenBlocdeNotas");
    QCOMPARE(h_->opener.opened.size(), size_t{1});
    QCOMPARE(h_->opener.opened[0], reportPath("APUESTAS"));
    QCOMPARE(test::fileBytes(h_->opener.opened[0]),
             std::string("010101010102\r\n010101010103\r\n"));
    // The two errors above are the only boxes; both exports succeeded silently.
    QCOMPARE(h_->boxes.shown.size(), size_t{2});

    // Written, but no viewer opened it: the user is told where the file is, not of an error.
    h_->opener.succeeds = false;
    pressAndWait("cmdVerenBlocdeNotas");
    QCOMPARE(h_->boxes.lastKind(), std::string("warning"));
    QCOMPARE(h_->boxes.last(),
             "AVISO : El fichero se ha generado en:\r\n" + reportPath("APUESTAS") +
                 "\r\npero ningún visor de textos ha podido abrirlo. Puede abrirlo "
                 "a mano.");
    QCOMPARE(test::fileBytes(reportPath("APUESTAS")),
             std::string("010101010102\r\n010101010103\r\n"));
    // The summary button follows the same path with its RESUMEN report.
    press("cmdVerResumen");
    QCOMPARE(h_->boxes.last(),
             "AVISO : El fichero se ha generado en:\r\n" + reportPath("RESUMEN") +
                 "\r\npero ningún visor de textos ha podido abrirlo. Puede abrirlo "
                 "a mano.");
}

void MainWindowTest::summaryIsWrittenAndOpened() {
    // The summary needs no calculation: it is written and opened straight away.
    markColumns(1, 1);
    press("cmdVerResumen");
    QCOMPARE(h_->opener.opened.size(), size_t{1});
    QCOMPARE(h_->opener.opened[0], reportPath("RESUMEN"));
    const std::string summary = test::fileBytes(h_->opener.opened[0]);
    // rfind with start 0 checks that the file starts with its title line.
    QVERIFY(summary.rfind("RESUMEN\r\n", 0) == 0);
    QVERIFY(summary.find("Nombre combinaci\xf3n : Sin guardar.xml\r\n") != std::string::npos);
    QVERIFY(h_->boxes.shown.empty());
}

void MainWindowTest::ownSystemsAsksAndResets() {
    markTwoBets();
    calculateAndWait();
    // A filter switch is set so the reset can be seen to clear it.
    h_->state.conditions.filterActive[kRatingsSwitch] = 1;
    // No answer is queued: the question is asked and nothing is reset.
    press("cmdSistemasPropios");
    QCOMPARE(h_->boxes.lastKind(), std::string("question"));
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("1"));
    QCOMPARE(h_->state.conditions.filterActive[kRatingsSwitch], 1);

    // The window opens after the reset; closing it leaves no final list behind.
    QString opened;
    bool resetFirst = false;
    // Runs inside the own-systems dialog's modal loop. It records the dialog's name and whether
    // the grid was already cleared when the dialog appeared.
    auto closeOwnSystems = [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->objectName();
            resetFirst = text("lblApuestasPartido_0") == QStringLiteral("0");
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"))->click();
        }
    };
    h_->boxes.answers = {true};
    // 200 ms gives the press time to reach the dialog before the closer runs.
    QTimer::singleShot(200, closeOwnSystems);
    press("cmdSistemasPropios");
    QCOMPARE(opened, QStringLiteral("frmSistemasPropios"));
    QVERIFY(resetFirst);
    QVERIFY(h_->state.finalBets.empty());
    QCOMPARE(h_->state.finalCount, 0);
    QCOMPARE(text("lblApuestasReduccion"), QStringLiteral("0"));
    press("cmdImprimir");
    QCOMPARE(h_->boxes.last(), std::string("ERROR: Apuestas TOTALES igual a 0."));
    QCOMPARE(text("lblApuestasPartido_0"), QStringLiteral("0"));
    QCOMPARE(text("lblApuCondicionadas"), QStringLiteral("0"));
    QCOMPARE(text("lblCiclos"), QStringLiteral("0"));
    // The reset also empties the base name box.
    QVERIFY(widget<QLineEdit>("txtFicheroBASE")->text().isEmpty());
    QCOMPARE(h_->state.conditions.filterActive[kRatingsSwitch], 0);

    // Nothing conditioned: no question.
    const size_t before = h_->boxes.shown.size();
    opened.clear();
    QTimer::singleShot(200, closeOwnSystems);
    press("cmdSistemasPropios");
    QCOMPARE(opened, QStringLiteral("frmSistemasPropios"));
    QCOMPARE(h_->boxes.shown.size(), before);
}

void MainWindowTest::filtersAndTwinsButtons() {
    QVERIFY(h_->state.baseSaved);
    QString opened;
    auto noteAndClose = [&opened](QDialog* dialog) {
        opened = dialog->objectName();
        dialog->close();
    };
    // The helper from DialogDriver hands the next dialog to noteAndClose.
    onNextDialog<QDialog>(noteAndClose);
    press("cmdFiltros");
    QCOMPARE(opened, QStringLiteral("frmFiltros"));
    QVERIFY(h_->boxes.shown.empty());
    // Opening the filters counts as a change to the base.
    QVERIFY(!h_->state.baseSaved);
    QCOMPARE(h_->state.conditions.filterActive[kTwinsSwitch], 0);
    onNextDialog<QDialog>(noteAndClose);
    press("cmdSeleccionarGemelas");
    QCOMPARE(opened, QStringLiteral("frmFiltroGemelas"));
    // The twins button turns its filter switch on, from 0 to 1.
    QCOMPARE(h_->state.conditions.filterActive[kTwinsSwitch], 1);
}

void MainWindowTest::helpAboutAndCredits() {
    press("cmdAyuda");
    // Where no manual is found, the press shows an error and opens nothing; otherwise the opener
    // gets the manual's path.
    if (manualPath().empty()) {
        QCOMPARE(h_->boxes.last(),
                 std::string("ERROR: FICHERO DE AYUDA(ayudaGalopex.pdf) NO ENCONTRADO O ERRONEO"));
        QVERIFY(h_->opener.opened.empty());
    } else {
        QCOMPARE(h_->opener.opened.back(), manualPath());
    }
    press("imgAcercade");
    QCOMPARE(h_->boxes.lastKind(), std::string("information"));
    QCOMPARE(h_->boxes.last(), aboutText());

    auto* twins = widget("cmdSeleccionarGemelas");
    int dialogs = 0;
    auto closeCredits = [&dialogs] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    };
    // Closes the credits dialog from inside its modal loop, so the press below returns and the
    // count can be read.
    QTimer::singleShot(200, closeCredits);
    // Alt with a right press on the twins button opens the credits, once.
    QTest::mousePress(twins, Qt::RightButton, Qt::AltModifier);
    QCOMPARE(dialogs, 1);
    // A plain right click or Alt with the left button opens nothing.
    QTest::mousePress(twins, Qt::RightButton);
    QTest::mouseRelease(twins, Qt::RightButton);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The right press did not work as a click on the twins button: its filter switch stays off.
    QCOMPARE(h_->state.conditions.filterActive[kTwinsSwitch], 0);
}

// Creates the application and runs every private slot of MainWindowTest in order.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
