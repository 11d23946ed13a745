#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ControlLookup.h"
#include "QuietSizeHints.h"
#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "ui/conditions/TwinsDialog.h"

using namespace galopex;

class TwinsEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { quietSizeHints(); }
    void init();

    void generalWindowShowsItsTexts();
    void everyHorseInBothPositionsOffers380Pairs();
    void aStoredPairTheForecastNoLongerOffersStaysChosen();
    void movesSwitchTheConditionOnAndVolverStores();
    void closingWithoutVolverKeepsTheStoredPairs();
    void groupWindowStoresIntoItsGroupOnly();

  private:
    template <typename T = QWidget>
    T* control(const QString& name) const {
        return test::findControl<T>(dialog_.get(), name);
    }
    QListWidget* list(const char* name) const { return control<QListWidget>(name); }
    QStringList items(const char* name) const {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row) texts << list(name)->item(row)->text();
        return texts;
    }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    void press(const char* name) { control<QAbstractButton>(name)->click(); }
    void highlight(const char* name, int row) {
        list(name)->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    // A user's double-click: the first click highlights the item.
    void doubleClick(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void open(TwinsDialog::Target target) {
        dialog_ = std::make_unique<TwinsDialog>(*session_, target);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    // Horses 3 and 5 first, 3, 5 and 9 second.
    void markRace5() {
        for (int h : {3, 5}) session_->grid.mark(5, h);
        for (int h : {3, 5, 9}) session_->grid.mark(6, h);
    }

    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<TwinsDialog> dialog_;
};

void TwinsEditorTest::init() {
    dialog_.reset();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
}

void TwinsEditorTest::generalWindowShowsItsTexts() {
    markRace5();
    open(TwinsDialog::Target::General);
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmFiltroGemelas"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("FILTRO GEMELAS"));
    QCOMPARE(text("lblTitulo"),
             QStringLiteral("Seleccione las gemelas que desea jugar a nivel GENERAL"));
    QCOMPARE(control<QPushButton>("cmdVolver")->text(), QStringLiteral("&Volver"));
    QCOMPARE(control("cmdVolver")->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
    QCOMPARE(control("imgBorrarTodas")->toolTip(),
             QStringLiteral("Elimina todas las gemelas a jugar"));
    QCOMPARE(control<QPushButton>("cmdADD")->text(), QStringLiteral(">"));
    QCOMPARE(control<QPushButton>("cmdDEL")->text(), QStringLiteral("<"));
    QVERIFY(QFontInfo(list("lstGemelasTotales")->font()).fixedPitch());
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 05", "03 - 09", "05 - 03", "05 - 09"}));
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("4"));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("0"));
    bool headed = false;
    for (auto* label : dialog_->findChildren<QLabel*>())
        headed = headed || label->text() == QStringLiteral("GEMELAS A JUGAR");
    QVERIFY(headed);
}

void TwinsEditorTest::everyHorseInBothPositionsOffers380Pairs() {
    for (int h = 1; h <= 20; ++h) {
        session_->grid.mark(5, h);
        session_->grid.mark(6, h);
    }
    // The colocado count shows 1 when it is not reduced; the pairs come from the marks.
    session_->grid.setCount(6, 1);
    open(TwinsDialog::Target::General);
    QCOMPARE(list("lstGemelasTotales")->count(), 380);
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("380"));
    QCOMPARE(items("lstGemelasTotales").first(), QStringLiteral("01 - 02"));
    QCOMPARE(items("lstGemelasTotales").last(), QStringLiteral("20 - 19"));
}

void TwinsEditorTest::aStoredPairTheForecastNoLongerOffersStaysChosen() {
    markRace5();
    storeGeneralTwinPairs(state_->conditions.twins, {{5, 3}, {7, 1}});
    open(TwinsDialog::Target::General);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 03", "07 - 01"}));
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 05", "03 - 09", "05 - 09"}));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("2"));
    press("cmdVolver");
    QCOMPARE(generalTwinPairs(state_->conditions.twins), (std::vector<TwinPair>{{5, 3}, {7, 1}}));

    // With no race-5 horse at all the chosen pairs are still shown.
    session_->grid.clear();
    open(TwinsDialog::Target::General);
    QCOMPARE(list("lstGemelasTotales")->count(), 0);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 03", "07 - 01"}));
}

void TwinsEditorTest::movesSwitchTheConditionOnAndVolverStores() {
    markRace5();
    open(TwinsDialog::Target::General);
    auto& twinsOn = state_->conditions.filterActive[kTwinsSwitch];
    press("cmdADD");  // nothing highlighted
    QCOMPARE(list("lstGemelasSeleccionadas")->count(), 0);
    QCOMPARE(twinsOn, 0);

    highlight("lstGemelasTotales", 3);
    press("cmdADD");
    QCOMPARE(twinsOn, 1);
    twinsOn = 0;
    auto* possible = list("lstGemelasTotales");
    doubleClick(possible, 0);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 09", "03 - 05"}));
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 09", "05 - 03"}));
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("2"));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("2"));
    QCOMPARE(twinsOn, 1);

    twinsOn = 0;
    auto* chosen = list("lstGemelasSeleccionadas");
    doubleClick(chosen, 0);
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 09", "05 - 03", "05 - 09"}));
    QCOMPARE(twinsOn, 1);
    press("cmdDEL");  // nothing highlighted after a move
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"03 - 05"}));
    // Nothing is stored before Volver.
    QCOMPARE(state_->conditions.twins.count, 0);
    press("cmdVolver");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(generalTwinPairs(state_->conditions.twins), (std::vector<TwinPair>{{3, 5}}));

    open(TwinsDialog::Target::General);
    twinsOn = 0;
    press("imgBorrarTodas");
    QCOMPARE(twinsOn, 1);
    QCOMPARE(list("lstGemelasTotales")->count(), 4);
    press("cmdVolver");
    QCOMPARE(state_->conditions.twins.count, 0);
    QCOMPARE(state_->conditions.twins.first[1], 0);
}

void TwinsEditorTest::closingWithoutVolverKeepsTheStoredPairs() {
    markRace5();
    storeGeneralTwinPairs(state_->conditions.twins, {{3, 9}});
    open(TwinsDialog::Target::General);
    press("imgBorrarTodas");
    dialog_->close();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(generalTwinPairs(state_->conditions.twins), (std::vector<TwinPair>{{3, 9}}));
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 1);
}

void TwinsEditorTest::groupWindowStoresIntoItsGroupOnly() {
    markRace5();
    auto& groups = state_->conditions.groups;
    groups.current = 3;
    storeGroupTwinPairs(groups, 4, {{1, 2}});
    open(TwinsDialog::Target::CurrentGroup);
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmGemelasenGrupos"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Gemelas en GRUPO 3"));
    QCOMPARE(text("lblTitulo"),
             QStringLiteral("Seleccione las gemelas que desea jugar en el GRUPO"));
    QCOMPARE(control<QPushButton>("cmdVolver")->text(), QStringLiteral("&VOLVER"));
    highlight("lstGemelasTotales", 2);
    press("cmdADD");
    press("cmdVolver");
    QCOMPARE(groupTwinPairs(groups, 3), (std::vector<TwinPair>{{5, 3}}));
    QCOMPARE(groupTwinPairs(groups, 4), (std::vector<TwinPair>{{1, 2}}));
    QCOMPARE(state_->conditions.twins.count, 0);
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 0);
}

QTEST_MAIN(TwinsEditorTest)
#include "TwinsEditorTest.moc"
