/*
 * Drives the analysis window over a fixture of eight bets and compares what it shows and writes
 * with galopex-cli run on the same list. Each test gets a fresh AppState and Session from init.
 * open imports the fixture into that session before building the window, so the window's first
 * display already reflects the eight bets. cleanup destroys the window, session and state in the
 * reverse of the order they were built. Cell and table capture label text with background so a
 * whole grid can be compared later. reports presses the window's report button and runs the
 * command line for a byte-for-byte comparison.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CliRun.h"
#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeMessageBoxes.h"
#include "checking/ListToCheck.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"
#include "ui/checking/AnalysisWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Eight bets; horse 7 runs first in race 1 in three of them.
const std::string kBets = test::fixture("analysis_bets.txt");

// One grid label's text and background colour; the defaulted == lets two captured tables be
// compared as whole vectors.
struct Cell {
    QString text;
    QColor background;
    bool operator==(const Cell&) const = default;
};

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void usedCellsAreYellowAndPairsAreListed();
    void switchingTwiceGivesBackTheOpeningDisplay();
    void reportsEqualTheCommandLines();
    void percentReportTakesTheSeparatorGiven();

  private:
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    // Labels are named by position and zero-based horse, so horse 7 of position 1 is "lbl1_6"; the
    // Window palette role is read as the cell's background.
    Cell cell(int p, int horse) const {
        auto* label = widget<QLabel>(QStringLiteral("lbl%1_%2").arg(p).arg(horse - 1));
        return {label->text(), label->palette().color(QPalette::Window)};
    }
    // Captures the grid position by position, 6 positions by 20 horses, 120 cells, so two equal
    // captures mean every cell kept both its text and its colour.
    std::vector<Cell> table() const {
        std::vector<Cell> cells;
        for (int p = 1; p <= 6; ++p)
            for (int h = 1; h <= 20; ++h) cells.push_back(cell(p, h));
        return cells;
    }
    QString switchCaption() const { return widget<QAbstractButton>("cmdSwitch")->text(); }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    void open(char decimalSeparator) {
        QVERIFY(importListToCheck(*session_, kBets, boxes_) == 8);
        // The separator given here decides how the window writes percentages, as "37,5 %" under
        // ',' in the switching test shows.
        window_ = std::make_unique<AnalysisWindow>(*session_, boxes_, opener_, decimalSeparator);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // The report the window writes, and the one of galopex-cli on the same list.
    std::pair<std::string, std::string> reports(const std::string& cliOptions) {
        // Clearing first means the next check sees only what this press opened; any other opening,
        // or none, gives an empty pair, which the caller's checks then reject.
        opener_.opened.clear();
        press("cmdVerAnalisis");
        if (opener_.opened != std::vector<std::string>{reportPath("ANALISIS")}) return {};
        const std::string cliReport = (temp_ / "analisis.txt").string();
        // cliOptions is spliced in as given: "" asks for the counts report and "--percent" for the
        // percentages.
        const test::CliResult cli = test::runCli("analysis '" + kBets + "' " + cliOptions +
                                                 " --report '" + cliReport + "'");
        if (cli.status != 0) return {};
        // Both reports are read back as raw bytes, so separators and line endings take part in the
        // comparison.
        return {test::fileBytes(opener_.opened[0]), test::fileBytes(cliReport)};
    }

    QTemporaryDir dataHome_;
    test::TempFolder temp_{"analysis_window"};
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    FakeMessageBoxes boxes_;
    FakeDocumentOpener opener_;
    std::unique_ptr<AnalysisWindow> window_;
};

void AnalysisWindowTest::initTestCase() {
    // Pointing XDG_DATA_HOME at a temporary directory for the whole run sends anything written
    // under the data home there, and it goes away with dataHome_.
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    // galopex-cli takes its decimal separator from the environment: the point here.
    qputenv("LC_ALL", "C");
}

void AnalysisWindowTest::init() {
    // Fresh fakes keep the boxes shown and paths opened in one test from showing up in the next.
    boxes_ = FakeMessageBoxes();
    opener_ = FakeDocumentOpener();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
}

void AnalysisWindowTest::cleanup() {
    window_.reset();
    session_.reset();
    state_.reset();
}

void AnalysisWindowTest::usedCellsAreYellowAndPairsAreListed() {
    open('.');
    QCOMPARE(window_->windowTitle(), QStringLiteral("ANALISIS"));
    QCOMPARE(switchCaption(), QStringLiteral("%"));
    // Horse 7 shows 3 in position 1, the three bets that run it first in race 1; a horse no bet
    // uses stays empty on white, and a used one turns yellow.
    QCOMPARE(cell(1, 7), (Cell{QStringLiteral("3"), QColor(255, 255, 192)}));
    QCOMPARE(cell(1, 2), (Cell{QString(), QColor(Qt::white)}));
    QCOMPARE(cell(1, 20), (Cell{QStringLiteral("1"), QColor(255, 255, 192)}));
    QCOMPARE(widget<QLabel>("lblPartido1_19")->text(), QStringLiteral("20"));
    QCOMPARE(widget<QLabel>("lblCarrera_10")->text(), QStringLiteral(" Carrera 5->1º"));
    // Pairs are listed one per line as "first-second: count".
    QCOMPARE(widget<QPlainTextEdit>("txtGemelas")->toPlainText(),
             QStringLiteral("03-11: 2\n05-06: 4\n05-11: 1\n20-01: 1\n"));
}

void AnalysisWindowTest::switchingTwiceGivesBackTheOpeningDisplay() {
    // The comma separator only changes percentages, so the counts captured here must come back
    // unchanged after two switches.
    open(',');
    const std::vector<Cell> opening = table();
    press("cmdSwitch");
    QCOMPARE(switchCaption(), QStringLiteral("Nº"));
    // Three of the eight bets give 3 / 8 = 37.5, written with the comma the window was opened
    // with; horse 20's single bet gives 1 / 8 = 12.5.
    QCOMPARE(cell(1, 7), (Cell{QStringLiteral("37,5 %"), QColor(255, 255, 192)}));
    QCOMPARE(cell(1, 2), (Cell{QString(), QColor(Qt::white)}));
    QCOMPARE(cell(1, 20), (Cell{QStringLiteral("12,5 %"), QColor(255, 255, 192)}));
    // The pairs stay counts.
    QVERIFY(widget<QPlainTextEdit>("txtGemelas")->toPlainText().startsWith("03-11: 2\n"));
    press("cmdSwitch");
    QCOMPARE(switchCaption(), QStringLiteral("%"));
    // The second switch restores the count view, checked against the opening capture one cell at a
    // time.
    QVERIFY(table() == opening);
}

void AnalysisWindowTest::reportsEqualTheCommandLines() {
    open('.');
    // The window is in count mode here, so the command line runs without options.
    auto [counts, cliCounts] = reports("");
    QVERIFY(!counts.empty());
    QCOMPARE(counts, cliCounts);
    QCOMPARE(counts, test::fileBytes(test::fixture("analysis_counts.txt")));
    press("cmdSwitch");
    auto [percentages, cliPercentages] = reports("--percent");
    // Both the window, opened with '.', and the CLI, running under LC_ALL=C, write the point.
    QVERIFY(percentages.find("37.5 %") != std::string::npos);
    QCOMPARE(percentages, cliPercentages);
    // Neither report raised a message box.
    QVERIFY(boxes_.shown.empty());
}

void AnalysisWindowTest::percentReportTakesTheSeparatorGiven() {
    open(',');
    press("cmdSwitch");
    press("cmdVerAnalisis");
    // What galopex-cli writes under a Spanish locale.
    QCOMPARE(test::fileBytes(reportPath("ANALISIS")),
             test::fileBytes(test::fixture("analysis_percent.txt")));
}

QTEST_MAIN(AnalysisWindowTest)
#include "AnalysisWindowTest.moc"
