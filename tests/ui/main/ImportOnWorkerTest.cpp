#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "MainWindowHarness.h"

using galopex::test::MainWindowHarness;

namespace {

// One read of the importer takes 4 MiB; this is a little more, so the first block is handed
// over while the writer still holds the pipe open, as a slow network folder would.
constexpr int kFirstLines = 300000;

// The writing end of a named pipe that the window reads as its bet file: the test decides when
// the "slow disk" delivers and when the file ends.
class SlowFile {
  public:
    explicit SlowFile(const std::string& path) : path_(path) {
        if (::mkfifo(path.c_str(), 0600) != 0) qFatal("cannot make the pipe");
    }
    ~SlowFile() {
        finish();
        ::unlink(path_.c_str());
    }
    // Blocks until the reader has opened the pipe.
    void open() { fd_ = ::open(path_.c_str(), O_WRONLY); }
    bool writeLines(int lines) {
        const std::string block = [lines] {
            std::string text;
            for (int i = 0; i < lines; ++i) text += "010203040506\r\n";
            return text;
        }();
        size_t done = 0;
        while (done < block.size()) {
            const ssize_t n = ::write(fd_, block.data() + done, block.size() - done);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // Ends the file. A reader still waiting to open the pipe (a test that failed early) gets an
    // empty file, so no thread is left blocked.
    void finish() {
        if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace

// The ASCII import runs on the window's worker: the window lives, shows the bets read so far
// under "Ap. Importadas :", and "Detener" cancels it.
class ImportOnWorkerTest : public QObject {
    Q_OBJECT

  private slots:
    void importShowsProgressWhileTheFileArrives();
    void stopCancelsTheImport();

  private:
    // Starts the import of the pipe and delivers its first block.
    static void startImport(MainWindowHarness& h, SlowFile& file) {
        h.press(QStringLiteral("optBase_1"));
        h.chooser.names = {"lento.txt"};
        h.press(QStringLiteral("cmdDesdeFichero"));
        QVERIFY(h.window->calculating());
        file.open();
        QVERIFY(file.writeLines(kFirstLines));
    }
};

void ImportOnWorkerTest::importShowsProgressWhileTheFileArrives() {
    MainWindowHarness h;
    SlowFile file(h.filePath(QStringLiteral("lento.txt")));
    startImport(h, file);
    QTRY_VERIFY_WITH_TIMEOUT(h.text(QStringLiteral("lblApuImportadas")).toInt() >= 1000,
                             MainWindowHarness::kRunTimeout);
    const int shown = h.text(QStringLiteral("lblApuImportadas")).toInt();
    QCOMPARE(shown % 1000, 0);
    QVERIFY(shown < kFirstLines + 1000);
    // The window is locked but alive while the rest of the file has not come.
    QVERIFY(h.window->calculating());
    QVERIFY(!h.widget(QStringLiteral("picFondoVerde"))->isEnabled());
    QVERIFY(h.widget(QStringLiteral("cmdDetener"))->isVisible());

    QVERIFY(file.writeLines(1));
    file.finish();
    QTRY_VERIFY_WITH_TIMEOUT(!h.window->calculating(), MainWindowHarness::kRunTimeout);
    QVERIFY(h.boxes.shown.empty());
    const QString all = QString::number(kFirstLines + 1);
    QCOMPARE(h.text(QStringLiteral("lblApuImportadas")), all);
    QCOMPARE(h.text(QStringLiteral("lblApuImportadasEURO")), all);
    QCOMPARE(h.text(QStringLiteral("lblApuestasReduccion")), all);
    QCOMPARE(h.widget<QLineEdit>(QStringLiteral("txtFicheroASCII"))->text(),
             QStringLiteral("lento.txt"));
    QVERIFY(h.widget(QStringLiteral("picFondoVerde"))->isEnabled());
    QCOMPARE(h.cell(6, 6)->palette().color(QPalette::Active, QPalette::Window), QColor(192, 0, 0));
}

void ImportOnWorkerTest::stopCancelsTheImport() {
    MainWindowHarness h;
    SlowFile file(h.filePath(QStringLiteral("lento.txt")));
    startImport(h, file);
    QTRY_VERIFY_WITH_TIMEOUT(h.text(QStringLiteral("lblApuImportadas")).toInt() >= 1000,
                             MainWindowHarness::kRunTimeout);
    h.press(QStringLiteral("cmdDetener"));
    // The reader notices at its next thousand bets.
    QVERIFY(file.writeLines(2000));
    file.finish();
    QTRY_VERIFY_WITH_TIMEOUT(!h.window->calculating(), MainWindowHarness::kRunTimeout);
    QVERIFY(h.boxes.shown.empty());
    QCOMPARE(h.state.importedCount, 0);
    QCOMPARE(h.text(QStringLiteral("lblApuImportadas")), QStringLiteral("0"));
    QCOMPARE(h.text(QStringLiteral("lblApuestasReduccion")), QStringLiteral("0"));
    QCOMPARE(h.cell(6, 6)->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    QVERIFY(h.widget(QStringLiteral("picFondoVerde"))->isEnabled());
}

QTEST_MAIN(ImportOnWorkerTest)
#include "ImportOnWorkerTest.moc"
