/*
 * Drives a real main window from the keyboard and from text-box menus, checking that the numeric
 * boxes filter pasted and typed text, report each refusal through their NumericKeyFilter's refused
 * signal, and cap how many digits they take. Each test builds its own MainWindowHarness, so box
 * contents never carry over; the Spanish Qt texts installed in initTestCase and the clipboard are
 * shared by all tests.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "MainWindowHarness.h"
#include "core/ReductionOptions.h"
#include "ui/KeyFilters.h"
#include "ui/QtSpanishTexts.h"

using galopex::NumericKeyFilter;
using galopex::test::MainWindowHarness;

namespace {

// The places of the entries in a text box's standard context menu (its actions have no names).
enum MenuEntry { Undo = 0, Redo = 1, Cut = 3, Copy = 4, Paste = 5, Delete = 6, SelectAll = 8 };

QAction* menuAction(QMenu& menu, MenuEntry entry) {
    const QList<QAction*> actions = menu.actions();
    // An entry past the end stops the test with the entry's number rather than reading outside the
    // list.
    if (actions.size() <= entry) qFatal("no menu entry %d", int(entry));
    return actions[entry];
}

// The entry's text without its shortcut.
QString caption(QMenu& menu, MenuEntry entry) {
    // Qt puts the shortcut after a tab, so "&Pegar\tCtrl+V" gives "&Pegar"; a text with no tab is
    // returned whole.
    return menuAction(menu, entry)->text().section(u'\t', 0, 0);
}

// NºApu and the percentage are enabled by their stop option.
void enableBox(MainWindowHarness& h, const QString& box) {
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
};

void MainWindowKeyboardTest::initTestCase() {
    // Installed once for the whole run, before any harness builds a window, so every later menu
    // already carries the Spanish captions.
    QVERIFY(galopex::installSpanishQtTexts(*QCoreApplication::instance()));
}

void MainWindowKeyboardTest::pasteFromTheMenuIsFilteredLikeTypedKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("beeps");
    // beeps counts refused signals per paste, not per dropped character: x7y loses two letters yet
    // expects one refusal, and the trailing line end below is dropped with none.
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

void MainWindowKeyboardTest::pasteFromTheMenuIsFilteredLikeTypedKeys() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(int, beeps);
    MainWindowHarness h;
    enableBox(h, box);
    auto* edit = h.widget<QLineEdit>(box);
    // Cleared so that the kept text is only what the paste left, not added to a default value.
    edit->clear();
    // The filter is looked up as a child of this box, so the spy counts only this box's refusals.
    QSignalSpy refused(edit->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    QGuiApplication::clipboard()->setText(pasted);
    // The caller owns the menu Qt creates, so the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QCOMPARE(caption(*menu, Paste), QStringLiteral("&Pegar"));
    menuAction(*menu, Paste)->trigger();
    QCOMPARE(edit->text(), kept);
    QCOMPARE(refused.count(), beeps);
}

void MainWindowKeyboardTest::editingShortcutsWorkWithoutBeep() {
    MainWindowHarness h;
    auto* percentage = h.widget<QLineEdit>(QStringLiteral("txtPorcentaje"));
    auto* sectors = h.widget<QLineEdit>(QStringLiteral("txtSECTOR"));
    QSignalSpy refusedHere(percentage->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    QSignalSpy refusedThere(sectors->findChild<NumericKeyFilter*>(), &NumericKeyFilter::refused);
    percentage->setFocus();
    // The box starts at 100: Ctrl+A selects it, Ctrl+C copies it, Ctrl+X empties the box and
    // Ctrl+Z brings it back.
    QTest::keyClick(percentage, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(percentage->selectedText(), QStringLiteral("100"));
    QTest::keyClick(percentage, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
    QTest::keyClick(percentage, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(percentage->text(), QString());
    QTest::keyClick(percentage, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(percentage->text(), QStringLiteral("100"));

    sectors->setFocus();
    QTest::keyClick(sectors, Qt::Key_A, Qt::ControlModifier);
    // The clipboard still holds the 100 copied and cut above, so this paste replaces the selected
    // text with it; the session's sectorText shows the paste reaches the options, not just the
    // box.
    QTest::keyClick(sectors, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sectors->text(), QStringLiteral("100"));
    QCOMPARE(h.window->session().options.sectorText, std::string("100"));
    // Ctrl+V of letters is filtered as the menu's paste is.
    QGuiApplication::clipboard()->setText(QStringLiteral("9z"));
    QTest::keyClick(sectors, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sectors, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(sectors->text(), QStringLiteral("9"));

    // None of the percentage box's shortcuts counts as a refused key; the one refusal in the
    // sectors box comes from the z of 9z.
    QCOMPARE(refusedHere.count(), 0);
    QCOMPARE(refusedThere.count(), 1);
}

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
    // A copy of the session's options, so whatever correctReductionOptions does to them stays out
    // of the window's session.
    galopex::ReductionOptions options = h.window->session().options;
    const galopex::ReductionSettings settings = galopex::correctReductionOptions(options);
    // The shown 9999999999 is above 2147483647, the largest 32-bit int, and is expected to come
    // back as 2147483647; the percentage's 999 comes back as 100.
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
    // Positions 2 and 7, which MenuEntry skips, are not compared.
    for (MenuEntry entry : {Undo, Redo, Cut, Copy, Paste, Delete, SelectAll})
        shown << caption(*menu, entry);
    QCOMPARE(shown, spanish);
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(MainWindowKeyboardTest)
#include "MainWindowKeyboardTest.moc"
