#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ControlLookup.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "QuietSizeHints.h"
#include "core/Session.h"
#include "ui/printing/PrintWindow.h"

namespace galopex::test {

// The print window keeps its size whatever it shows: the box of each printing option, the coupon
// being printed ("Imprimiendo boleto k de N") and the count of a stopped print.
class PrintWindowSizeTest : public QObject {
    Q_OBJECT

  private slots:
    void theWindowKeepsItsSizeThroughOptionsAndAPrint();
};

void PrintWindowSizeTest::theWindowKeepsItsSizeThroughOptionsAndAPrint() {
    quietSizeHints();
    QTemporaryDir dataHome, files;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    AppState state;
    Session session(state);
    // The largest coupon numbers a list can have, for the widest texts.
    constexpr int32_t kCoupons = 20000;
    state.finalBets.allocate(kCoupons);
    for (int32_t k = 1; k <= kCoupons; ++k)
        for (int p = 1; p <= 6; ++p) state.finalBets.at(k, p) = static_cast<uint8_t>(p);
    state.finalCount = kCoupons;
    FakeMessageBoxes boxes;
    FakeFileChooser chooser;
    chooser.folder = files.path().toStdString();
    chooser.names = {"boletos.pdf"};
    PrintWindow window(session, boxes, chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize before = window.size();
    auto* printers = findControl<QComboBox>(&window, QStringLiteral("cboNombreImpresora"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("Archivo PDF")));
    // Each option's box shows in the same place: the window neither grows nor shrinks.
    for (int option : {2, 0, 1}) {
        findControl<QAbstractButton>(&window, QStringLiteral("optImBoletos_%1").arg(option))
            ->click();
        QTest::qWait(50);
        QCOMPARE(window.size(), before);
    }
    findControl<QLineEdit>(&window, QStringLiteral("txtPriBoleto"))->setText(QStringLiteral("1"));
    findControl<QLineEdit>(&window, QStringLiteral("txtUltBoleto"))
        ->setText(QString::number(kCoupons));
    findControl<QAbstractButton>(&window, QStringLiteral("cmdImprimir"))->click();
    auto* progress = findControl<QLabel>(&window, QStringLiteral("lblProgresoImpresion"));
    QTRY_VERIFY_WITH_TIMEOUT(progress->text().startsWith(QStringLiteral("Imprimiendo boleto")),
                             60000);
    QTest::qWait(300);
    const QSize during = window.size();
    findControl<QAbstractButton>(&window, QStringLiteral("cmdDetener"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window.printing(), 60000);
    QTest::qWait(100);
    const QSize after = window.size();
    qInfo("before %dx%d, during %dx%d, after %dx%d", before.width(), before.height(),
          during.width(), during.height(), after.width(), after.height());
    QCOMPARE(during, before);
    QCOMPARE(after, before);
}

}  // namespace galopex::test

QTEST_MAIN(galopex::test::PrintWindowSizeTest)
#include "PrintWindowSizeTest.moc"
