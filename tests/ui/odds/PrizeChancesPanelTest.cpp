/*
 * Checks the prize-chance figures that GuaranteesWindow shows and adds to its tabulated report,
 * using fake message boxes and a fake document opener. Each test builds an AppState with a one-row
 * final list, sets win estimates or leaves them empty, opens the window, then reads the label and
 * the report file.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeMessageBoxes.h"
#include "TestFiles.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"
#include "ui/guarantees/GuaranteesWindow.h"
#include "ui/odds/PrizeChancesPanel.h"

using namespace galopex;
using namespace galopex::test;

class PrizeChancesPanelTest : public QObject {
    Q_OBJECT

  private slots:
    // Pointing XDG_DATA_HOME at the temporary directory before any test runs sends files written
    // under the user data location to a folder that dataHome_ keeps alive for every test and
    // removes with the test object.
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8()); }

    // Beside the guarantees: the figures of the final list, also at the end of the report.
    void showsTheFiguresAndWritesThemInTheReport() {
        AppState state;
        Session session(state);
        state.finalBets.allocate(1);
        const uint8_t bet[6] = {1, 1, 1, 1, 1, 2};
        state.finalBets.setRow(1, bet);
        state.finalCount = 1;
        for (int race = 1; race <= 5; ++race) state.winEstimates.percent[race][1] = 50;
        state.winEstimates.percent[5][2] = 25;
        FakeMessageBoxes boxes;
        FakeDocumentOpener opener;
        GuaranteesWindow window(session, boxes, opener, '.');
        auto* panel = findControl<PrizeChancesPanel>(&window, QStringLiteral("picProbabilidades"));
        // The figures are computed in the background, so the test waits up to 30 seconds for the
        // panel to finish before reading the label.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->calculating(), 30000);
        const QString shown =
            findControl<QLabel>(&window, QStringLiteral("lblProbabilidadesPremios"))->text();
        // The window was built with '.' as decimal separator, so the label shows 1.562500.
        QVERIFY2(shown.startsWith(QStringLiteral("5+C : 1.562500 %\n")), qPrintable(shown));
        findControl<QAbstractButton>(&window, QStringLiteral("cmdVerInformeTabulado"))->click();
        const std::string report = fileBytes(reportPath("GARANTIAS"));
        // In the report the same figures follow one another, each line ended by CR LF.
        QVERIFY(report.find("\r\n5+C : 1.562500 %\r\n5 : 1.562500 %\r\n") != std::string::npos);
        // The any-prize figure closes the report; \xfa is the single byte for ú, so the report
        // text is not UTF-8.
        QVERIFY(report.ends_with("\r\nAlg\xfan premio : 18.750000 %\r\n"));
    }

    void withoutEstimatesTheReportIsAsBefore() {
        AppState state;
        Session session(state);
        state.finalBets.allocate(1);
        state.finalCount = 1;
        FakeMessageBoxes boxes;
        FakeDocumentOpener opener;
        GuaranteesWindow window(session, boxes, opener, '.');
        QCOMPARE(findControl<QLabel>(&window, QStringLiteral("lblProbabilidadesPremios"))->text(),
                 QStringLiteral("sin probabilidades"));
        findControl<QAbstractButton>(&window, QStringLiteral("cmdVerInformeTabulado"))->click();
        // With no estimates the report carries no prize lines, checked by the absence of the word
        // premio.
        QVERIFY(fileBytes(reportPath("GARANTIAS")).find("premio") == std::string::npos);
    }

  private:
    QTemporaryDir dataHome_;
};

QTEST_MAIN(PrizeChancesPanelTest)
#include "PrizeChancesPanelTest.moc"
