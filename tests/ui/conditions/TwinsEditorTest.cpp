/*
 * Drives TwinsDialog, the window for picking ordered pairs of horses from races 5 and 6 of the
 * forecast grid, in its general and its current-group form, and checks the offered and chosen
 * lists, their counters, the pairsChanged signal and the dialog result. The dialog is built over
 * the session's grid and the pairs read from the conditions, and hands its choice back through
 * chosenPairs after closing; the tests check that it writes nothing into the conditions itself.
 * The last test goes through editGeneralTwins instead, answering its window with an onNextDialog
 * callback, to compare what the session stores on Volver and on a plain close.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ControlLookup.h"
#include "DialogDriver.h"
#include "QuietSizeHints.h"
#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "ui/conditions/TwinsDialog.h"

using namespace galopex;

class TwinsEditorTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all slots.
    void initTestCase() { quietSizeHints(); }
    void init();

    void generalWindowShowsItsTexts();
    void everyHorseInBothPositionsOffers380Pairs();
    void aStoredPairTheForecastNoLongerOffersStaysChosen();
    void everyChangeIsReportedAndVolverAccepts();
    void closingWithoutVolverRejects();
    void groupWindowOffersItsGroupsPairs();
    void theSessionTakesTheGeneralPairsOnVolverOnly_data();
    void theSessionTakesTheGeneralPairsOnVolverOnly();

  private:
    template <typename T = QWidget>
    T* control(const QString& name) const {
        return test::findControl<T>(dialog_.get(), name);
    }
    QListWidget* list(const char* name) const { return control<QListWidget>(name); }
    // Row texts in list order, for whole-list comparisons.
    QStringList items(const char* name) const {
        QStringList texts;
        for (int row = 0; row < list(name)->count(); ++row) texts << list(name)->item(row)->text();
        return texts;
    }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    void press(const char* name) { control<QAbstractButton>(name)->click(); }
    void highlight(const char* name, int row) {
        // Makes the row both current and the only selection, as cmdADD and cmdDEL act on the
        // highlighted row.
        list(name)->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    // A user's double-click: the first click highlights the item.
    void doubleClick(QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The window on the pairs stored in the session, as the filters hub and the groups editor
    // open it.
    void open(TwinsDialog::Target target) {
        // The group form works on the group held in groups.current.
        const auto& conditions = state_->conditions;
        const int group = conditions.groups.current;
        dialog_ =
            target == TwinsDialog::Target::General
                ? std::make_unique<TwinsDialog>(session_->grid, generalTwinPairs(conditions.twins),
                                                target)
                : std::make_unique<TwinsDialog>(
                      session_->grid, groupTwinPairs(conditions.groups, group), target, group);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    // Horses 3 and 5 first, 3, 5 and 9 second.
    void markRace5() {
        // First horse from {3, 5}, second from {3, 5, 9}, never the same horse, gives four pairs:
        // 03-05, 03-09, 05-03, 05-09.
        for (int h : {3, 5}) session_->grid.mark(5, h);
        for (int h : {3, 5, 9}) session_->grid.mark(6, h);
    }

    // Members are destroyed in reverse order: dialog_ goes before session_, and session_ before
    // state_, which it refers to.
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<TwinsDialog> dialog_;
};

void TwinsEditorTest::init() {
    dialog_.reset();
    // The old dialog is dropped first because it refers to the session and state replaced below.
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
    // Offered pairs are ordered by first horse, then second.
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 05", "03 - 09", "05 - 03", "05 - 09"}));
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("4"));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("0"));
    bool headed = false;
    // The heading is found by its text among all labels.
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
    // Twenty horses in each place give 20 × 20 = 400 pairs, less the 20 where a horse would pair
    // with itself: 380.
    QCOMPARE(list("lstGemelasTotales")->count(), 380);
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("380"));
    QCOMPARE(items("lstGemelasTotales").first(), QStringLiteral("01 - 02"));
    QCOMPARE(items("lstGemelasTotales").last(), QStringLiteral("20 - 19"));
}

void TwinsEditorTest::aStoredPairTheForecastNoLongerOffersStaysChosen() {
    markRace5();
    // 5-3 is still offered by the forecast; 7-1 is not.
    storeGeneralTwinPairs(state_->conditions.twins, {{5, 3}, {7, 1}});
    open(TwinsDialog::Target::General);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 03", "07 - 01"}));
    // The chosen 05-03 is left out of the offer.
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 05", "03 - 09", "05 - 09"}));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("2"));
    press("cmdVolver");
    // The stored order is kept.
    QCOMPARE(dialog_->chosenPairs(), (std::vector<TwinPair>{{5, 3}, {7, 1}}));

    // With no race-5 horse at all the chosen pairs are still shown.
    session_->grid.clear();
    open(TwinsDialog::Target::General);
    QCOMPARE(list("lstGemelasTotales")->count(), 0);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 03", "07 - 01"}));
}

void TwinsEditorTest::everyChangeIsReportedAndVolverAccepts() {
    markRace5();
    open(TwinsDialog::Target::General);
    QSignalSpy changes(dialog_.get(), &TwinsDialog::pairsChanged);
    // The existing comment applies; nothing changes and no signal is sent.
    press("cmdADD");  // nothing highlighted
    QCOMPARE(list("lstGemelasSeleccionadas")->count(), 0);
    QCOMPARE(changes.count(), 0);

    // Row 3 is "05 - 09".
    highlight("lstGemelasTotales", 3);
    press("cmdADD");
    QCOMPARE(changes.count(), 1);
    changes.clear();
    auto* possible = list("lstGemelasTotales");
    // Row 0, "03 - 05", moves across and is appended after "05 - 09".
    doubleClick(possible, 0);
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"05 - 09", "03 - 05"}));
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 09", "05 - 03"}));
    QCOMPARE(text("lblTotalGemelas"), QStringLiteral("2"));
    QCOMPARE(text("lblGemelasSeleccionadas"), QStringLiteral("2"));
    QCOMPARE(changes.count(), 1);

    changes.clear();
    auto* chosen = list("lstGemelasSeleccionadas");
    // "05 - 09" goes back into the offer in its sorted place.
    doubleClick(chosen, 0);
    QCOMPARE(items("lstGemelasTotales"), (QStringList{"03 - 09", "05 - 03", "05 - 09"}));
    QCOMPARE(changes.count(), 1);
    press("cmdDEL");  // nothing highlighted after a move
    QCOMPARE(items("lstGemelasSeleccionadas"), (QStringList{"03 - 05"}));
    // The window writes nothing itself.
    QCOMPARE(state_->conditions.twins.count, 0);
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 0);
    press("cmdVolver");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    QCOMPARE(dialog_->chosenPairs(), (std::vector<TwinPair>{{3, 5}}));

    // Stored the way the filters hub would, then reopened.
    storeGeneralTwinPairs(state_->conditions.twins, dialog_->chosenPairs());
    open(TwinsDialog::Target::General);
    QSignalSpy cleared(dialog_.get(), &TwinsDialog::pairsChanged);
    press("imgBorrarTodas");
    QCOMPARE(cleared.count(), 1);
    // Clearing all returns "03 - 05" to the offer, which counts four again.
    QCOMPARE(list("lstGemelasTotales")->count(), 4);
    press("cmdVolver");
    QVERIFY(dialog_->chosenPairs().empty());
}

void TwinsEditorTest::closingWithoutVolverRejects() {
    markRace5();
    storeGeneralTwinPairs(state_->conditions.twins, {{3, 9}});
    open(TwinsDialog::Target::General);
    // Even after a change, a close without Volver rejects.
    press("imgBorrarTodas");
    dialog_->close();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Rejected));
}

void TwinsEditorTest::groupWindowOffersItsGroupsPairs() {
    markRace5();
    auto& groups = state_->conditions.groups;
    // Group 3 is current; the pair stored for group 4 must not show.
    groups.current = 3;
    storeGroupTwinPairs(groups, 4, {{1, 2}});
    open(TwinsDialog::Target::CurrentGroup);
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmGemelasenGrupos"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Gemelas en GRUPO 3"));
    QCOMPARE(text("lblTitulo"),
             QStringLiteral("Seleccione las gemelas que desea jugar en el GRUPO"));
    QCOMPARE(control<QPushButton>("cmdVolver")->text(), QStringLiteral("&VOLVER"));
    QCOMPARE(list("lstGemelasSeleccionadas")->count(), 0);
    // Row 2 is "05 - 03".
    highlight("lstGemelasTotales", 2);
    press("cmdADD");
    press("cmdVolver");
    QCOMPARE(dialog_->chosenPairs(), (std::vector<TwinPair>{{5, 3}}));
    // The dialog stored nothing in group 3, and the other stores are untouched.
    QCOMPARE(groupTwinPairs(groups, 3), std::vector<TwinPair>{});
    QCOMPARE(groupTwinPairs(groups, 4), (std::vector<TwinPair>{{1, 2}}));
    QCOMPARE(state_->conditions.twins.count, 0);
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 0);
}

void TwinsEditorTest::theSessionTakesTheGeneralPairsOnVolverOnly_data() {
    QTest::addColumn<bool>("volver");
    // One row leaves by Volver, the other by the window close.
    QTest::newRow("cmdVolver") << true;
    QTest::newRow("closed") << false;
}

// Emptied in the window: the session takes the empty list on Volver only, but the condition is
// switched on at the change, however the window is left.
void TwinsEditorTest::theSessionTakesTheGeneralPairsOnVolverOnly() {
    QFETCH(bool, volver);
    markRace5();
    storeGeneralTwinPairs(state_->conditions.twins, {{3, 9}});
    bool driven = false;
    // Queued before editGeneralTwins opens the window, which the callback empties and leaves.
    onNextDialog<TwinsDialog>([volver, &driven](TwinsDialog* twins) {
        test::findControl<QAbstractButton>(twins, QStringLiteral("imgBorrarTodas"))->click();
        if (volver)
            test::findControl<QAbstractButton>(twins, QStringLiteral("cmdVolver"))->click();
        else
            twins->close();
        driven = true;
    });
    editGeneralTwins(*session_, nullptr);
    QVERIFY(driven);
    const std::vector<TwinPair> kept =
        volver ? std::vector<TwinPair>{} : std::vector<TwinPair>{{3, 9}};
    // Volver stores the empty list; a close keeps the stored 3-9.
    QCOMPARE(generalTwinPairs(state_->conditions.twins), kept);
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 1);
}

QTEST_MAIN(TwinsEditorTest)
#include "TwinsEditorTest.moc"
