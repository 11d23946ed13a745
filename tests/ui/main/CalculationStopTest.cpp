#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include "MainWindowHarness.h"
#include "core/Session.h"
#include "ui/widgets/ProgressBar.h"

namespace galopex::test {

// "Detener" on CALCULAR of every horse in every race (64,000,000 bets), pressed in each phase
// before the first cycle ends: the window is free again within a second, with no result and the
// forecast as it was.
class CalculationStopTest : public QObject {
    Q_OBJECT

  private slots:
    void detenerFreesTheWindowWithinASecond_data();
    void detenerFreesTheWindowWithinASecond();
};

void CalculationStopTest::detenerFreesTheWindowWithinASecond_data() {
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("reductionType");
    // Pressed at once, before the bar is first drawn: the development is the phase under way.
    QTest::addColumn<bool>("atOnce");
    const QString developing = QStringLiteral("Desarrollando");
    QTest::newRow("development, at once, Al directo") << developing << 0 << true;
    QTest::newRow("development, at once, with a reduction") << developing << 1 << true;
    // The 64,000,000 bets take longer than the first look at the bar.
    QTest::newRow("development, the bar moving") << developing << 0 << false;
    QTest::newRow("conditioning") << QStringLiteral("Condicionando") << 0 << false;
    QTest::newRow("listing") << QStringLiteral("Preparando las apuestas") << 0 << false;
    QTest::newRow("copy") << QStringLiteral("Copiando las apuestas") << 0 << false;
    // As the reduction begins: its coverage counting takes seconds on every horse before the
    // table's first percent.
    QTest::newRow("reduction, as it begins") << QStringLiteral("Reduciendo") << 1 << false;
}

void CalculationStopTest::detenerFreesTheWindowWithinASecond() {
    QFETCH(QString, phase);
    QFETCH(int, reductionType);
    QFETCH(bool, atOnce);
    const QString developing = QStringLiteral("Desarrollando");
    MainWindowHarness h;
    h.press(QStringLiteral("imgALLCarreras"));
    h.widget<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(reductionType);
    // With a reduction, the colocado question: go on.
    h.boxes.answers = {true};
    const auto* bar = h.widget<ProgressBar>(QStringLiteral("picFondoProgressBar"));
    h.press(QStringLiteral("cmdReducir"));
    QVERIFY(h.window->calculating());
    // The bar names its phase and has moved in it.
    const bool reducing = phase == QStringLiteral("Reduciendo");
    if (!atOnce)
        QTRY_VERIFY_WITH_TIMEOUT(bar->toolTip() == phase && (reducing || bar->shownWidth() > 0),
                                 30000);
    const QString shots = QString::fromUtf8(qgetenv("GALOPEX_SHOTS"));
    if (!shots.isEmpty() && !atOnce && phase == developing)
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           shots + QStringLiteral("/principal_desarrollando.png")});
    QVERIFY2(h.window->calculating(), "the phase ended before the stop");
    QElapsedTimer sinceStop;
    sinceStop.start();
    h.press(QStringLiteral("cmdDetener"));
    QVERIFY(QTest::qWaitFor([&h] { return !h.window->calculating(); }, 1000));
    qInfo("%s: free %lld ms after Detener", qPrintable(phase),
          static_cast<long long>(sinceStop.elapsed()));
    QVERIFY(h.widget(QStringLiteral("cmdReducir"))->isEnabled());
    QVERIFY(h.widget(QStringLiteral("imgALLCarreras"))->isEnabled());
    QVERIFY(!h.widget(QStringLiteral("cmdDetener"))->isVisible());
    QCOMPARE(bar->shownWidth(), 0);
    // No result, no message, and the forecast kept.
    QCOMPARE(h.text(QStringLiteral("lblApuestasReduccion")), QStringLiteral("0"));
    QCOMPARE(h.window->session().reductionShown, 0);
    QCOMPARE(h.text(QStringLiteral("lblApuIniciales")), QStringLiteral("64000000"));
    // Stopped before the conditioning ended: its count is not known.
    if (phase == developing || phase == QStringLiteral("Condicionando"))
        QCOMPARE(h.text(QStringLiteral("lblApuCondicionadas")), QStringLiteral("0"));
    else
        QCOMPARE(h.text(QStringLiteral("lblApuCondicionadas")), QStringLiteral("60800000"));
    QCOMPARE(h.boxes.shown.size(), size_t(reductionType == 0 ? 0 : 1));
    for (int p = 1; p <= 6; ++p)
        for (int horse = 1; horse <= 20; ++horse)
            QVERIFY(h.window->session().grid.isMarked(p, horse));
    // What the stopped run made is gone: a few hundred MB otherwise.
    QVERIFY(h.state.bets.capacity() < 1);
    QVERIFY(h.state.finalBets.capacity() < 1);
}

}  // namespace galopex::test

QTEST_MAIN(galopex::test::CalculationStopTest)
#include "CalculationStopTest.moc"
