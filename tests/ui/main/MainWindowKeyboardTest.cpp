/*
 * Drives the main window through MainWindowHarness from the keyboard and the clipboard. The
 * numeric boxes are pasted into by the standard context menu and by Ctrl+V, and each refusal by
 * their NumericKeyFilter counts as one beep. The digits a box takes are capped by the value it
 * holds. The Spanish captions of Qt's own menus are installed once in initTestCase, before any
 * window is built. The forecast grid is moved over and marked with arrows and Space, Tab and
 * Backtab cross to the colocado box, and a disabled grid must be greyed from the application
 * palette while its marks keep their active colours.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "MainWindowHarness.h"
#include "core/ReductionOptions.h"
#include "ui/messages/QtSpanishTexts.h"
#include "ui/widgets/ForecastGridWidget.h"
#include "ui/widgets/KeyFilters.h"

using galopex::NumericKeyFilter;
using galopex::test::MainWindowHarness;

namespace {

// The places of the entries in a text box's standard context menu (its actions have no names).
enum MenuEntry { Undo = 0, Redo = 1, Cut = 3, Copy = 4, Paste = 5, Delete = 6, SelectAll = 8 };

// Actions are found by position, separators included, which is why MenuEntry skips 2 and 7; if the
// menu has too few entries, qFatal ends the run instead of reading past the list.
QAction* menuAction(QMenu& menu, MenuEntry entry) {
    const QList<QAction*> actions = menu.actions();
    if (actions.size() <= entry) qFatal("no menu entry %d", int(entry));
    return actions[entry];
}

// The entry's text without its shortcut.
QString caption(QMenu& menu, MenuEntry entry) {
    // Keeps the text before the tab that starts the shortcut, so "&Pegar\tCtrl+V" gives "&Pegar".
    return menuAction(menu, entry)->text().section(u'\t', 0, 0);
}

// NºApu and the percentage are enabled by their stop option.
void enableBox(MainWindowHarness& h, const QString& box) {
    // txtNColumnas is enabled by optTipo_0; any other box passed here (txtSECTOR, txtPorcentaje)
    // by optTipo_1.
    h.press(box == QLatin1String("txtNColumnas") ? QStringLiteral("optTipo_0")
                                                 : QStringLiteral("optTipo_1"));
}

}  // namespace

// The main window used from the keyboard, and its numeric boxes edited as users do: menus,
// shortcuts, pasted text, long numbers.
class MainWindowKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void pasteFromTheMenuIsFilteredLikeTypedKeys_data();
    void pasteFromTheMenuIsFilteredLikeTypedKeys();
    void editingShortcutsWorkWithoutBeep();
    void aBoxTakesNoMoreDigitsThanItsValueHolds_data();
    void aBoxTakesNoMoreDigitsThanItsValueHolds();
    void qtTextsAreSpanish();
    void theGridIsMarkedFromTheKeyboard();
    void tabGoesFromTheGridToTheColocadoBox();
    void aDisabledGridIsGreyed_data();
    void aDisabledGridIsGreyed();
};

// Runs once before every test, so a failed install fails the whole case before any menu is built.
void MainWindowKeyboardTest::initTestCase() {
    QVERIFY(galopex::installSpanishQtTexts(*QCoreApplication::instance()));
}

// "beeps" counts refused signals per paste, not per dropped character: "x7y" drops two letters and
// " -5 " three characters, yet each gives one; the line end of "12\n" is dropped with none.
void MainWindowKeyboardTest::pasteFromTheMenuIsFilteredLikeTypedKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("beeps");
    QTest::newRow("letters around a digit") << "txtNColumnas"
                                            << "x7y"
                                            << "7" << 1;
    QTest::newRow("digits only") << "txtSECTOR"
                                 << "42"
                                 << "42" << 0;
    QTest::newRow("a sign and spaces") << "txtPorcentaje"
                                       << " -5 "
                                       << "5" << 1;
    QTest::newRow("a line end") << "txtNColumnas"
                                << "12\n"
                                << "12" << 0;
    QTest::newRow("nothing usable") << "txtSECTOR"
                                    << "abc"
                                    << "" << 1;
}

// The box is cleared first, so the text left is exactly what the paste kept; the spy listens on
// the filter installed as the box's child.
void MainWindowKeyboardTest::pasteFromTheMenuIsFilteredLikeTypedKeys() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(int, beeps);
    MainWindowHarness h;
    enableBox(h, box);
    auto* edit = h.widget<QLineEdit>(box);
    edit->clear();
    QSignalSpy refused(edit->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    QGuiApplication::clipboard()->setText(pasted);
    // createStandardContextMenu hands the menu to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The caption is checked first, so a translation that didn't take hold doesn't pass as a wrong
    // position.
    QCOMPARE(caption(*menu, Paste), QStringLiteral("&Pegar"));
    // trigger runs the paste without the menu ever being shown.
    menuAction(*menu, Paste)->trigger();
    QCOMPARE(edit->text(), kept);
    QCOMPARE(refused.count(), beeps);
}

// The percentage box starts at "100". Select all, copy, cut and undo on it are never refused. That
// "100" pasted over the sectors box also reaches the session's sectorText. A later Ctrl+V of "9z"
// keeps "9", giving the sectors box its only refusal.
void MainWindowKeyboardTest::editingShortcutsWorkWithoutBeep() {
    MainWindowHarness h;
    auto* percentage = h.widget<QLineEdit>(QStringLiteral("txtPorcentaje"));
    auto* sectors = h.widget<QLineEdit>(QStringLiteral("txtSECTOR"));
    QSignalSpy refusedHere(percentage->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    QSignalSpy refusedThere(sectors->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    percentage->setFocus();
    QTest::keyClick(percentage, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(percentage->selectedText(), QStringLiteral("100"));
    QTest::keyClick(percentage, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
    QTest::keyClick(percentage, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(percentage->text(), QString());
    QTest::keyClick(percentage, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(percentage->text(), QStringLiteral("100"));

    sectors->setFocus();
    // Select all first, so the paste replaces the box's text instead of adding to it.
    QTest::keyClick(sectors, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sectors, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sectors->text(), QStringLiteral("100"));
    QCOMPARE(h.window->session().options.sectorText, std::string("100"));
    // Ctrl+V of letters is filtered as the menu's paste is.
    QGuiApplication::clipboard()->setText(QStringLiteral("9z"));
    QTest::keyClick(sectors, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sectors, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sectors->text(), QStringLiteral("9"));

    QCOMPARE(refusedHere.count(), 0);
    QCOMPARE(refusedThere.count(), 1);
}

// "shown" is what twenty typed nines leave: ten digits for a 32-bit count, three for a percentage.
void MainWindowKeyboardTest::aBoxTakesNoMoreDigitsThanItsValueHolds_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NºApu, a 32-bit count") << "txtNColumnas"
                                           << "9999999999";
    QTest::newRow("Sec, a 32-bit count") << "txtSECTOR"
                                         << "9999999999";
    QTest::newRow("percentage, up to 100") << "txtPorcentaje"
                                           << "999";
}

// Twenty nines used to become a number no box could hold, and so the default (NºApu 1).
void MainWindowKeyboardTest::aBoxTakesNoMoreDigitsThanItsValueHolds() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    MainWindowHarness h;
    enableBox(h, box);
    auto* edit = h.widget<QLineEdit>(box);
    edit->clear();
    QTest::keyClicks(edit, QString(20, u'9'));
    QCOMPARE(edit->text(), shown);
    // Corrected on a copy, leaving the session's options alone: 9999999999 is above 2147483647,
    // the largest 32-bit int, and comes out as that maximum; 999 percent comes out as 100.
    galopex::ReductionOptions options = h.window->session().options;
    const galopex::ReductionSettings settings = galopex::correctReductionOptions(options);
    if (box == QLatin1String("txtNColumnas")) QCOMPARE(settings.columns, 2147483647);
    if (box == QLatin1String("txtSECTOR")) QCOMPARE(settings.sectors, 2147483647);
    if (box == QLatin1String("txtPorcentaje")) QCOMPARE(settings.percentage, 100);
}

void MainWindowKeyboardTest::qtTextsAreSpanish() {
    MainWindowHarness h;
    std::unique_ptr<QMenu> menu(
        h.widget<QLineEdit>(QStringLiteral("txtSECTOR"))->createStandardContextMenu());
    const QStringList spanish{"&Deshacer", "&Rehacer", "Cor&tar",         "&Copiar",
                              "&Pegar",    "Borrar",   "Seleccionar todo"};
    QStringList shown;
    for (MenuEntry entry : {Undo, Redo, Cut, Copy, Paste, Delete, SelectAll})
        shown << caption(*menu, entry);
    QCOMPARE(shown, spanish);
}

// The current cell has a frame 3 wide, the others 1. From race 1, horse 1, Right moves one race
// and Down one horse, so Right, Down, Down reach cell(2, 3). Space toggles its mark. The count
// labels are numbered one below the position, so race 2's count is in lblApuestasPartido_1 and the
// colocado's (position 6) in _5.
void MainWindowKeyboardTest::theGridIsMarkedFromTheKeyboard() {
    MainWindowHarness h;
    auto* grid = h.window->findChild<galopex::ForecastGridWidget*>();
    QVERIFY(grid->focusPolicy() & Qt::TabFocus);
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    // A thick frame shows where the keyboard is.
    QCOMPARE(h.cell(1, 1)->lineWidth(), 3);
    QCOMPARE(h.cell(1, 2)->lineWidth(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(h.cell(1, 1)->lineWidth(), 1);
    QCOMPARE(h.cell(2, 3)->lineWidth(), 3);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(h.cell(2, 3)->palette().color(QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(h.text(QStringLiteral("lblApuestasPartido_1")), QStringLiteral("1"));
    // A mark made from the keyboard leaves the base unsaved.
    QVERIFY(!h.state.baseSaved);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(h.cell(2, 3)->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(h.text(QStringLiteral("lblApuestasPartido_1")), QStringLiteral("0"));

    // The edges hold: far left and far up stay on 01 of race 1; far right and down on 20 of
    // the colocado.
    for (int i = 0; i < 30; ++i) QTest::keyClick(grid, Qt::Key_Up);
    for (int i = 0; i < 10; ++i) QTest::keyClick(grid, Qt::Key_Left);
    // Thirty Ups and ten Lefts are more than the 20 horses and 6 positions, so only clamping can
    // leave the cursor here.
    QCOMPARE(grid->currentPosition(), 1);
    QCOMPARE(grid->currentHorse(), 1);
    for (int i = 0; i < 30; ++i) QTest::keyClick(grid, Qt::Key_Down);
    for (int i = 0; i < 10; ++i) QTest::keyClick(grid, Qt::Key_Right);
    // After clamping the other way, the cursor is on horse 20 of position 6, the colocado, and
    // Space marks it.
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(h.text(QStringLiteral("lblApuestasPartido_5")), QStringLiteral("1"));
    QVERIFY(h.window->session().grid.isMarked(6, 20));

    // The frame goes with the focus.
    h.widget(QStringLiteral("chkReducirColocado"))->setFocus();
    QCOMPARE(h.cell(6, 20)->lineWidth(), 1);
}

// Tab leaves the grid for the colocado box; Space there clears the session's flag; Backtab returns
// to the grid.
void MainWindowKeyboardTest::tabGoesFromTheGridToTheColocadoBox() {
    MainWindowHarness h;
    QWidget* grid = h.window->findChild<galopex::ForecastGridWidget*>();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.widget(QStringLiteral("chkReducirColocado")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!h.window->session().options.reduceColocadoChecked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), grid);
}

// Two ways the grid is disabled: a base imported from a file, or a run still under way.
void MainWindowKeyboardTest::aDisabledGridIsGreyed_data() {
    QTest::addColumn<bool>("duringARun");
    QTest::newRow("base from a file") << false;
    QTest::newRow("during a run") << true;
}

// Greyed like any disabled widget, marked cells darker than the others, while the marks
// themselves keep their colours for when the grid is enabled again.
void MainWindowKeyboardTest::aDisabledGridIsGreyed() {
    QFETCH(bool, duringARun);
    MainWindowHarness h;
    auto* marked = h.cell(1, 1);
    auto* unmarked = h.cell(1, 2);
    // Horses 1 to 4 of races 1 to 5 and horse 1 of the colocado are marked, with reduction type 1;
    // cell(1, 5) then serves as the unmarked cell.
    if (duringARun) {
        for (int p = 1; p <= 5; ++p)
            for (int horse = 1; horse <= 4; ++horse) h.clickCell(p, horse);
        h.clickCell(6, 1);
        h.widget<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(1);
        h.press(QStringLiteral("cmdReducir"));
        QVERIFY(h.window->calculating());
        unmarked = h.cell(1, 5);
    } else {
        // The one bet imported begins with 01, marking horse 1 of race 1, so cell(1, 1) is marked
        // and cell(1, 2) is not.
        h.press(QStringLiteral("optBase_1"));
        h.writeFile(QStringLiteral("una.txt"), "010203040506\r\n");
        h.chooser.names = {"una.txt"};
        QVERIFY(h.pressAndWait(QStringLiteral("cmdDesdeFichero")));
    }
    QVERIFY(!marked->isEnabled());
    // Disabled looks come from the application palette's Disabled group: Mid for a marked cell,
    // Window for an unmarked one. The Active group still holds red and white for when the grid is
    // enabled again.
    const QPalette standard = QApplication::palette();
    QCOMPARE(marked->palette().color(QPalette::Window),
             standard.color(QPalette::Disabled, QPalette::Mid));
    QCOMPARE(unmarked->palette().color(QPalette::Window),
             standard.color(QPalette::Disabled, QPalette::Window));
    QCOMPARE(unmarked->palette().color(QPalette::WindowText),
             standard.color(QPalette::Disabled, QPalette::WindowText));
    QCOMPARE(marked->palette().color(QPalette::Active, QPalette::Window), QColor(192, 0, 0));
    QCOMPARE(unmarked->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    QVERIFY(!h.window->findChild<galopex::ForecastGridWidget*>()->isEnabled());
}

QTEST_MAIN(MainWindowKeyboardTest)
#include "MainWindowKeyboardTest.moc"
