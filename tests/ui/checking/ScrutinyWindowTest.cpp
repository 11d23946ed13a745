/*
 * Drives the scrutiny window, which checks a list of bets against a winning column, over a fixture
 * of 14 bets whose expected categories are listed in kCategories. init seeds the session's
 * winningColumnLists before any window exists, and open imports the fixture and builds the window;
 * the window checks on opening, so each test starts from a check against 01 02 03 04 05 06. Combo
 * boxes choose the winning horse of each position, cmdComprobar reruns the check, and the paging
 * buttons move six bets at a time. Results are read back from named labels and from AppState's
 * winningColumn and prizeCounts. The last test caps the address space with setrlimit to make a
 * check run out of memory.
 */
#include <sys/resource.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "AddressSanitized.h"
#include "CliRun.h"
#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeMessageBoxes.h"
#include "checking/ListToCheck.h"
#include "checking/PrizeSummary.h"
#include "checking/ScrutinyPages.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"
#include "ui/checking/ScrutinyBetGrid.h"
#include "ui/checking/ScrutinyWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// 14 bets; against 01 02 03 04 05 06 they fall in every category.
const std::string kBets = test::fixture("scrutiny_bets.txt");
// Entry k-1 is the category bet k gets against 01 02 03 04 05 06; the paging test indexes it with
// betInRow(row) - 1.
const char* const kCategories[] = {"5+C", "0", "5", "4+C", "4",   "2", "3",
                                   "0",   "1", "4", "4+C", "5+C", "0", "5"};

}  // namespace

class ScrutinyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheMainWindowsColumnAndHandsItBack();
    void pagingFollowsThePages();
    void goToBetRefusesNumbersOutsideTheList();
    void rowsAndRacesShowTheirColours();
    void prizesReportEqualsTheCommandLines();
    void viewerFailureNamesTheFileWritten();
    void aCheckOutOfMemoryKeepsTheLastCheck();

  private:
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    QString text(const QString& name) const { return widget<QLabel>(name)->text(); }
    QColor background(const QString& name) const {
        return widget<QLabel>(name)->palette().color(QPalette::Window);
    }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    // The list of `path` as the final list, and the window opened on it.
    void open() {
        QVERIFY(importListToCheck(*session_, kBets, boxes_) > 0);
        window_ = std::make_unique<ScrutinyWindow>(*session_, boxes_, opener_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Both arguments are one-based: position p is combo cboColumnaGanadora_{p-1} and horse h is
    // index h-1, so chooseWinning(6, 7) selects index 6 in the sixth combo.
    void chooseWinning(int position, int horse) {
        widget<QComboBox>(QStringLiteral("cboColumnaGanadora_%1").arg(position - 1))
            ->setCurrentIndex(horse - 1);
    }
    // Clearing first makes the typed text replace the old value; the keys go through the box's own
    // input handling, so refused characters never arrive, and Return triggers the jump.
    void typeBet(const QString& typed) {
        auto* box = widget<QLineEdit>(QStringLiteral("txtIrApuesta"));
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir dataHome_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    FakeMessageBoxes boxes_;
    FakeDocumentOpener opener_;
    std::unique_ptr<ScrutinyWindow> window_;
};

void ScrutinyWindowTest::initTestCase() {
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
}

void ScrutinyWindowTest::init() {
    boxes_ = FakeMessageBoxes();
    opener_ = FakeDocumentOpener();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
    // The main window's lists: 01 02 03 04 05 06.
    session_->winningColumnLists = {0, 0, 1, 2, 3, 4, 5};
}

void ScrutinyWindowTest::cleanup() {
    window_.reset();
    session_.reset();
    state_.reset();
}

void ScrutinyWindowTest::opensOnTheMainWindowsColumnAndHandsItBack() {
    open();
    // winningColumn is one-based with slot 0 unused: list entries 0..5 from init become horses
    // 1..6.
    QCOMPARE(state_->winningColumn, (std::array<uint8_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_5")->currentText(), QStringLiteral("6"));
    // Every position offers 20 horses.
    QCOMPARE(widget<QComboBox>("cboColumnaGanadora_0")->count(), 20);
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5+C"));

    // A new choice is the shared column at once, but shows nothing until it is checked.
    chooseWinning(6, 7);
    // The choice reaches the shared state straight away, while the labels keep the old check.
    QCOMPARE(state_->winningColumn[6], uint8_t{7});
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5+C"));
    QCOMPARE(background("lblColumna_5"), QColor(Qt::white));
    // Still 2 from the opening check, matching the two "5+C" entries in kCategories; after the
    // check only one bet keeps that category.
    QCOMPARE(state_->prizeCounts[6], 2);
    press("cmdComprobar");
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5"));
    // lblColumna_5 is row 0, position 6 (row * 6 + p), turned pink because bet 1 no longer hits
    // that position.
    QCOMPARE(background("lblColumna_5"), QColor(255, 192, 192));
    QCOMPARE(state_->prizeCounts[6], 1);
    // The summary shown equals prizeSummaryText over the shared counts with the carriage returns
    // taken out.
    QCOMPARE(widget<QPlainTextEdit>("txtPremios")->toPlainText(),
             QString::fromStdString(prizeSummaryText(14, state_->prizeCounts)).remove('\r'));
    QVERIFY(widget<QPlainTextEdit>("txtPremios")
                ->toPlainText()
                .startsWith(QStringLiteral("Apuestas : 14\nDe 5+C   : 1\nDe 5     : 3\n")));

    press("cmdVolver");
    QVERIFY(!window_->isVisible());
    // The column comes back in list form, zero-based with slot 0 unused: horse 7 in position 6 is
    // stored as 6.
    QCOMPARE(session_->winningColumnLists, (std::array<int, 7>{0, 0, 1, 2, 3, 4, 6}));
}

void ScrutinyWindowTest::pagingFollowsThePages() {
    open();
    // A ScrutinyPages model over 14 bets walks in step with the buttons, and each page shown is
    // checked against it.
    ScrutinyPages expected(14);
    struct Move {
        const char* button;
        void (ScrutinyPages::*move)();
    };
    // Each step pairs a button with the model method it should match; the leading null step checks
    // the opening page before any press.
    const Move moves[] = {
        {nullptr, nullptr},
        {"cmdRetroceder", &ScrutinyPages::back},
        {"cmdAvanzar", &ScrutinyPages::advance},
        {"cmdUltimo", &ScrutinyPages::last},
        {"cmdAvanzar", &ScrutinyPages::advance},
        {"cmdRetroceder", &ScrutinyPages::back},
        {"cmdUltimo", &ScrutinyPages::last},
        {"cmdPrimero", &ScrutinyPages::first},
    };
    for (const Move& m : moves) {
        if (m.button != nullptr) {
            press(m.button);
            (expected.*m.move)();
        }
        // The step's name goes into each failure message, so a failure shows which move broke.
        const QByteArray step = m.button ? m.button : "opening";
        QVERIFY2(text("lblNumeroBoleto") == QString::fromStdString(expected.rangeText()), step);
        QVERIFY2(widget("cmdAvanzar")->isEnabled() == expected.canAdvance(), step);
        QVERIFY2(widget("cmdRetroceder")->isEnabled() == expected.canGoBack(), step);
        // All six rows are checked, including those past the end of the list: a row beyond
        // rowsShown has an empty category and empty white cells.
        for (int row = 0; row < 6; ++row) {
            QVERIFY2(text(QStringLiteral("lblNuApuesta_%1").arg(row)) ==
                         QString::number(expected.betInRow(row)),
                     step);
            const bool holdsBet = row < expected.rowsShown();
            const QString category = text(QStringLiteral("lblAciertos_%1").arg(row));
            QVERIFY2(category == (holdsBet ? kCategories[expected.betInRow(row) - 1] : ""), step);
            for (int p = 0; p < 6; ++p) {
                const QString cell = QStringLiteral("lblColumna_%1").arg(row * 6 + p);
                QVERIFY2(text(cell).isEmpty() == !holdsBet, step);
                if (!holdsBet) QVERIFY2(background(cell) == QColor(Qt::white), step);
            }
        }
    }
    // The last page holds bets 13 and 14: 02 03 04 05 06 01 and 01 02 03 04 05 20.
    press("cmdUltimo");
    // On the last page, row 0 holds bet 13, whose first horse is 2, and lblColumna_11 (row 1,
    // position 6) holds horse 20 of bet 14.
    QCOMPARE(text("lblColumna_0"), QStringLiteral("2"));
    QCOMPARE(text("lblColumna_11"), QStringLiteral("20"));
}

void ScrutinyWindowTest::goToBetRefusesNumbersOutsideTheList() {
    open();
    typeBet(QStringLiteral("8"));
    // Pages start at bets 1, 7 and 13, so bet 8 lands on the page 7-12.
    QCOMPARE(text("lblNumeroBoleto"), QStringLiteral("APU. : 7-12"));
    QVERIFY(boxes_.shown.empty());
    const struct {
        const char* name;
        QString typed;
    } refused[] = {{"zero", "0"}, {"empty", ""}, {"one past the list", "15"}};
    // Zero, an empty box and 15, one past the 14 bets, are all refused with the same error.
    for (const auto& c : refused) {
        typeBet(c.typed);
        QVERIFY2(boxes_.last() == "ERROR: EL NUMERO DE APUESTA DEBE ESTAR ENTRE 1 y 14", c.name);
        QVERIFY2(boxes_.lastKind() == "error", c.name);
        // The page stays, and the box shows the first bet of it again.
        QVERIFY2(text("lblNumeroBoleto") == "APU. : 7-12", c.name);
        QVERIFY2(widget<QLineEdit>("txtIrApuesta")->text() == "7", c.name);
    }
    // Letters never reach the box.
    typeBet(QStringLiteral("1x4"));
    // The x is dropped, leaving 14, so the jump goes to the last page, where row 1 holds bet 14
    // with category "5" and row 2 holds nothing.
    QCOMPARE(widget<QLineEdit>("txtIrApuesta")->text(), QStringLiteral("14"));
    QCOMPARE(text("lblNumeroBoleto"), QStringLiteral("APU. : 13-18"));
    QCOMPARE(text("lblAciertos_1"), QStringLiteral("5"));
    QCOMPARE(text("lblAciertos_2"), QString());
}

void ScrutinyWindowTest::rowsAndRacesShowTheirColours() {
    // Horse 11 never runs first in race 1 of the list's forecast: that race is missed.
    session_->winningColumnLists[1] = 10;
    open();
    // Only position 1's race indicator is red; the other five, whose winners are in the forecast,
    // are green.
    QCOMPARE(background("lblColores_0"), QColor(255, 0, 0));
    for (int p = 1; p < 6; ++p)
        QCOMPARE(background(QStringLiteral("lblColores_%1").arg(p)), QColor(0, 255, 0));
    chooseWinning(1, 1);
    press("cmdComprobar");
    // Choosing horse 1 and checking again turns race 1's indicator green.
    QCOMPARE(background("lblColores_0"), QColor(0, 255, 0));

    const QColor orange(255, 192, 128), yellow(255, 255, 192), grey(224, 224, 224);
    // Bets 1..6 are 5+C, 0, 5, 4+C, 4 and 2 in kCategories, so 5+C and 5 show orange, 4+C and 4
    // yellow, and 0 and 2 grey.
    const QColor expected[] = {orange, grey, orange, yellow, yellow, grey};
    for (int row = 0; row < 6; ++row)
        QCOMPARE(background(QStringLiteral("lblAciertos_%1").arg(row)), expected[row]);
    // Bet 4, 01 02 03 04 10 06: only race 5's winner is missed.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(background(QStringLiteral("lblColumna_%1").arg(18 + p)),
                 p == 4 ? QColor(255, 192, 192) : QColor(Qt::white));
    // Bet 2, 09 09 09 09 09 09: the colocado is compared as well.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(background(QStringLiteral("lblColumna_%1").arg(6 + p)), QColor(255, 192, 192));
}

void ScrutinyWindowTest::prizesReportEqualsTheCommandLines() {
    open();
    chooseWinning(6, 7);
    // Moving to the last page first makes the report's return to page 1 visible.
    typeBet(QStringLiteral("13"));
    // The report checks again with the column chosen and goes back to page 1.
    press("cmdVerBoletosPremiados");
    // The report rechecked with horse 7 in position 6, so bet 1 now shows "5".
    QCOMPARE(text("lblNumeroBoleto"), QStringLiteral("APU. : 1-6"));
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5"));
    QCOMPARE(opener_.opened, std::vector<std::string>{reportPath("PREMIOS")});
    QVERIFY(boxes_.shown.empty());

    test::TempFolder dir("scrutiny_window");
    const std::string cliReport = (dir / "premios.txt").string();
    const test::CliResult cli = test::runCli(
        "scrutiny '" + kBets + "' --winning 010203040507 --report '" + cliReport + "'");
    QCOMPARE(cli.status, 0);
    QCOMPARE(test::fileBytes(reportPath("PREMIOS")), test::fileBytes(cliReport));
    // The CLI's output ends with a newline that the text box does not hold, so one is added before
    // comparing.
    QString shown = widget<QPlainTextEdit>("txtPremios")->toPlainText() + "\n";
    QCOMPARE(shown.toStdString(), cli.out);
}

void ScrutinyWindowTest::viewerFailureNamesTheFileWritten() {
    open();
    // The opener now reports failure, yet the report is still written to reportPath.
    opener_.succeeds = false;
    press("cmdVerBoletosPremiados");
    // Written, so no error: the user is told where the report is.
    QCOMPARE(boxes_.lastKind(), std::string("warning"));
    const std::string path = reportPath("PREMIOS");
    // The warning names the path on the line after a CRLF.
    QVERIFY(boxes_.last().starts_with("AVISO : El fichero se ha generado en:\r\n" + path));
    QCOMPARE(test::fileBytes(path), test::fileBytes(test::fixture("scrutiny_premios.txt")));
}

namespace {

// Kilobytes of address space the process holds.
long addressSpaceKb() {
    // Linux only: VmSize is given in kB after the "VmSize:" tag, and stol skips the leading spaces
    // and stops at " kB"; 0 comes back if the line is missing.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
    return 0;
}

}  // namespace

// A check that cannot have the memory for its categories says so and leaves the last check
// shown; with the memory back, the same check goes through.
void ScrutinyWindowTest::aCheckOutOfMemoryKeepsTheLastCheck() {
#ifdef GALOPEX_ADDRESS_SANITIZED
    QSKIP("the sanitizer's shadow memory needs more address space than any cap");
#endif
    constexpr int32_t kBets = 10'000'000;  // 10 MB of categories a check
    // Ten million identical rows 1..6, one-based like the other bet lists, so the window's opening
    // check puts every one in 5+C.
    state_->finalBets.allocate(kBets);
    const uint8_t bet[kPositions] = {1, 2, 3, 4, 5, 6};
    for (int32_t k = 1; k <= kBets; ++k) state_->finalBets.setRow(k, bet);
    state_->finalCount = kBets;
    window_ = std::make_unique<ScrutinyWindow>(*session_, boxes_, opener_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5+C"));
    chooseWinning(6, 7);

    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
    rlimit capped = before;
    // Current size plus 4 MB (4 * 1024 kB, times 1024 for bytes) leaves less room than the 10 MB a
    // check needs. The cap is set only around the press and lifted before any comparison.
    capped.rlim_cur = static_cast<rlim_t>(addressSpaceKb() + 4 * 1024) * 1024;
    QCOMPARE(setrlimit(RLIMIT_AS, &capped), 0);
    press("cmdComprobar");
    QCOMPARE(setrlimit(RLIMIT_AS, &before), 0);
    QCOMPARE(boxes_.last(),
             std::string("ERROR: No hay memoria suficiente para terminar el proceso."));
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5+C"));
    // The counts are still those of the opening check, all ten million in one category.
    QCOMPARE(state_->prizeCounts[6], kBets);

    press("cmdComprobar");
    QCOMPARE(text("lblAciertos_0"), QStringLiteral("5"));
    // With the memory back, the same check runs with horse 7 in position 6, so no bet keeps that
    // category and row 0 shows "5".
    QCOMPARE(state_->prizeCounts[6], 0);
}

QTEST_MAIN(ScrutinyWindowTest)
#include "ScrutinyWindowTest.moc"
