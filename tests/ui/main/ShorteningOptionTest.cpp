#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "MainWindowHarness.h"
#include "TestFiles.h"

using namespace galopex;

namespace {

constexpr int kRunTimeout = test::MainWindowHarness::kRunTimeout;

}  // namespace

// "Optimizar" and its seconds on the main window: bound to the session, saved in the base,
// and a run that shortens the cycles' list for those seconds.
class ShorteningOptionTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void theOptionIsBoundSavedAndLoaded();
    void aShortenedRunGivesNoLongerAList();
    void detenerEndsTheShortening();

  private:
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return h_->widget<T>(name);
    }
    QString text(const QString& name) const { return h_->text(name); }
    void press(const QString& name) { h_->press(name); }
    void setSeconds(const char* seconds) {
        QLineEdit* box = widget<QLineEdit>("txtSegundosOptimizar");
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(seconds));
    }
    // Three horses in each race and one colocado horse, "Al 4 (n-1)", one cycle: a run that
    // ends by itself, the same every time.
    void markSmallBase() {
        for (int p = 1; p <= 5; ++p)
            for (int h = 1; h <= 3; ++h) h_->clickCell(p, h);
        h_->clickCell(6, 4);
        widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
        press("chkActivarCiclos");
    }
    void calculateAndWait() { QVERIFY(h_->pressAndWait(QStringLiteral("cmdReducir"))); }
    int shown() const { return h_->window->session().reductionShown; }

    std::unique_ptr<test::MainWindowHarness> h_;
};

void ShorteningOptionTest::init() {
    h_ = std::make_unique<test::MainWindowHarness>();
}

void ShorteningOptionTest::cleanup() {
    h_.reset();
}

void ShorteningOptionTest::theOptionIsBoundSavedAndLoaded() {
    auto* optimize = widget<QCheckBox>("chkOptimizar");
    QCOMPARE(optimize->text(), QStringLiteral("Optimizar"));
    QVERIFY(!optimize->isChecked());
    QCOMPARE(widget<QLineEdit>("txtSegundosOptimizar")->text(), QStringLiteral("60"));
    QVERIFY(!widget("txtSegundosOptimizar")->isEnabled());
    press("chkOptimizar");
    QVERIFY(h_->window->session().options.optimize);
    QVERIFY(widget("txtSegundosOptimizar")->isEnabled());
    // Digits only, as the other boxes of the panel.
    setSeconds("1a5");
    QCOMPARE(h_->window->session().options.optimizeSecondsText, std::string("15"));

    h_->chooser.names = {"optimized.xml"};
    press("cmdGuardarBASE");
    QVERIFY(h_->boxes.shown.empty());
    QVERIFY(test::fileBytes(h_->filePath("optimized.xml"))
                .find("<Optimizar valor=\"1\" segundos=\"15\"") != std::string::npos);

    // A base written before the option existed loads with it off.
    std::string older = test::fileBytes(h_->filePath("optimized.xml"));
    older.erase(older.find("<Optimizar"),
                older.find("/>", older.find("<Optimizar")) + 2 - older.find("<Optimizar"));
    h_->writeFile("older.xml", older);
    h_->chooser.names = {"older.xml"};
    press("cmdAbrirBASE");
    QVERIFY(h_->boxes.shown.empty());
    QVERIFY(!widget<QCheckBox>("chkOptimizar")->isChecked());
    QVERIFY(!h_->window->session().options.optimize);

    h_->chooser.names = {"optimized.xml"};
    press("cmdAbrirBASE");
    QVERIFY(widget<QCheckBox>("chkOptimizar")->isChecked());
    QCOMPARE(widget<QLineEdit>("txtSegundosOptimizar")->text(), QStringLiteral("15"));
}

void ShorteningOptionTest::aShortenedRunGivesNoLongerAList() {
    markSmallBase();
    calculateAndWait();
    const int plain = shown();
    QVERIFY(plain > 0);
    QCOMPARE(text("lblMinimoPosible"), QString());  // no shortening, no bound
    press("chkOptimizar");
    setSeconds("1");
    calculateAndWait();
    const int shortened = shown();
    QVERIFY(h_->boxes.shown.empty());
    QVERIFY(shortened > 0);
    QVERIFY2(shortened <= plain, qPrintable(QStringLiteral("%1 > %2").arg(shortened).arg(plain)));
    QCOMPARE(text("lblApuestasReduccion"), QString::number(shortened));
    QCOMPARE(text("lblCiclos"), QStringLiteral("1"));
    // Beside the count, the fewest bets any list with this guarantee can have.
    const QString caption = QStringLiteral("Mínimo posible : ");
    QVERIFY2(text("lblMinimoPosible").startsWith(caption), qPrintable(text("lblMinimoPosible")));
    const int bound = text("lblMinimoPosible").mid(caption.size()).toInt();
    QVERIFY(bound >= 1 && bound <= shortened);
    QCOMPARE(widget("lblMinimoPosible")->toolTip().isEmpty(), bound != shortened);
    QCOMPARE(widget("lblMinimoPosible")->font().bold(), bound == shortened);
}

// With an hour to search, only "Detener" ends the shortening; the best list so far stays.
void ShorteningOptionTest::detenerEndsTheShortening() {
    markSmallBase();
    calculateAndWait();
    const int plain = shown();
    press("chkOptimizar");
    setSeconds("3600");
    press(QStringLiteral("cmdReducir"));
    // The one cycle is over: the shortening is under way.
    QTRY_VERIFY_WITH_TIMEOUT(text("lblCiclos") == QStringLiteral("1"), kRunTimeout);
    QTest::qWait(300);
    QVERIFY(h_->window->calculating());
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!h_->window->calculating(), 10000);
    const int kept = h_->window->session().reductionShown;
    QVERIFY(kept > 0 && kept <= plain);
    QCOMPARE(text("lblApuestasReduccion"), QString::number(kept));
}

QTEST_MAIN(ShorteningOptionTest)
#include "ShorteningOptionTest.moc"
