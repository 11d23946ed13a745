/*
 * Drives ProbabilitiesWindow, where a win percentage is typed for each race and horse, against a
 * Session over a fresh AppState and fake message boxes. The tests cover the forecast highlight,
 * the refusal of a race summing past 100 % with the window kept open, storing accepted values on
 * Volver, the background calculation of the final list's figures, and clearing. The window is
 * built with ',' as decimal separator, so typed values and results use commas.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ControlLookup.h"
#include "FakeMessageBoxes.h"
#include "core/Session.h"
#include "ui/conditions/RatingsDialog.h"
#include "ui/odds/ProbabilitiesWindow.h"

using namespace galopex;
using namespace galopex::test;

namespace {

template <typename T = QWidget>
T* child(const QObject* parent, const QString& name) {
    return test::findControl<T>(parent, name);
}

// Fields are named by race and a zero-based horse index while callers pass the one-based horse, so
// horse 7 of race 2 is txtProbabilidad2_6.
QLineEdit* box(const QObject* window, int race, int horse) {
    return child<QLineEdit>(window,
                            QStringLiteral("txtProbabilidad%1_%2").arg(race).arg(horse - 1));
}

}  // namespace

class ProbabilitiesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // No values: "sin probabilidades"; the forecast's horses are highlighted.
    void opensWithoutValuesAndHighlightsTheForecast() {
        AppState state;
        Session session(state);
        // Marking race 2, horse 7 puts that horse in the forecast; its box should take the
        // forecast colour and horse 8 should not.
        session.clickCell(2, 7);
        FakeMessageBoxes boxes;
        ProbabilitiesWindow window(session, boxes, ',');
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblEstado"))->text(),
                 QStringLiteral("sin probabilidades"));
        QCOMPARE(box(&window, 2, 7)->palette().color(QPalette::Base),
                 RatingsDialog::kForecastHorse);
        QVERIFY(box(&window, 2, 8)->palette().color(QPalette::Base) !=
                RatingsDialog::kForecastHorse);
    }

    // A race past 100 % is refused and the window stays open with nothing stored; corrected, the
    // values are stored on "Volver".
    void refusesARacePast100AndStoresAcceptedValues() {
        AppState state;
        Session session(state);
        FakeMessageBoxes boxes;
        ProbabilitiesWindow window(session, boxes, ',');
        window.show();
        box(&window, 3, 1)->setText(QStringLiteral("60"));
        // 60 plus 40,5 gives 100.5 for race 3, just over the limit, with the comma read as the
        // decimal point.
        box(&window, 3, 2)->setText(QStringLiteral("40,5"));
        child<QPushButton>(&window, QStringLiteral("cmdVolver"))->click();
        QCOMPARE(boxes.last(), std::string("ERROR: Las probabilidades de la carrera 3 suman más "
                                           "del 100 %."));
        QVERIFY(window.isVisible());
        // While a race is refused no estimate is stored at all.
        QVERIFY(!state.winEstimates.any());
        // 60 plus 12,5 gives 72.5, which is accepted, so the next Volver closes the window and
        // stores both values.
        box(&window, 3, 2)->setText(QStringLiteral("12,5"));
        child<QPushButton>(&window, QStringLiteral("cmdVolver"))->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(state.winEstimates.percent[3][1].value_or(-1), 60.0);
        QCOMPARE(state.winEstimates.percent[3][2].value_or(-1), 12.5);
        // Storing the estimates leaves the base not marked as saved.
        QVERIFY(!state.baseSaved);
    }

    // "Calcular" counts on the worker and shows the five figures of the final list.
    void calculatesTheFiguresOfTheFinalList() {
        AppState state;
        Session session(state);
        state.finalBets.allocate(1);
        const uint8_t bet[6] = {1, 1, 1, 1, 1, 2};
        state.finalBets.setRow(1, bet);
        session.reductionShown = 1;
        FakeMessageBoxes boxes;
        ProbabilitiesWindow window(session, boxes, ',');
        for (int race = 1; race <= 5; ++race) box(&window, race, 1)->setText(QStringLiteral("50"));
        box(&window, 5, 2)->setText(QStringLiteral("25"));
        // calculate runs on a worker, so the test polls calculating() for up to 30 seconds before
        // reading the figures.
        window.calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!window.calculating(), 30000);
        const QString figures =
            child<QLabel>(&window, QStringLiteral("lblProbabilidadesPremios"))->text();
        // These are the same inputs as in the guarantees panel test, so the same figures appear,
        // here written with commas.
        QVERIFY2(figures.startsWith(QStringLiteral("5+C : 1,562500 %\n5 : 1,562500 %\n")),
                 qPrintable(figures));
        QVERIFY2(figures.endsWith(QStringLiteral("Algún premio : 18,750000 %")),
                 qPrintable(figures));
    }

    void clearingLeavesNoValues() {
        AppState state;
        Session session(state);
        // A stored estimate is loaded into its box when the window opens and is shown as 30, with
        // no decimals.
        state.winEstimates.percent[1][4] = 30;
        FakeMessageBoxes boxes;
        ProbabilitiesWindow window(session, boxes, ',');
        QCOMPARE(box(&window, 1, 4)->text(), QStringLiteral("30"));
        child<QPushButton>(&window, QStringLiteral("cmdBorrar"))->click();
        QCOMPARE(child<QLabel>(&window, QStringLiteral("lblEstado"))->text(),
                 QStringLiteral("sin probabilidades"));
        // Accepting after clearing leaves the state with no estimates.
        window.accept();
        QVERIFY(!state.winEstimates.any());
    }
};

QTEST_MAIN(ProbabilitiesWindowTest)
#include "ProbabilitiesWindowTest.moc"
