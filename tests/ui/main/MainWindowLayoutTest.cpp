#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "MainWindowHarness.h"
#include "ui/messages/QtMessageBoxes.h"

using galopex::test::MainWindowHarness;

namespace {

// Where a control is in the window.
QRect placeOf(QWidget* window, QWidget* control) {
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// Saves a picture of the window when GALOPEX_SHOTS names a folder (to look at the layout).
void saveShot(QWidget* window, const QString& name) {
    const QByteArray folder = qgetenv("GALOPEX_SHOTS");
    if (!folder.isEmpty()) window->grab().save(QString::fromUtf8(folder) + "/" + name);
}

}  // namespace

// The main window keeps its places: a control that hides leaves its place empty, a base-source
// switch does not grow the window, and the whole window fits a 1024 × 768 screen.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void fitsASmallScreen();
    void hidingSectorsMovesNothing();
    void theBaseSourceKeepsTheWindowSize();
    void enlargingShareSpaceWithTheGrid();
    void questionsAreNotWrappedEarly();
    void fileNameBoxesShowTheName();
    void aRunShowsItsCorrectedOptionsAsItStarts();
};

void MainWindowLayoutTest::fitsASmallScreen() {
    MainWindowHarness h;
    const QSize least = h.window->minimumSizeHint().expandedTo(h.window->minimumSize());
    // Room for the window's frame and a panel of the desktop.
    QVERIFY2(least.width() <= 1000, qPrintable(QString::number(least.width())));
    QVERIFY2(least.height() <= 700, qPrintable(QString::number(least.height())));
    saveShot(h.window.get(), QStringLiteral("layout_start.png"));
}

void MainWindowLayoutTest::hidingSectorsMovesNothing() {
    MainWindowHarness h;
    QWidget* w = h.window.get();
    QWidget* winning = h.widget(QStringLiteral("picColumnaGanadora"));
    QWidget* process = h.widget(QStringLiteral("picProceso"));
    const QRect winningBefore = placeOf(w, winning);
    const QRect processBefore = placeOf(w, process);
    h.widget<QComboBox>(QStringLiteral("cboReductor"))->setCurrentIndex(0);
    QApplication::processEvents();
    QVERIFY(h.widget(QStringLiteral("txtSECTOR"))->isHidden());
    QCOMPARE(placeOf(w, winning), winningBefore);
    QCOMPARE(placeOf(w, process), processBefore);
    saveShot(w, QStringLiteral("layout_vesta.png"));
}

void MainWindowLayoutTest::theBaseSourceKeepsTheWindowSize() {
    MainWindowHarness h;
    QApplication::processEvents();
    const QSize before = h.window->size();
    const QRect processBefore = placeOf(h.window.get(), h.widget(QStringLiteral("picProceso")));
    h.press(QStringLiteral("optBase_1"));
    QApplication::processEvents();
    saveShot(h.window.get(), QStringLiteral("layout_from_file.png"));
    QCOMPARE(h.window->size(), before);
    QCOMPARE(placeOf(h.window.get(), h.widget(QStringLiteral("picProceso"))), processBefore);
    h.press(QStringLiteral("optBase_0"));
    QApplication::processEvents();
    QCOMPARE(h.window->size(), before);
}

// A larger window gives its room to both sides, not all of it to the right column.
void MainWindowLayoutTest::enlargingShareSpaceWithTheGrid() {
    MainWindowHarness h;
    QApplication::processEvents();
    QWidget* gridPanel = h.widget(QStringLiteral("picBASEporRESULTADOS"));
    QWidget* options = h.widget(QStringLiteral("picOpcionesReduccion"));
    const int gridLeftBefore = placeOf(h.window.get(), gridPanel).left();
    const int optionsWidthBefore = options->width();
    h.window->resize(h.window->width() + 300, h.window->height() + 100);
    QApplication::processEvents();
    saveShot(h.window.get(), QStringLiteral("layout_enlarged.png"));
    // The two columns stay together, centred in the larger window.
    QVERIFY(placeOf(h.window.get(), gridPanel).left() > gridLeftBefore + 100);
    QVERIFY(options->width() < optionsWidthBefore + 100);
}

// A question used to wrap with "Base," alone on its first line's end.
void MainWindowLayoutTest::questionsAreNotWrappedEarly() {
    const std::string question =
        "Ha habido cambios en su combinación y estos se perderán si cambia el tipo de Base,"
        "\r\n¿ Desea cambiar de todas formas ?";
    galopex::QtMessageBoxes boxes;
    int labelWidth = 0;
    int lineWidth = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        labelWidth = label->width();
        lineWidth = label->fontMetrics().horizontalAdvance(
            QString::fromStdString(question).section(QStringLiteral("\r\n"), 0, 0));
        saveShot(box, QStringLiteral("layout_question.png"));
        box->reject();
    });
    boxes.ask(question);
    QVERIFY2(labelWidth >= lineWidth,
             qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(lineWidth)));
}

// A typed full path shows as the file's name, the path in the tool tip; a long ASCII path shows
// its end, where the name is.
void MainWindowLayoutTest::fileNameBoxesShowTheName() {
    MainWindowHarness h;
    h.clickCell(1, 1);
    const std::string fullPath = h.filePath(QStringLiteral("mi_base.xml"));
    h.chooser.names = {fullPath};
    h.press(QStringLiteral("cmdGuardarBASE"));
    QVERIFY(h.boxes.shown.empty());
    auto* baseName = h.widget<QLineEdit>(QStringLiteral("txtFicheroBASE"));
    QCOMPARE(baseName->text(), QStringLiteral("mi_base.xml"));
    QCOMPARE(baseName->toolTip(), QString::fromStdString(fullPath));

    h.press(QStringLiteral("optBase_1"));
    const QString longName =
        QStringLiteral("carpeta_con_un_nombre_muy_largo_para_la_caja_de_texto/apuestas.txt");
    QVERIFY(
        QDir(QString::fromStdString(h.filePath(QString()))).mkpath(longName.section(u'/', 0, 0)));
    h.writeFile(longName, "010203040506\r\n");
    h.chooser.names = {longName.toStdString()};
    QVERIFY(h.pressAndWait(QStringLiteral("cmdDesdeFichero")));
    auto* asciiName = h.widget<QLineEdit>(QStringLiteral("txtFicheroASCII"));
    QCOMPARE(asciiName->text(), longName);
    QCOMPARE(asciiName->cursorPosition(), int(longName.size()));
    QCOMPARE(asciiName->toolTip(), longName);
    saveShot(h.window.get(), QStringLiteral("layout_names.png"));
}

void MainWindowLayoutTest::aRunShowsItsCorrectedOptionsAsItStarts() {
    MainWindowHarness h;
    for (int p = 1; p <= 5; ++p)
        for (int horse = 1; horse <= 4; ++horse) h.clickCell(p, horse);
    h.clickCell(6, 1);
    h.widget<QComboBox>(QStringLiteral("cboTipoReduccion"))->setCurrentIndex(1);
    h.widget<QLineEdit>(QStringLiteral("txtPorcentaje"))->clear();
    h.widget<QLineEdit>(QStringLiteral("txtSECTOR"))->clear();
    h.press(QStringLiteral("cmdReducir"));
    QVERIFY(h.window->calculating());
    QCOMPARE(h.widget<QLineEdit>(QStringLiteral("txtPorcentaje"))->text(), QStringLiteral("100"));
    QCOMPARE(h.widget<QLineEdit>(QStringLiteral("txtSECTOR"))->text(), QStringLiteral("50"));
    saveShot(h.window.get(), QStringLiteral("layout_running.png"));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
