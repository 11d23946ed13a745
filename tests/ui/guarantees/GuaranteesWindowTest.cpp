/*
 * Drives the guarantees window through its named controls: it loads a base and an ASCII bet list
 * into a Session, opens the window, presses buttons, and reads label texts, colours, the summary,
 * the report file and the calls to a fake document opener. init gives each test a fresh AppState,
 * Session, FakeMessageBoxes and FakeDocumentOpener. cleanup stops any run still going, then
 * destroys the window, the session and the state in that order, since each was built on the next.
 * Several tests compare the window's report and summary with runs of galopex-cli. The stop and
 * layout tests load inputs large enough that the run is still going while they check it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CliRun.h"
#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeMessageBoxes.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/bets/AsciiBetImport.h"
#include "files/reports/ReportFile.h"
#include "guarantees/GuaranteeDisplay.h"
#include "pipeline/Calculation.h"
#include "ui/guarantees/GuaranteeResultsPanel.h"
#include "ui/guarantees/GuaranteesWindow.h"
#include "ui/widgets/ProgressBar.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Milliseconds: the limit for a run to finish or stop.
constexpr int kRunTimeout = 120000;
// The summary text the window shows once Detener stops a run.
const QString kStopped = QStringLiteral("Proceso de cálculo de porcentajes/garantías detenido");

// What galopex-cli prints of the summary: its lines with the console's line ends.
QString printedSummary(const std::string& out) {
    // chopped(1) drops the final line end after the last line. An empty output is left as it is,
    // since chopping more characters than a string holds is not allowed.
    return QString::fromStdString(out).chopped(out.empty() ? 0 : 1);
}

}  // namespace

class GuaranteesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titlesShowBothUniversesAndTheirColours();
    void choosingAUniverseClearsTheResults();
    void resultsEqualTheCommandLine_data();
    void resultsEqualTheCommandLine();
    void stopMidWayKeepsTheWindowUsable();
    void stopWhileALargeListIsPreparedFreesTheWindowWithinASecond();
    void theProgressPanelLeavesTheWindowSizeAlone();
    void matrixCellsShowTheLargestCountsWhole();
    void screenshotOfTheSixteenHorseListAtFiveSeconds();
    void stopAfterARunLeavesTheSummary();
    void onlyVolverCloses();

  private:
    // Defaults to QWidget for checks that only need enabled or visible.
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    QString text(const QString& name) const { return widget<QLabel>(name)->text(); }
    QString summary() const { return widget<QPlainTextEdit>("txtResumen")->toPlainText(); }
    QColor textColour(const QString& name) const {
        return widget<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    // click() emits the button's signals at once, so the window's handler has run before press
    // returns.
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    // The forecast of `base` as the universe and the bets of `bets` as the final list.
    void load(const std::string& base, const std::string& bets) {
        // A failed QVERIFY here returns from load only, and the test goes on with whatever was
        // loaded.
        QVERIFY(!loadBase(*session_, base).fileUnreadable);
        // As a calculation of the base would have left them, the list standing for its result.
        state_->appliedConditions = state_->conditions;
        // The import gets its own state and session, so it leaves the universe loaded into state_
        // alone; only the bets and the count shown are copied over.
        AppState listState;
        Session list(listState);
        Progress progress;
        QVERIFY(importAsciiBets(list, bets, "apuestas.txt", progress, boxes_));
        state_->finalBets = listState.finalBets;
        state_->finalCount = list.reductionShown;
    }
    // Every horse everywhere: 64,000,000 results, far more than a test waits for, against the
    // 14 bets of the scrutiny's list.
    void loadEveryHorse() {
        // selectAll marks every horse in every position of state_'s universe.
        session_->selectAll();
        AppState listState;
        Session list(listState);
        Progress progress;
        QVERIFY(importAsciiBets(list, test::fixture("scrutiny_bets.txt"), "apuestas.txt", progress,
                                boxes_));
        state_->finalBets = listState.finalBets;
        state_->finalCount = list.reductionShown;
    }
    void open() {
        // The '.' matches the point galopex-cli uses under LC_ALL=C, so both sides print numbers
        // the same way.
        window_ = std::make_unique<GuaranteesWindow>(*session_, boxes_, opener_, '.');
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void calculateAndWait() {
        press("cmdCalcularGarantias");
        // QTRY keeps processing events while polling, so the run's progress and its end are
        // delivered.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    }
    // The state after a run ends or is stopped: the five controls are enabled again and the
    // progress panel is hidden.
    bool usable() const {
        for (const char* name : {"picGarantias", "picOpciones", "cmdVolver", "cmdCalcularGarantias",
                                 "cmdVerInformeTabulado"})
            if (!widget(QString::fromLatin1(name))->isEnabled()) return false;
        return !widget("picVentanaGarantias")->isVisible();
    }
    // One label of each kind (bets, percentages, matrix cells, the no-hits line) stands for all
    // the results.
    bool resultsEmpty() const {
        for (const char* name :
             {"lblApu6", "lblPor6", "lblde6_6", "lblde2_2", "lblApuSIN", "lblPorSIN"})
            if (!text(QString::fromLatin1(name)).isEmpty()) return false;
        return true;
    }

    // Pointed to by XDG_DATA_HOME in initTestCase; it is deleted when the test object is
    // destroyed.
    QTemporaryDir dataHome_;
    // Holds the bet lists and reports galopex-cli writes for the comparisons.
    test::TempFolder temp_{"guarantees_window"};
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    FakeMessageBoxes boxes_;
    FakeDocumentOpener opener_;
    std::unique_ptr<GuaranteesWindow> window_;
};

void GuaranteesWindowTest::initTestCase() {
    // Set before any window or galopex-cli run, so child processes inherit both variables.
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    // galopex-cli takes its decimal separator from the environment: the point here.
    qputenv("LC_ALL", "C");
}

void GuaranteesWindowTest::init() {
    boxes_ = FakeMessageBoxes();
    opener_ = FakeDocumentOpener();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
}

void GuaranteesWindowTest::cleanup() {
    // A failed check can leave a run going. Stopping it and waiting for the end means the window
    // is never destroyed mid-calculation.
    if (window_ && window_->calculating()) {
        press("cmdStop");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    }
    window_.reset();
    session_.reset();
    state_.reset();
}

void GuaranteesWindowTest::titlesShowBothUniversesAndTheirColours() {
    load(test::fixture("guarantees_base.xml"), test::fixture("guarantees_bets.txt"));
    // Forces the conditioned universe to 1 bet, so the two titles differ (2 against 1).
    session_->state().conditionedCount = 1;
    open();
    QCOMPARE(window_->windowTitle(), QStringLiteral("Cálculo de Garantías y de Porcentajes"));
    QCOMPARE(text("lblTitulo_0"), QStringLiteral("Garantías sobre el SISTEMA TOTAL (2 Apu.)"));
    QCOMPARE(text("lblTitulo_1"),
             QStringLiteral("Garantías sobre el SISTEMA CONDICIONADO (1 Apu.)"));
    QCOMPARE(text("lblTituloApuestas"), QStringLiteral("Apuestas actuales : 1"));
    // The chosen universe's title is black and the other grey; the total universe, option 0, is
    // chosen at first.
    QCOMPARE(textColour("lblTitulo_0"), QColor(0, 0, 0));
    QCOMPARE(textColour("lblTitulo_1"), QColor(192, 192, 192));
    QVERIFY(usable());
    press("optTipoGarantias_1");
    QCOMPARE(textColour("lblTitulo_0"), QColor(192, 192, 192));
    QCOMPARE(textColour("lblTitulo_1"), QColor(0, 0, 0));
    press("optTipoGarantias_0");
    QCOMPARE(textColour("lblTitulo_0"), QColor(0, 0, 0));
}

void GuaranteesWindowTest::choosingAUniverseClearsTheResults() {
    load(test::fixture("guarantees_base.xml"), test::fixture("guarantees_bets.txt"));
    open();
    calculateAndWait();
    QCOMPARE(text("lblApu6"), QStringLiteral("1"));
    QVERIFY(!summary().isEmpty());
    press("optTipoGarantias_1");
    QVERIFY(resultsEmpty());
    QCOMPARE(summary(), QString());
    QCOMPARE(widget<QLabel>("lblde6_6")->toolTip(), QString());
    QVERIFY(usable());
    // The report now holds blanks only: the statistics went with the display.
    press("cmdVerInformeTabulado");
    // With nothing shown, the report's first line is 26 spaces and a CRLF.
    const std::string blanks(10 + 16, ' ');
    QVERIFY(test::fileBytes(reportPath("GARANTIAS")).starts_with(blanks + "\r\n"));
}

// The two fixture rows have fixed numbers to check. The example base has no list, so galopex-cli
// makes one with 2 cycles of calculation.
void GuaranteesWindowTest::resultsEqualTheCommandLine_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("bets");  // empty: the list galopex-cli calculates for the base
    QTest::addColumn<bool>("conditioned");
    const QString fixtures = QString::fromLatin1(GALOPEX_FIXTURES_DIR);
    const QString examples = QString::fromLatin1(GALOPEX_EXAMPLES_DIR);
    QTest::newRow("one bet, total")
        << fixtures + "/guarantees_base.xml" << fixtures + "/guarantees_bets.txt" << false;
    QTest::newRow("one bet, conditioned")
        << fixtures + "/guarantees_base.xml" << fixtures + "/guarantees_bets.txt" << true;
    QTest::newRow("conditions, total")
        << examples + "/modesta_con_filtros.xml" << QString() << false;
    QTest::newRow("conditions, conditioned")
        << examples + "/modesta_con_filtros.xml" << QString() << true;
}

void GuaranteesWindowTest::resultsEqualTheCommandLine() {
    QFETCH(QString, base);
    QFETCH(QString, bets);
    QFETCH(bool, conditioned);
    std::string betsPath = bets.toStdString();
    if (betsPath.empty()) {
        betsPath = (temp_ / "apuestas.txt").string();
        QCOMPARE(test::runCli("calculate '" + base.toStdString() + "' --cycles 2 --output '" +
                              betsPath + "'")
                     .status,
                 0);
    }
    load(base.toStdString(), betsPath);
    open();
    if (conditioned) press("optTipoGarantias_1");
    calculateAndWait();
    press("cmdVerInformeTabulado");
    // The report is written and its path handed to the opener, which records it instead of opening
    // anything.
    QCOMPARE(opener_.opened, std::vector<std::string>{reportPath("GARANTIAS")});

    const std::string cliReport = (temp_ / "garantias.txt").string();
    const test::CliResult cli = test::runCli(
        "guarantees '" + betsPath + "' --base '" + base.toStdString() + "' --universe " +
        (conditioned ? "conditioned" : "total") + " --report '" + cliReport + "'");
    QCOMPARE(cli.status, 0);
    // Compared byte for byte, so the line ends and padding must match too.
    QCOMPARE(test::fileBytes(reportPath("GARANTIAS")), test::fileBytes(cliReport));
    QCOMPARE(summary(), printedSummary(cli.out));
    // Every summary line starts with the percentage label of its level.
    const QStringList lines = summary().split('\n');
    QCOMPARE(lines.size(), 5);
    // lines[0] belongs to level 6 and lines[4] to level 2.
    for (int level = 6; level >= 2; --level)
        QVERIFY(lines[6 - level].startsWith(text(QStringLiteral("lblPor%1").arg(level))));
    QVERIFY(text("lblPor2").endsWith(QStringLiteral("% al 1")));
    QVERIFY(text("lblPorSIN").endsWith(QStringLiteral("% de 1 a 0 aciertos")));
    // The lists galopex-cli calculates have no numbers fixed here; only the fixture's single bet
    // does.
    if (bets.isEmpty()) return;
    // One bet and two results, one of them the bet itself.
    QCOMPARE(text("lblApu6"), QStringLiteral("1"));
    QCOMPARE(text("lblPor6"), QStringLiteral("050.000% al 5"));
    QCOMPARE(text("lblApu5"), QStringLiteral("1"));
    QCOMPARE(text("lblPor5"), QStringLiteral("100.000% al 4"));
    QCOMPARE(text("lblApu4"), QStringLiteral("0"));
    QCOMPARE(text("lblde6_6"), QStringLiteral("1-1"));
    QCOMPARE(widget<QLabel>("lblde6_6")->toolTip(), QStringLiteral("1-1"));
    QCOMPARE(text("lblde5_2"), QStringLiteral("0-0"));
    QCOMPARE(text("lblde4_4"), QString());
    QCOMPARE(text("lblApuSIN"), QStringLiteral("0"));
    QCOMPARE(text("lblPorSIN"), QStringLiteral(" 000.000% de 1 a 0 aciertos"));
}

void GuaranteesWindowTest::stopMidWayKeepsTheWindowUsable() {
    loadEveryHorse();
    open();
    press("cmdCalcularGarantias");
    // Pressing the button starts the run in the background: the panel shows, and Volver and the
    // options are locked at once.
    QVERIFY(window_->calculating());
    QVERIFY(widget("picVentanaGarantias")->isVisible());
    QVERIFY(!widget("cmdVolver")->isEnabled());
    QVERIFY(!widget("picOpciones")->isEnabled());
    // Waits for the bar to move, so Detener arrives while the run is in progress.
    QTRY_VERIFY_WITH_TIMEOUT(widget<ProgressBar>("picFondoProgressBar")->shownWidth() > 0,
                             kRunTimeout);

    QElapsedTimer stopping;
    stopping.start();
    press("cmdStop");
    // The stopped text appears as soon as Detener is pressed, before the run has wound down.
    QCOMPARE(summary(), kStopped);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    qInfo("stopped after %lld ms", static_cast<long long>(stopping.elapsed()));
    QVERIFY(usable());
    QCOMPARE(summary(), kStopped);
    QVERIFY(resultsEmpty());
    QVERIFY(boxes_.shown.empty());
    // And it runs again.
    press("cmdCalcularGarantias");
    QVERIFY(window_->calculating());
    // A new run first clears the stopped text.
    QCOMPARE(summary(), QString());
}

void GuaranteesWindowTest::stopWhileALargeListIsPreparedFreesTheWindowWithinASecond() {
    // Four million bets spread over every horse: preparing their count tables takes seconds.
    constexpr int32_t kBets = 4000000;
    session_->selectAll();
    state_->finalBets.allocate(kBets);
    // A fixed seed makes the same list on every run. Each position gets a horse from 1 to kHorses
    // taken from the high bits of the generator's state.
    uint64_t seed = 7;
    for (int32_t k = 1; k <= kBets; ++k)
        for (int p = 1; p <= kPositions; ++p) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            state_->finalBets.at(k, p) = static_cast<uint8_t>((seed >> 33) % kHorses + 1);
        }
    state_->finalCount = kBets;
    open();
    auto* bar = widget<ProgressBar>("picFondoProgressBar");
    press("cmdCalcularGarantias");
    // The bar moves within the first second, while the list's tables are still being made.
    QTest::qWait(1000);
    QVERIFY(window_->calculating());
    QVERIFY(bar->shownWidth() > 0);

    QElapsedTimer stopping;
    stopping.start();
    press("cmdStop");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    const qint64 freed = stopping.elapsed();
    qInfo("free %lld ms after Detener", static_cast<long long>(freed));
    // The window must be free within one second of Detener, even mid-preparation.
    QVERIFY(freed < 1000);
    QVERIFY(usable());
    QCOMPARE(summary(), kStopped);
    QVERIFY(resultsEmpty());
}

void GuaranteesWindowTest::theProgressPanelLeavesTheWindowSizeAlone() {
    loadEveryHorse();
    open();
    const QSize atRest = window_->size();
    const QPoint calculateAt = widget("cmdCalcularGarantias")->mapTo(window_.get(), QPoint());
    press("cmdCalcularGarantias");
    QVERIFY(widget("picVentanaGarantias")->isVisible());
    // Lets pending layout changes apply before measuring; the same happens after the stop.
    QApplication::processEvents();
    QCOMPARE(window_->size(), atRest);
    QCOMPARE(widget("cmdCalcularGarantias")->mapTo(window_.get(), QPoint()), calculateAt);
    press("cmdStop");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    QApplication::processEvents();
    QCOMPARE(window_->size(), atRest);
    QCOMPARE(widget("cmdCalcularGarantias")->mapTo(window_.get(), QPoint()), calculateAt);
}

void GuaranteesWindowTest::matrixCellsShowTheLargestCountsWhole() {
    // Every result of twenty horses everywhere, every bet of such a list at every level.
    constexpr int32_t kLargest = 64000000;
    // Built by hand, not by a run, so every cell holds the widest number the window must show.
    GuaranteeStats stats;
    stats.results = kLargest;
    for (int k = 2; k <= 6; ++k) {
        stats.count[k] = k == 6 ? kLargest : 0;
        for (int j = 2; j <= k; ++j) stats.cellMin[k][j] = stats.cellMax[k][j] = kLargest;
    }
    for (int j = 2; j <= 6; ++j) stats.cellMin[6][j] = stats.cellMax[6][j] = kLargest;
    GuaranteeDisplay display('.');
    display.showResults(stats);
    GuaranteeResultsPanel panel;
    panel.showDisplay(display);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        // Rich-text labels are skipped because measuring their text would count the markup too.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        QVERIFY2(
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(label->objectName() + ": " + label->text()));
    }
    // The cell shows min-max in full, with no thousands separators.
    QCOMPARE(test::findControl<QLabel>(&panel, "lblde6_2")->text(),
             QStringLiteral("64000000-64000000"));
}

// For a look at the window: 16 horses in every position, "Al directo", 15,728,640 bets, the
// screen taken 5 s into the run. Only with GALOPEX_SHOTS naming a folder (under xvfb-run).
void GuaranteesWindowTest::screenshotOfTheSixteenHorseListAtFiveSeconds() {
    const QString shots = QString::fromUtf8(qgetenv("GALOPEX_SHOTS"));
    // Without the variable the test is skipped, not failed.
    if (shots.isEmpty()) QSKIP("screenshots only with GALOPEX_SHOTS");
    QVERIFY(!loadBase(*session_, test::fixture("every_horse_base.xml")).fileUnreadable);
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 17; h <= kHorses; ++h) session_->clickCell(p, h);
    Progress progress;
    // The base's calculation makes the list; its size becomes finalCount, as after a calculation
    // in the program.
    QVERIFY(Calculation(*session_, progress, boxes_).run());
    QCOMPARE(session_->reductionShown, 15728640);
    state_->finalCount = session_->reductionShown;
    open();
    press("cmdCalcularGarantias");
    QTest::qWait(5000);
    QVERIFY(window_->calculating());
    const QString screen = shots + "/garantias_16_caballos_5s.png";
    // ImageMagick's import with "-window root" takes the whole screen; grab() takes only the
    // window.
    QProcess::execute(QStringLiteral("import"), {"-window", "root", screen});
    window_->grab().save(shots + "/garantias_16_caballos_5s_ventana.png");
    qInfo("bar at %d px", widget<ProgressBar>("picFondoProgressBar")->shownWidth());
}

void GuaranteesWindowTest::stopAfterARunLeavesTheSummary() {
    load(test::fixture("guarantees_base.xml"), test::fixture("guarantees_bets.txt"));
    open();
    calculateAndWait();
    const QString results = summary();
    // Stop after a finished run must leave the results in place and not show the stopped text.
    QVERIFY(results.startsWith(QStringLiteral("050.000% al 5")));
    press("cmdStop");
    QCOMPARE(summary(), results);
}

void GuaranteesWindowTest::onlyVolverCloses() {
    load(test::fixture("guarantees_base.xml"), test::fixture("guarantees_bets.txt"));
    open();
    // Neither close() nor Escape hides the window; only Volver does, ending the dialog as
    // Accepted.
    window_->close();
    QVERIFY(window_->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    press("cmdVolver");
    QVERIFY(!window_->isVisible());
    QCOMPARE(window_->result(), int(QDialog::Accepted));
}

QTEST_MAIN(GuaranteesWindowTest)
#include "GuaranteesWindowTest.moc"
