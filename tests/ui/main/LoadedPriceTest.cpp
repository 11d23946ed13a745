#include <QCheckBox>
#include <QTest>

#include "MainWindowHarness.h"

using galopex::test::MainWindowHarness;

namespace {

// Five races of two horses, colocado 01, 02 and 03 not reduced.
const std::string kBaseNotReduced =
    "<XML><BASE><Pronostico>"
    "<P numero='1' pronosticos='01,02' /><P numero='2' pronosticos='01,02' />"
    "<P numero='3' pronosticos='01,02' /><P numero='4' pronosticos='01,02' />"
    "<P numero='5-1' pronosticos='01,02' /><P numero='5-2' pronosticos='01,02,03' />"
    "</Pronostico><Reduccion><ReducirColocado valor='0' /></Reduccion></BASE></XML>";

}  // namespace

// What the main window shows after loading a base depends on the base only, and it is what
// CALCULAR then develops.
class LoadedPriceTest : public QObject {
    Q_OBJECT

  private slots:
    void loadedBaseShowsThePriceItDevelops_data();
    void loadedBaseShowsThePriceItDevelops();
};

void LoadedPriceTest::loadedBaseShowsThePriceItDevelops_data() {
    QTest::addColumn<bool>("boxOnBefore");
    QTest::addColumn<bool>("runBefore");
    QTest::newRow("check box on before the load") << true << false;
    QTest::newRow("check box off before the load") << false << false;
    // A run on a single colocado horse reduces it whatever the box says; that must not leak.
    QTest::newRow("check box off, after a run on one colocado horse") << false << true;
}

void LoadedPriceTest::loadedBaseShowsThePriceItDevelops() {
    QFETCH(bool, boxOnBefore);
    QFETCH(bool, runBefore);
    MainWindowHarness h;
    auto* colocado = h.widget<QCheckBox>(QStringLiteral("chkReducirColocado"));
    if (!boxOnBefore) QTest::mouseClick(colocado, Qt::LeftButton);
    QCOMPARE(colocado->isChecked(), boxOnBefore);
    if (runBefore) {
        for (int p = 1; p <= 5; ++p) h.clickCell(p, 1);
        h.clickCell(6, 2);
        QVERIFY(h.pressAndWait(QStringLiteral("cmdReducir")));
        QCOMPARE(h.text(QStringLiteral("lblApuestasReduccion")), QStringLiteral("1"));
        // A second colocado horse is not reduced either: the box says so.
        h.clickCell(6, 3);
        QCOMPARE(h.text(QStringLiteral("lblApuestasPartido_5")), QStringLiteral("1"));
        QCOMPARE(h.text(QStringLiteral("lblApuIniciales")), QStringLiteral("1"));
    }

    h.writeFile(QStringLiteral("sin_reducir.xml"), kBaseNotReduced);
    h.chooser.names = {"sin_reducir.xml"};
    h.press(QStringLiteral("cmdAbrirBASE"));
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(!colocado->isChecked());
    QCOMPARE(h.text(QStringLiteral("lblApuestasPartido_5")), QStringLiteral("1"));
    QCOMPARE(h.text(QStringLiteral("lblApuIniciales")), QStringLiteral("32"));
    QCOMPARE(h.text(QStringLiteral("lblApuInicialesEURO")), QStringLiteral("32"));

    // A third colocado horse changes nothing while the colocado is not reduced.
    h.clickCell(6, 4);
    QCOMPARE(h.text(QStringLiteral("lblApuIniciales")), QStringLiteral("32"));
    h.clickCell(6, 4);

    QVERIFY(h.pressAndWait(QStringLiteral("cmdReducir")));
    QVERIFY(h.boxes.shown.empty());
    QCOMPARE(h.state.totalDev, 32);
    QCOMPARE(h.text(QStringLiteral("lblApuIniciales")), QStringLiteral("32"));
    QCOMPARE(h.text(QStringLiteral("lblApuCondicionadas")), QStringLiteral("32"));
    QCOMPARE(h.text(QStringLiteral("lblApuestasReduccion")), QStringLiteral("32"));
}

QTEST_MAIN(LoadedPriceTest)
#include "LoadedPriceTest.moc"
