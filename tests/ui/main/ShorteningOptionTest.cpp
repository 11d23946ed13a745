#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "QuietSizeHints.h"
#include "TestFiles.h"
#include "core/AppState.h"
#include "ui/main/MainWindow.h"

using namespace galopex;
using galopex::test::FakeDocumentOpener;
using galopex::test::FakeFileChooser;
using galopex::test::FakeMessageBoxes;

namespace {

constexpr int kRunTimeout = 60000;

}  // namespace

// "Optimizar" and its seconds on the main window: bound to the session, saved in the base,
// and a run that shortens the cycles' list for those seconds.
class ShorteningOptionTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theOptionIsBoundSavedAndLoaded();
    void aShortenedRunGivesNoLongerAList();
    void detenerEndsTheShortening();

  private:
    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return test::findControl<T>(window_.get(), name);
    }
    QString text(const QString& name) const { return widget<QLabel>(name)->text(); }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    void setSeconds(const char* seconds) {
        QLineEdit* box = widget<QLineEdit>("txtSegundosOptimizar");
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(seconds));
    }
    // Three horses in each race and one colocado horse, "Al 4 (n-1)", one cycle: a run that
    // ends by itself, the same every time.
    void markSmallBase() {
        for (int p = 1; p <= 5; ++p)
            for (int h = 1; h <= 3; ++h)
                QTest::mouseClick(
                    widget<QLabel>(QStringLiteral("lblPartido%1_%2").arg(p).arg(h - 1)),
                    Qt::LeftButton);
        QTest::mouseClick(widget<QLabel>(QStringLiteral("lblPartido6_3")), Qt::LeftButton);
        widget<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
        press("chkActivarCiclos");
    }
    void calculateAndWait() {
        press(QStringLiteral("cmdReducir"));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    }
    int shown() const { return window_->session().reductionShown; }

    QTemporaryDir dataHome_;
    QTemporaryDir files_;
    std::unique_ptr<AppState> state_;
    FakeMessageBoxes boxes_;
    FakeFileChooser chooser_;
    FakeDocumentOpener opener_;
    std::unique_ptr<MainWindow> window_;
};

void ShorteningOptionTest::initTestCase() {
    quietSizeHints();
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    QVERIFY(files_.isValid());
}

void ShorteningOptionTest::init() {
    boxes_ = FakeMessageBoxes();
    chooser_ = FakeFileChooser();
    chooser_.folder = files_.path().toStdString();
    state_ = std::make_unique<AppState>();
    window_ = std::make_unique<MainWindow>(*state_, boxes_, chooser_, opener_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ShorteningOptionTest::cleanup() {
    if (window_->calculating()) {
        press(QStringLiteral("cmdDetener"));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), kRunTimeout);
    }
    window_.reset();
    state_.reset();
}

void ShorteningOptionTest::theOptionIsBoundSavedAndLoaded() {
    auto* optimize = widget<QCheckBox>("chkOptimizar");
    QCOMPARE(optimize->text(), QStringLiteral("Optimizar"));
    QVERIFY(!optimize->isChecked());
    QCOMPARE(widget<QLineEdit>("txtSegundosOptimizar")->text(), QStringLiteral("60"));
    QVERIFY(!widget("txtSegundosOptimizar")->isEnabled());
    press("chkOptimizar");
    QVERIFY(window_->session().options.optimize);
    QVERIFY(widget("txtSegundosOptimizar")->isEnabled());
    // Digits only, as the other boxes of the panel.
    setSeconds("1a5");
    QCOMPARE(window_->session().options.optimizeSecondsText, std::string("15"));

    chooser_.names = {"optimized.xml"};
    press("cmdGuardarBASE");
    QVERIFY(boxes_.shown.empty());
    QVERIFY(test::fileBytes(files_.filePath("optimized.xml").toStdString())
                .find("<Optimizar valor=\"1\" segundos=\"15\"") != std::string::npos);

    // A base written before the option existed loads with it off.
    std::string older = test::fileBytes(files_.filePath("optimized.xml").toStdString());
    older.erase(older.find("<Optimizar"),
                older.find("/>", older.find("<Optimizar")) + 2 - older.find("<Optimizar"));
    std::ofstream(files_.filePath("older.xml").toStdString(), std::ios::binary) << older;
    chooser_.names = {"older.xml"};
    press("cmdAbrirBASE");
    QVERIFY(boxes_.shown.empty());
    QVERIFY(!widget<QCheckBox>("chkOptimizar")->isChecked());
    QVERIFY(!window_->session().options.optimize);

    chooser_.names = {"optimized.xml"};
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
    QVERIFY(boxes_.shown.empty());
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
    QVERIFY(window_->calculating());
    press("cmdDetener");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->calculating(), 10000);
    const int kept = window_->session().reductionShown;
    QVERIFY(kept > 0 && kept <= plain);
    QCOMPARE(text("lblApuestasReduccion"), QString::number(kept));
}

QTEST_MAIN(ShorteningOptionTest)
#include "ShorteningOptionTest.moc"
