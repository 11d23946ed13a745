#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FakeDocumentOpener.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "core/AppState.h"
#include "ui/main/MainWindow.h"

using namespace galopex;
using namespace galopex::test;

// What the desktop program does with a config_imp.txt that is no regular file: it must start,
// say so and print with the default offsets, and close without waiting on it.
class PrinterConfigurationAtStartTest : public QObject {
    Q_OBJECT

  private slots:
    void fifoGivesTheDefaultsAndAWarning();
};

void PrinterConfigurationAtStartTest::fifoGivesTheDefaultsAndAWarning() {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QVERIFY(QDir(dataHome.path()).mkpath(QStringLiteral("galopex")));
    const QByteArray fifo = dataHome.filePath(QStringLiteral("galopex/config_imp.txt")).toUtf8();
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    AppState state;
    state.reverseTop = -150;
    state.reverseLeft = 300;
    FakeMessageBoxes boxes;
    FakeFileChooser chooser;
    FakeDocumentOpener opener;
    auto window = std::make_unique<MainWindow>(state, boxes, chooser, opener);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(state.reverseTop, 1000);
    QCOMPARE(state.reverseLeft, 1000);
    QCOMPARE(boxes.lastKind(), std::string("warning"));
    QVERIFY2(boxes.last().find("no es un fichero normal") != std::string::npos,
             boxes.last().c_str());
    // Closing writes the offsets back: the FIFO is left as it is, with nobody waiting on it.
    QVERIFY(window->close());
    struct stat st;
    QCOMPARE(::stat(fifo.constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

QTEST_MAIN(PrinterConfigurationAtStartTest)
#include "PrinterConfigurationAtStartTest.moc"
