/*
 * Drives GroupsDialog, the editor of up to 40 groups, through its visible controls and checks what
 * it shows and what it writes into the groups conditions of a fresh AppState and Session built for
 * each test. Nested choosers and pair windows are answered by callbacks queued with onNextDialog
 * before the button that opens them is pressed, which is the order pickHorses and pickHits follow.
 * Error boxes go to FakeMessageBoxes, so a test reads the last message and its kind instead of
 * meeting a modal box. The tests cover opening on group 1, picking horses and hit counts, the rule
 * that a group with horses but no hits (or hits but no horses) cannot be left, the edge groups,
 * emptying pairs and races, keyboard use in the chooser and long race lists.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ControlLookup.h"
#include "DialogDriver.h"
#include "FakeMessageBoxes.h"
#include "QuietSizeHints.h"
#include "conditions/GroupBoxTexts.h"
#include "conditions/TwinSlots.h"
#include "core/Session.h"
#include "ui/conditions/GroupsDialog.h"
#include "ui/conditions/NumberChooserDialog.h"
#include "ui/conditions/TwinsDialog.h"

using namespace galopex;
using namespace galopex::test;

namespace {

// Text that follows "ERROR GRUPO n" when a group has horses picked in some race but no allowed hit
// count; aHalfMadeGroupCannotBeLeft appends it to the group number.
const std::string kHorsesNoHits =
    ": Hay caballos seleccionados en alguna carrera y no hay aciertos marcados en el grupo";
// The reverse case: counts marked but no horse in any race of the group.
const std::string kHitsNoHorses =
    ": Hay aciertos marcados en el grupo y no hay caballos seleccionados en ninguna carrera";

// Object name of a chooser cell for number n; horse and hit choosers use the same pattern, so
// cellName(4) is "lblAciertos_4" in either.
QString cellName(int n) {
    return QStringLiteral("lblAciertos_%1").arg(n);
}

// The numbers a chooser lets the user click.
QList<int> activeCells(NumberChooserDialog* chooser) {
    // Reads the range a chooser offers from which cell labels are enabled, e.g. 1..20 for horses;
    // each lookup is dereferenced, so the chooser must hold a label for every number 0 to 31.
    QList<int> active;
    for (int n = 0; n < 32; ++n)
        if (chooser->findChild<QLabel*>(cellName(n))->isEnabled()) active << n;
    return active;
}

// Inclusive on both ends, so range(0, 1) is {0, 1}, ready to compare with activeCells.
QList<int> range(int lo, int hi) {
    QList<int> numbers;
    for (int n = lo; n <= hi; ++n) numbers << n;
    return numbers;
}

// Looks the button up inside a nested dialog, for use in onNextDialog callbacks where the
// fixture's control() would search the groups window instead.
void click(QDialog* dialog, const QString& name) {
    dialog->findChild<QAbstractButton*>(name)->click();
}

}  // namespace

// Each slot runs on its own fixture state, rebuilt by init(); the groups window under test lives
// in dialog_.
class GroupsEditorTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before all slots.
    void initTestCase() { quietSizeHints(); }
    void init();

    void opensOnGroupOneWithItsTexts();
    void horsesArePickedWithTheChooser();
    void chooserOffersTheGroupsRacesPlusAPair();
    void aHalfMadeGroupCannotBeLeft_data();
    void aHalfMadeGroupCannotBeLeft();
    void firstAndLastGroupsOfferOneDirection();
    void pairsAndRacesAreEditedAndEmptied();
    void chooserWorksFromTheKeyboard();
    void raceBoxesShowTheStartOfALongList();

  private:
    // Searches only the current groups window, so open() must have run in the test before any
    // lookup.
    template <typename T = QWidget>
    T* control(const QString& name) const {
        return test::findControl<T>(dialog_.get(), name);
    }
    QString boxText(const QString& name) const { return control<QLineEdit>(name)->text(); }
    void press(const QString& name) { control<QAbstractButton>(name)->click(); }
    // The dialog reads the session when it is built, so tests set state_ first and call open()
    // after; show() is non-modal, letting the test press buttons directly.
    void open() {
        dialog_ = std::make_unique<GroupsDialog>(*session_, boxes_);
        dialog_->show();
    }
    // Picks `horses` for race r of the current group through the chooser.
    void pickHorses(int r, QList<int> horses) {
        // Queued before the press below, so the callback is waiting when the chooser opens;
        // cmdNinguno first clears any earlier pick so the race ends up with exactly `horses`.
        onNextDialog<NumberChooserDialog>([horses](NumberChooserDialog* chooser) {
            click(chooser, QStringLiteral("cmdNinguno"));
            for (int h : horses)
                QTest::mouseClick(chooser->findChild<QLabel*>(cellName(h)), Qt::LeftButton);
            click(chooser, QStringLiteral("cmdVolver"));
        });
        // Race buttons are numbered from 0: race 1 is cmdModificarCarrera_0.
        press(QStringLiteral("cmdModificarCarrera_%1").arg(r - 1));
    }
    // Opens the counts chooser, notes which cells it offers, picks `hits` and closes it.
    QList<int> pickHits(QList<int> hits) {
        // Captured by reference and filled while the chooser runs inside press(), so it is set by
        // the time it is returned.
        QList<int> offered;
        onNextDialog<NumberChooserDialog>([hits, &offered](NumberChooserDialog* chooser) {
            // Taken on entry, before any click, so it reports what the chooser offers rather than
            // what gets picked.
            offered = activeCells(chooser);
            click(chooser, QStringLiteral("cmdNinguno"));
            for (int n : hits)
                QTest::mouseClick(chooser->findChild<QLabel*>(cellName(n)), Qt::LeftButton);
            click(chooser, QStringLiteral("cmdVolver"));
        });
        // The group's counts button opens the chooser that the queued callback drives.
        press(QStringLiteral("cmdModificarGrupo"));
        return offered;
    }

    // Members are destroyed in reverse order: dialog_ goes before session_, and session_ before
    // state_, which it refers to.
    FakeMessageBoxes boxes_;
    std::unique_ptr<AppState> state_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<GroupsDialog> dialog_;
};

void GroupsEditorTest::init() {
    // The old dialog is dropped first because it refers to the session and state replaced below.
    dialog_.reset();
    // A fresh recorder, so shown counts start at zero in every test.
    boxes_ = FakeMessageBoxes();
    state_ = std::make_unique<AppState>();
    session_ = std::make_unique<Session>(*state_);
}

void GroupsEditorTest::opensOnGroupOneWithItsTexts() {
    // Group 1, race 2 gets horses 12 then 3; the race-2 box (index 1) lists them ascending as
    // "3,12".
    state_->conditions.groups.horse[1][2][12] = 1;
    state_->conditions.groups.horse[1][2][3] = 1;
    state_->conditions.groups.allowedHits[1][1] = 1;
    storeGroupTwinPairs(state_->conditions.groups, 1, {{5, 11}});
    state_->conditions.groups.current = 7;  // where an earlier visit ended
    // Although current is 7, the window opens on group 1, with the back button off and the forward
    // one on.
    open();
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmFiltroGrupos"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("FILTRO GRUPOS (Máx. 40)"));
    QCOMPARE(control<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(!control("cmdMENOSBloque")->isEnabled());
    QVERIFY(control("cmdMASBloque")->isEnabled());
    QCOMPARE(boxText("txtAciertosCarrera_1"), QStringLiteral("3,12"));
    QCOMPARE(boxText("txtAciertosCarrera_0"), QString());
    // The race boxes are read-only, so their text changes only through the chooser.
    QVERIFY(control<QLineEdit>("txtAciertosCarrera_0")->isReadOnly());
    QCOMPARE(boxText("txtAciertosGrupo"), QStringLiteral("1"));
    // The stored pair {5, 11} is listed zero-padded as "05 - 11".
    QCOMPARE(control<QListWidget>("lstGemelasSeleccionadas")->item(0)->text(),
             QStringLiteral("05 - 11"));
    QCOMPARE(control("cmdTituloCARRERA_3")->toolTip(), QStringLiteral("Inicializa esta carrera"));
    // The pair title button shares the race title buttons' tooltip.
    QCOMPARE(control("cmdTituloGemela")->toolTip(), QStringLiteral("Inicializa esta carrera"));
    QCOMPARE(control<QPushButton>("cmdModificarCarrera_2")->text(), QStringLiteral("MODIFICAR"));
    QCOMPARE(control<QPushButton>("cmdVolver")->text(), QStringLiteral("&Volver"));
    QCOMPARE(control("cmdVolver")->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
}

void GroupsEditorTest::horsesArePickedWithTheChooser() {
    state_->chooserSelection[0] = 1;
    state_->chooserSelection[25] = 1;
    // Horse 4 of race 2 is already picked, so the chooser opens with cell 4 shaded.
    state_->conditions.groups.horse[1][2][4] = 1;
    open();
    // Counts emissions of groupsSwitchedOn: a horse pick emits once, a counts pick does not.
    QSignalSpy switchedOn(dialog_.get(), &GroupsDialog::groupsSwitchedOn);
    bool checked = false;
    // checked proves the callback ran, since a failing QCOMPARE inside the lambda only returns
    // from the lambda.
    onNextDialog<NumberChooserDialog>([&checked](NumberChooserDialog* chooser) {
        QCOMPARE(chooser->objectName(), QStringLiteral("frmAciertos"));
        QCOMPARE(chooser->windowTitle(), QStringLiteral("CABALLOS"));
        QCOMPARE(chooser->findChild<QLabel*>("lblTitulo")->text(),
                 QStringLiteral("Nº CABALLOS DE LA CARRERA 2"));
        // Horses 1 to 20 are offered; 0 and 21 and above are disabled.
        QCOMPARE(activeCells(chooser), range(1, 20));
        auto* four = chooser->findChild<QLabel*>(cellName(4));
        // A picked cell is grey with white text, an unpicked one white with black text, in a
        // fixed-pitch font.
        QCOMPARE(four->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(four->palette().color(QPalette::WindowText), QColor(Qt::white));
        auto* five = chooser->findChild<QLabel*>(cellName(5));
        QCOMPARE(five->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(five->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(QFontInfo(five->font()).fixedPitch());
        QCOMPARE(chooser->findChild<QPushButton*>("cmdTodos")->text(), QStringLiteral("&TODOS"));
        QCOMPARE(chooser->findChild<QPushButton*>("cmdTodos")->toolTip(),
                 QStringLiteral("Selecciona TODOS los aciertos"));
        QCOMPARE(chooser->findChild<QPushButton*>("cmdNinguno")->toolTip(),
                 QStringLiteral("Borra TODOS los aciertos"));
        QCOMPARE(chooser->findChild<QPushButton*>("cmdVolver")->text(), QStringLiteral("&VOLVER"));
        click(chooser, QStringLiteral("cmdTodos"));
        QCOMPARE(five->palette().color(QPalette::Window), QColor(128, 128, 128));
        // A disabled cell cannot be clicked.
        QTest::mouseClick(chooser->findChild<QLabel*>(cellName(21)), Qt::LeftButton);
        // Clicking a picked cell unpicks it: 7 turns white and is missing from the race text
        // below.
        QTest::mouseClick(chooser->findChild<QLabel*>(cellName(7)), Qt::LeftButton);
        QCOMPARE(chooser->findChild<QLabel*>(cellName(7))->palette().color(QPalette::Window),
                 QColor(Qt::white));
        checked = true;
        click(chooser, QStringLiteral("cmdVolver"));
    });
    press("cmdModificarCarrera_1");
    QVERIFY(checked);
    // 1 to 20 with 7 left out, as picked in the chooser.
    QCOMPARE(boxText("txtAciertosCarrera_1"),
             QStringLiteral("1,2,3,4,5,6,8,9,10,11,12,13,14,15,16,17,18,19,20"));
    QCOMPARE(switchedOn.count(), 1);
    // TODOS picks exactly 1..20: the flags outside stay as they were.
    QCOMPARE(state_->chooserSelection[0], 1);
    QCOMPARE(state_->chooserSelection[21], 0);
    QCOMPARE(state_->chooserSelection[25], 1);
    // The counts do not switch the condition on.
    // One race with horses: 0 and 1 are offered, 2 cannot be picked.
    QCOMPARE(pickHits({2}), range(0, 1));
    // The request for 2 was refused, so the counts box stays empty.
    QCOMPARE(boxText("txtAciertosGrupo"), QString());
    // Both offered counts picked, shown as "0,1".
    pickHits({0, 1});
    QCOMPARE(boxText("txtAciertosGrupo"), QStringLiteral("0,1"));
    // Still one emission, from the horse pick.
    QCOMPARE(switchedOn.count(), 1);
}

void GroupsEditorTest::chooserOffersTheGroupsRacesPlusAPair() {
    open();
    // Horses in races 1 and 3 of group 1, so counts 0 to 2 are offered below.
    pickHorses(1, {2});
    pickHorses(3, {5, 6});
    QCOMPARE(pickHits({}), range(0, 2));
    QCOMPARE(state_->chooserSelection[3], 0);
    // With races 2 and 4 added, four races of the group hold horses.
    pickHorses(2, {1});
    pickHorses(4, {20});
    onNextDialog<TwinsDialog>([](TwinsDialog* pairs) {
        pairs->findChild<QListWidget*>("lstGemelasTotales")->setCurrentRow(0);
        click(pairs, QStringLiteral("cmdADD"));
        click(pairs, QStringLiteral("cmdVolver"));
    });
    // Marks in races 5 and 6 of the forecast grid give the pair window its offer; the callback
    // adds its first row.
    session_->grid.mark(5, 1);
    session_->grid.mark(6, 2);
    press("cmdModificarGemelas");
    // Four races with horses plus one pair: counts 0 to 5 are offered.
    QCOMPARE(pickHits({5}), range(0, 5));
    QCOMPARE(boxText("txtAciertosGrupo"), QStringLiteral("5"));
    // allowedHits is indexed by group then count: group 1, count 5.
    QCOMPARE(dialog_->groups().allowedHits[1][5], 1);
}

void GroupsEditorTest::aHalfMadeGroupCannotBeLeft_data() {
    QTest::addColumn<bool>("horses");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("group");
    // Each of the three ways out is paired with both half-made cases; the group is 2 because the
    // test steps once forward from group 1, leaving both arrow buttons on.
    for (const char* leave : {"cmdMASBloque", "cmdMENOSBloque", "cmdVolver"}) {
        QTest::addRow("horses without hits, %s", leave) << true << leave << 2;
        QTest::addRow("hits without horses, %s", leave) << false << leave << 2;
    }
}

void GroupsEditorTest::aHalfMadeGroupCannotBeLeft() {
    QFETCH(bool, horses);
    QFETCH(QString, leave);
    QFETCH(int, group);
    open();
    // Moves to group 2 so both arrows are enabled before the group is half made.
    press("cmdMASBloque");
    QCOMPARE(dialog_->groups().current, group);
    if (horses)
        pickHorses(1, {3});
    else
        pickHits({0});
    // The exit is refused with an error box, whichever of the three is used.
    press(leave);
    // For example "ERROR GRUPO 2" followed by kHorsesNoHits when only horses were picked.
    const std::string expected =
        "ERROR GRUPO " + std::to_string(group) + (horses ? kHorsesNoHits : kHitsNoHorses);
    QCOMPARE(boxes_.last(), expected);
    QCOMPARE(boxes_.lastKind(), std::string("error"));
    QCOMPARE(dialog_->groups().current, group);
    QCOMPARE(control<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO %1").arg(group));
    QVERIFY(dialog_->isVisible());
    // The window's own close is held back the same way.
    dialog_->close();
    QVERIFY(dialog_->isVisible());
    // Two boxes so far: one from the button, one from the window close.
    QCOMPARE(boxes_.shown.size(), size_t{2});

    // Completed, the group can be left.
    if (horses)
        pickHits({1});
    else
        pickHorses(4, {9});
    press(leave);
    // No new box once the group is complete.
    QCOMPARE(boxes_.shown.size(), size_t{2});
    if (leave == QStringLiteral("cmdVolver"))
        QVERIFY(!dialog_->isVisible());
    else
        QCOMPARE(dialog_->groups().current, leave == QStringLiteral("cmdMASBloque") ? 3 : 1);
}

void GroupsEditorTest::firstAndLastGroupsOfferOneDirection() {
    open();
    // Thirty-nine forward presses go from group 1 to 40.
    for (int g = 1; g < 40; ++g) press("cmdMASBloque");
    QCOMPARE(control<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 40"));
    QVERIFY(!control("cmdMASBloque")->isEnabled());
    QVERIFY(control("cmdMENOSBloque")->isEnabled());
    press("cmdMENOSBloque");
    QVERIFY(control("cmdMASBloque")->isEnabled());
    QVERIFY(control("cmdMENOSBloque")->isEnabled());
    // Thirty-eight more back presses from 39 reach group 1.
    for (int g = 39; g > 1; --g) press("cmdMENOSBloque");
    QCOMPARE(control<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
    QVERIFY(!control("cmdMENOSBloque")->isEnabled());
    // Empty groups can be left without any message.
    QVERIFY(boxes_.shown.empty());
}

void GroupsEditorTest::pairsAndRacesAreEditedAndEmptied() {
    // Horse 5 first with 11 and 12 second gives two pairs; row 1 is "05 - 12".
    session_->grid.mark(5, 5);
    session_->grid.mark(6, 11);
    session_->grid.mark(6, 12);
    open();
    press("cmdMASBloque");
    // Created after moving to group 2, so only this group's changes are counted.
    QSignalSpy switchedOn(dialog_.get(), &GroupsDialog::groupsSwitchedOn);
    onNextDialog<TwinsDialog>([](TwinsDialog* pairs) {
        QCOMPARE(pairs->windowTitle(), QStringLiteral("Gemelas en GRUPO 2"));
        pairs->findChild<QListWidget*>("lstGemelasTotales")->setCurrentRow(1);
        click(pairs, QStringLiteral("cmdADD"));
        click(pairs, QStringLiteral("cmdVolver"));
    });
    press("cmdModificarGemelas");
    // Adding a pair switches the groups condition on once.
    QCOMPARE(switchedOn.count(), 1);
    auto* pairs = control<QListWidget>("lstGemelasSeleccionadas");
    QCOMPARE(pairs->count(), 1);
    QCOMPARE(pairs->item(0)->text(), QStringLiteral("05 - 12"));
    // twinFirst is indexed by group then slot: the first pair of group 2 starts with horse 5.
    QCOMPARE(dialog_->groups().twinFirst[2][1], 5);
    // The general pairs switch is left off by a group pair.
    QCOMPARE(state_->conditions.filterActive[kTwinsSwitch], 0);

    // Horses in race 3 bring the emission count to 2.
    pickHorses(3, {8, 9});
    // Title button index 2 empties race 3, the race just filled, both in its box and in the groups
    // data.
    press("cmdTituloCARRERA_2");
    QCOMPARE(boxText("txtAciertosCarrera_2"), QString());
    QCOMPARE(groupHorsesText(dialog_->groups(), 2, 3), std::string());
    // The pair title button empties the group's pair list and clears its first slot.
    press("cmdTituloGemela");
    QCOMPARE(pairs->count(), 0);
    QCOMPARE(dialog_->groups().twinFirst[2][1], 0);
    // Emptying switches nothing.
    QCOMPARE(switchedOn.count(), 2);
}

QTEST_MAIN(GroupsEditorTest)
#include "GroupsEditorTest.moc"

void GroupsEditorTest::chooserWorksFromTheKeyboard() {
    open();
    bool checked = false;
    onNextDialog<NumberChooserDialog>([&checked](NumberChooserDialog* chooser) {
        // Waits until the chooser is active so focus can land in it.
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        auto* cells = chooser->findChild<QWidget*>("picAciertos");
        // The cell area takes focus from both Tab and click.
        QCOMPARE(cells->focusPolicy(), Qt::StrongFocus);
        cells->setFocus();
        QTRY_VERIFY(cells->hasFocus());
        // The current cell is drawn with a thicker frame than the others.
        auto frame = [chooser](int n) {
            return chooser->findChild<QLabel*>(cellName(n))->lineWidth();
        };
        // The first active cell is current and framed; the arrows stay on the active cells.
        QCOMPARE(chooser->currentCell(), 1);
        QVERIFY(frame(1) > frame(2));
        // From 1, Left and Up stay put; Right goes to 2 and Down to 10, eight cells on, where
        // Space picks it; Left to 9, Up back to 1 and Space picks 1, giving "1,10".
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space,
                            Qt::Key_Left, Qt::Key_Up, Qt::Key_Space})
            QTest::keyClick(cells, key);
        QCOMPARE(chooser->currentCell(), 1);
        QVERIFY(frame(1) > frame(9));
        QCOMPARE(chooser->findChild<QLabel*>(cellName(10))->palette().color(QPalette::Window),
                 QColor(128, 128, 128));
        // Past the last active cell nothing moves.
        for (int i = 0; i < 40; ++i) QTest::keyClick(cells, Qt::Key_Down);
        QCOMPARE(chooser->currentCell(), 17);
        // Tab leaves the cells for the buttons.
        QTest::keyClick(cells, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser->findChild<QWidget*>("cmdTodos"));
        // Once focus leaves the cells, the current cell's frame drops back to the normal width.
        QCOMPARE(frame(17), frame(16));
        checked = true;
        click(chooser, QStringLiteral("cmdVolver"));
    });
    // Race 1's chooser, driven by the keys above.
    press("cmdModificarCarrera_0");
    QVERIFY(checked);
    QCOMPARE(boxText("txtAciertosCarrera_0"), QStringLiteral("1,10"));
}

void GroupsEditorTest::raceBoxesShowTheStartOfALongList() {
    // Eleven horses, 10 to 20, in race 1 of group 1, too many for the box to show at once.
    for (int h = 10; h <= 20; ++h) state_->conditions.groups.horse[1][1][h] = 1;
    open();
    auto* box = control<QLineEdit>("txtAciertosCarrera_0");
    const QString all = QStringLiteral("10,11,12,13,14,15,16,17,18,19,20");
    QCOMPARE(box->text(), all);
    // The cursor sits at the start, so the first horses are the ones in view.
    QCOMPARE(box->cursorPosition(), 0);
    // The full list is in the tooltip; a race with no horses has none.
    QCOMPARE(box->toolTip(), all);
    QCOMPARE(control<QLineEdit>("txtAciertosCarrera_1")->toolTip(), QString());
}
