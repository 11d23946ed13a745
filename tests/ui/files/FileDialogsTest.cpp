/*
 * Drives the open and save file dialogs, and the chooser that runs them modally, through their
 * named child controls, then checks what they wrote back into a shared AppState and which messages
 * a FakeMessageBoxes recorded. initTestCase builds one temporary folder of five files and a
 * subfolder for the whole run. init resets the state and the fake boxes before every test and data
 * row, so each dialog starts in that folder with a known drive value. Chooser tests queue a
 * zero-delay timer before the blocking chooser call, so the timer's code runs inside the modal
 * dialog's event loop and can inspect and close it.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "FakeMessageBoxes.h"
#include "core/AppState.h"
#include "ui/files/GenericFileChooser.h"
#include "ui/files/OpenFileDialog.h"
#include "ui/files/SaveFileDialog.h"

using galopex::AppState;
using galopex::ChosenFile;
using galopex::GenericFileChooser;
using galopex::OpenFileDialog;
using galopex::SaveFileDialog;
using galopex::test::FakeMessageBoxes;
using galopex::test::ShownMessage;

namespace {

// Looks a child up by its object name and type, and stops the whole run with qFatal rather than a
// failed check. A renamed control therefore ends the run instead of leaving a null pointer to be
// dereferenced.
template <typename T>
T* control(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Keeps the rows in display order, so comparing against a QStringList also checks how the dialog
// sorts its entries.
QStringList listed(QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
}

// Matches the whole text with the same case and returns null when nothing matches; doubleClick's
// QVERIFY then reports it.
QListWidgetItem* itemCalled(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

// MatchRecursive also searches folders nested below the top-level items, which is where "sub" sits
// under the start folder.
QTreeWidgetItem* folderCalled(QTreeWidget* folders, const QString& name) {
    const auto items = folders->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

// The click makes the item current, then the double click lands on the same centre point. A failed
// QVERIFY here returns only from this helper, and the calling test goes on.
template <typename View, typename Item>
void doubleClick(View* view, Item* item) {
    QVERIFY(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Opening WriteOnly creates an empty file; the QFile closes it when it goes out of scope.
void touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create %s", qPrintable(path));
}

// 300 characters is more than the usual 255-byte limit on one name, so the system's check of the
// name fails rather than finding no file.
const QString kTooLongName(300, QLatin1Char('x'));

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  private:
    // Created once per test object and deleted with it, so the files made in initTestCase last
    // through every test.
    QTemporaryDir folder_;
    // The dialogs read their start folder and drive from this state and write the accepted name,
    // folder and drive back into it.
    AppState state_;
    // Records each message shown and hands out the queued answers in answers to questions.
    FakeMessageBoxes boxes_;

    std::string folderPath() const { return folder_.path().toStdString(); }
    // Root of the volume holding the temporary folder. Accepted dialogs are expected to write this
    // over the "/start-volume" that init puts in.
    std::string volumeRoot() const { return QStorageInfo(folder_.path()).rootPath().toStdString(); }

  private slots:
    // The names give the filters something to tell apart: two .txt files differing only in case,
    // one each of .xml and .asc, one with no extension, and a folder holding one more .txt.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        for (const char* name : {"a.txt", "D.TXT", "b.xml", "c.asc", "leeme"})
            touch(folder_.filePath(QString::fromLatin1(name)));
        QVERIFY(QDir(folder_.path()).mkdir(QStringLiteral("sub")));
        touch(folder_.filePath(QStringLiteral("sub/dentro.txt")));
    }

    // Runs before every test and every data row, so fileDialogName always starts empty. The drive
    // gets a value no accepted dialog would write, so a test can tell replaced (accepted) from
    // restored (cancelled).
    void init() {
        state_ = AppState{};
        state_.fileDialogDir = folderPath();
        state_.fileDialogDrive = "/start-volume";
        boxes_ = FakeMessageBoxes{};
    }

    // Spaces on both sides are dropped before the existence check: "  b.xml  " is stored as
    // "b.xml".
    void openAcceptsATrimmedExistingName() {
        OpenFileDialog dialog(state_, boxes_);
        dialog.show();
        control<QLineEdit>(dialog, "txtFichero")->setText(QStringLiteral("  b.xml  "));
        control<QPushButton>(dialog, "cmdAbrir")->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(state_.fileDialogName, std::string("b.xml"));
        QCOMPARE(state_.fileDialogDir, folderPath());
        QCOMPARE(state_.fileDialogDrive, volumeRoot());
        QVERIFY(boxes_.shown.empty());
    }

    // Empty, blank, missing and folder names must all give the same single warning.
    void openRefusesANameWithoutFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("missing") << QStringLiteral("nada.xml");
        QTest::newRow("a folder") << QStringLiteral("sub");
    }
    void openRefusesANameWithoutFile() {
        QFETCH(QString, typed);
        OpenFileDialog dialog(state_, boxes_);
        dialog.show();
        auto* name = control<QLineEdit>(dialog, "txtFichero");
        name->setText(typed);
        auto* open = control<QPushButton>(dialog, "cmdAbrir");
        // Focus is on the button when it is clicked, so the later focus check shows the dialog
        // itself moves focus back to the name box.
        open->setFocus();
        open->click();

        const std::vector<ShownMessage> expected{
            {"warning", "GALOPEX", "NO EXISTE NINGUN FICHERO CON ESE NOMBRE"}};
        QCOMPARE(boxes_.shown, expected);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), name);
        QVERIFY(state_.fileDialogName.empty());
    }

    // The name cannot be checked at all, so an error with the system's reason replaces the
    // no-such-file warning, and the dialog stays open.
    void openReportsANameTheSystemCannotCheck() {
        OpenFileDialog dialog(state_, boxes_);
        dialog.show();
        control<QLineEdit>(dialog, "txtFichero")->setText(kTooLongName);
        control<QPushButton>(dialog, "cmdAbrir")->click();

        const std::vector<ShownMessage> expected{
            {"error", "GALOPEX", "ERROR AL LEER EL FICHERO (Nombre de fichero demasiado largo)"}};
        QCOMPARE(boxes_.shown, expected);
        QVERIFY(dialog.isVisible());
        QVERIFY(state_.fileDialogName.empty());
    }

    // The dialog is never shown here; a fresh state starts on the *.xml filter, so only b.xml is
    // listed. Matching ignores case (*.txt picks D.TXT), sorting ignores case (c.asc before
    // D.TXT), and the folder "sub" is never listed. Changing the combo directly refilters just as
    // selectFilter does.
    void filterEntriesSetTheFilePattern() {
        OpenFileDialog dialog(state_, boxes_);
        auto* filters = control<QComboBox>(dialog, "cboExtensiones");
        auto* files = control<QListWidget>(dialog, "File1");
        QStringList entries;
        for (int i = 0; i < filters->count(); ++i) entries << filters->itemText(i);
        QCOMPARE(entries, QStringList({"*.*", "*.txt", "*.xml", "*.asc"}));
        QCOMPARE(listed(files), QStringList{"b.xml"});

        dialog.selectFilter(0);
        QCOMPARE(listed(files), QStringList({"a.txt", "b.xml", "c.asc", "D.TXT", "leeme"}));
        dialog.selectFilter(1);
        QCOMPARE(listed(files), QStringList({"a.txt", "D.TXT"}));
        filters->setCurrentIndex(3);
        QCOMPARE(listed(files), QStringList{"c.asc"});
    }

    // A single click only copies the name into the box and leaves the dialog open; a double click
    // accepts that file at once.
    void aClickOnAFileNamesItAndADoubleClickOpensIt() {
        OpenFileDialog dialog(state_, boxes_);
        dialog.selectFilter(1);
        dialog.show();
        auto* files = control<QListWidget>(dialog, "File1");
        auto* item = itemCalled(files, QStringLiteral("a.txt"));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(item).center());
        QCOMPARE(control<QLineEdit>(dialog, "txtFichero")->text(), QStringLiteral("a.txt"));
        QVERIFY(dialog.isVisible());

        doubleClick(files, itemCalled(files, QStringLiteral("D.TXT")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state_.fileDialogName, std::string("D.TXT"));
    }

    // The double click opens the subfolder, and it stays the dialog's folder, so accepting records
    // its path as fileDialogDir.
    void aFolderChosenInDir1IsListedAndKept() {
        OpenFileDialog dialog(state_, boxes_);
        dialog.selectFilter(0);
        dialog.show();
        auto* folders = control<QTreeWidget>(dialog, "Dir1");
        doubleClick(folders, folderCalled(folders, QStringLiteral("sub")));
        QCOMPARE(listed(control<QListWidget>(dialog, "File1")), QStringList{"dentro.txt"});

        control<QLineEdit>(dialog, "txtFichero")->setText(QStringLiteral("dentro.txt"));
        control<QPushButton>(dialog, "cmdAbrir")->click();
        QCOMPARE(state_.fileDialogDir, folderPath() + "/sub");
        QCOMPARE(state_.fileDialogName, std::string("dentro.txt"));
    }

    // Typing in the folder list highlights a folder; Enter opens it and saves nothing. Only
    // Enter in the name box saves, into the folder opened.
    void enterInTheFolderListOpensTheFolder() {
        // The window must be exposed before key events can give the folder tree real focus, which
        // the later hasFocus check needs.
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.proposeName(QStringLiteral("nuevo.txt"));
        auto* folders = control<QTreeWidget>(dialog, "Dir1");
        folders->setFocus();
        // Typing in the tree moves the current item to the first folder whose name starts with the
        // typed text.
        QTest::keyClicks(folders, QStringLiteral("sub"));
        QCOMPARE(folders->currentItem(), folderCalled(folders, QStringLiteral("sub")));
        QTest::keyClick(folders, Qt::Key_Return);

        QVERIFY(dialog.isVisible());
        QVERIFY(state_.fileDialogName.empty());
        QCOMPARE(listed(control<QListWidget>(dialog, "File1")), QStringList{"dentro.txt"});
        // Each folder item keeps its full path in column 0 under Qt::UserRole.
        QCOMPARE(folders->currentItem()->data(0, Qt::UserRole).toString(),
                 folder_.filePath(QStringLiteral("sub")));
        QVERIFY(folders->hasFocus());

        QTest::keyClick(control<QLineEdit>(dialog, "txtFichero"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state_.fileDialogDir, folderPath() + "/sub");
        QCOMPARE(state_.fileDialogName, std::string("nuevo.txt"));
    }

    // An entry for a path that does not exist is added and picked the way a user would. The dialog
    // returns to the entry it had before, with the temporary folder's root as its data, and leaves
    // the file list alone. The shown entry starts as that root even though init set
    // "/start-volume".
    void aVolumeThatCannotBeReadIsNotShown() {
        OpenFileDialog dialog(state_, boxes_);
        auto* drives = control<QComboBox>(dialog, "Drive1");
        const int shown = drives->currentIndex();
        drives->addItem(QStringLiteral("/sin-disco"), QStringLiteral("/sin-disco"));
        emit drives->activated(drives->count() - 1);

        QCOMPARE(drives->currentIndex(), shown);
        QCOMPARE(drives->currentData().toString().toStdString(), volumeRoot());
        QCOMPARE(listed(control<QListWidget>(dialog, "File1")), QStringList{"b.xml"});
    }

    // Both dialogs, each closed by the Cancelar button or by Escape.
    void cancelPutsBackTheStartValues_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("open, Cancelar") << false << false;
        QTest::newRow("open, Escape") << false << true;
        QTest::newRow("save, Cancelar") << true << false;
        QTest::newRow("save, Escape") << true << true;
    }
    // The folder and the name are changed before cancelling, so the checks show those changes
    // undone. Escape rejects just as Cancelar does, and no message is shown.
    void cancelPutsBackTheStartValues() {
        QFETCH(bool, saving);
        QFETCH(bool, byEscape);
        // Held as a QDialog so one body can drive either dialog type.
        std::unique_ptr<QDialog> dialog;
        if (saving)
            dialog = std::make_unique<SaveFileDialog>(state_, boxes_);
        else
            dialog = std::make_unique<OpenFileDialog>(state_, boxes_);
        dialog->show();
        auto* folders = control<QTreeWidget>(*dialog, "Dir1");
        doubleClick(folders, folderCalled(folders, QStringLiteral("sub")));
        control<QLineEdit>(*dialog, "txtFichero")->setText(QStringLiteral("dentro.txt"));
        if (byEscape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            control<QPushButton>(*dialog, "cmdCancelar")->click();

        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(state_.fileDialogDir, folderPath());
        QCOMPARE(state_.fileDialogDrive, std::string("/start-volume"));
        QVERIFY(state_.fileDialogName.empty());
        QVERIFY(boxes_.shown.empty());
    }

    // A name that is only spaces counts as no name: a warning appears and focus goes back to the
    // name box.
    void saveAsksForAName() {
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        dialog.proposeName(QStringLiteral("  "));
        auto* save = control<QPushButton>(dialog, "cmdGuardar");
        save->setFocus();
        save->click();

        const std::vector<ShownMessage> expected{
            {"warning", "GALOPEX", "INTRODUZCA UN NOMBRE DE FICHERO"}};
        QCOMPARE(boxes_.shown, expected);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), control<QLineEdit>(dialog, "txtFichero"));
    }

    // The name matches no existing file, so no question is asked and the trimmed name is stored.
    void saveTakesANewNameAsTypedAndTrimmed() {
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        dialog.proposeName(QStringLiteral(" combinacion "));
        control<QPushButton>(dialog, "cmdGuardar")->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state_.fileDialogName, std::string("combinacion"));
        QCOMPARE(state_.fileDialogDir, folderPath());
        QCOMPARE(state_.fileDialogDrive, volumeRoot());
        QVERIFY(boxes_.shown.empty());
    }

    // Each click takes the next queued answer. After No the typed text stays as it was, trailing
    // space included. After Yes the second question is recorded too, making two messages, and the
    // name is stored trimmed.
    void saveOverAnExistingFileOnlyAfterYes() {
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        dialog.proposeName(QStringLiteral("a.txt "));
        auto* save = control<QPushButton>(dialog, "cmdGuardar");
        const ShownMessage question{"question", "GALOPEX",
                                    "EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?"};

        boxes_.answers = {false};
        save->click();
        QCOMPARE(boxes_.shown, std::vector<ShownMessage>{question});
        QVERIFY(dialog.isVisible());
        QCOMPARE(control<QLineEdit>(dialog, "txtFichero")->text(), QStringLiteral("a.txt "));
        QVERIFY(state_.fileDialogName.empty());

        boxes_.answers = {true};
        save->click();
        QCOMPARE(boxes_.shown.size(), size_t(2));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(state_.fileDialogName, std::string("a.txt"));
    }

    // A folder of that name is no file to write over: no question, the error at once.
    void saveRefusesAFolderWithoutAsking() {
        // Only the error is recorded, with no question before it, and the dialog stays open.
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        dialog.proposeName(QStringLiteral("sub"));
        control<QPushButton>(dialog, "cmdGuardar")->click();

        const std::vector<ShownMessage> expected{
            {"error", "GALOPEX", "ERROR AL GUARDAR EL FICHERO (Es una carpeta)"}};
        QCOMPARE(boxes_.shown, expected);
        QVERIFY(dialog.isVisible());
        QVERIFY(state_.fileDialogName.empty());
    }

    void saveReportsANameTheSystemCannotCheck() {
        SaveFileDialog dialog(state_, boxes_);
        dialog.show();
        dialog.proposeName(kTooLongName);
        control<QPushButton>(dialog, "cmdGuardar")->click();

        const std::vector<ShownMessage> expected{
            {"error", "GALOPEX",
             "ERROR AL GUARDAR EL FICHERO (Nombre de fichero demasiado largo)"}};
        QCOMPARE(boxes_.shown, expected);
        QVERIFY(dialog.isVisible());
    }

    // Unlike the open dialog's *.xml start, the save dialog lists every file; the subfolder is
    // still left out.
    void saveListsEveryFile() {
        SaveFileDialog dialog(state_, boxes_);
        QCOMPARE(listed(control<QListWidget>(dialog, "File1")),
                 QStringList({"a.txt", "b.xml", "c.asc", "D.TXT", "leeme"}));
    }

    // The chooser starts where the previous choice was left, or in the working directory.
    void chooserStartsInThePreviousFolder_data() {
        QTest::addColumn<bool>("hasPrevious");
        QTest::newRow("previous folder") << true;
        QTest::newRow("first time") << false;
    }
    // With no previous folder the state's folder is empty, and the dialog is expected to start in
    // the working directory.
    void chooserStartsInThePreviousFolder() {
        QFETCH(bool, hasPrevious);
        const QString start =
            hasPrevious ? folder_.filePath(QStringLiteral("sub")) : QDir::currentPath();
        state_.fileDialogDir = hasPrevious ? start.toStdString() : std::string();
        state_.fileDialogName = "old.xml";
        QString title, shownFolder;
        int filter = -1;
        // Runs once the chooser's modal loop is processing events. QVERIFY failing inside the
        // lambda returns only from the lambda, and the captured values then stay at their
        // defaults, so the checks below fail.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<OpenFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            filter = control<QComboBox>(*dialog, "cboExtensiones")->currentIndex();
            shownFolder = control<QTreeWidget>(*dialog, "Dir1")
                              ->currentItem()
                              ->data(0, Qt::UserRole)
                              .toString();
            control<QPushButton>(*dialog, "cmdCancelar")->click();
        });
        GenericFileChooser chooser(boxes_);
        // The third argument picks the filter index, here 1, the *.txt entry.
        const ChosenFile chosen = chooser.chooseFileToOpen(state_, "Abrir Fichero", 1);

        QCOMPARE(title, QStringLiteral("Abrir Fichero"));
        QCOMPARE(filter, 1);
        QCOMPARE(shownFolder, start);
        // Even when cancelled, the state keeps the start folder and the root of its volume, as the
        // chooser set them before opening.
        QVERIFY(chosen.cancelled());
        QVERIFY(chosen.path.empty());
        QCOMPARE(state_.fileDialogDir, start.toStdString());
        QCOMPARE(state_.fileDialogDrive, QStorageInfo(start).rootPath().toStdString());
    }

    // The proposed name is accepted unchanged, and the path joins the state's folder and that name
    // with "/".
    void chooserReturnsTheSavedName() {
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SaveFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Guardar una BASE de GALOPEX en XML"));
            QCOMPARE(control<QLineEdit>(*dialog, "txtFichero")->text(),
                     QStringLiteral("Sin guardar.xml"));
            control<QPushButton>(*dialog, "cmdGuardar")->click();
        });
        GenericFileChooser chooser(boxes_);
        const ChosenFile chosen = chooser.chooseFileToSave(
            state_, "Guardar una BASE de GALOPEX en XML", "Sin guardar.xml");

        QCOMPARE(chosen.name, std::string("Sin guardar.xml"));
        QCOMPARE(state_.fileDialogName, chosen.name);
        QCOMPARE(state_.fileDialogDir, folderPath());
        QCOMPARE(chosen.path, folderPath() + "/Sin guardar.xml");
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
