#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "ControlLookup.h"
#include "FakeDocumentOpener.h"
#include "FakeFileChooser.h"
#include "FakeMessageBoxes.h"
#include "QuietSizeHints.h"
#include "core/AppState.h"
#include "ui/main/MainWindow.h"

namespace galopex::test {

// A real main window on a fresh state, with recording fakes for its messages, file choices and
// opened documents, and the reports in a folder of its own. One per test function.
class MainWindowHarness {
  public:
    static constexpr int kRunTimeout = 60000;

    MainWindowHarness() {
        quietSizeHints();
        qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
        chooser.folder = files_.path().toStdString();
        window = std::make_unique<MainWindow>(state, boxes, chooser, opener);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window is not shown");
    }
    ~MainWindowHarness() {
        if (window->calculating()) {
            window->findChild<QAbstractButton*>(QStringLiteral("cmdDetener"))->click();
            if (!QTest::qWaitFor([this] { return !window->calculating(); }, kRunTimeout))
                qWarning("the run did not stop");
        }
    }

    template <typename T = QWidget>
    T* widget(const QString& name) const {
        return findControl<T>(window.get(), name);
    }
    QString text(const QString& name) const { return widget<QLabel>(name)->text(); }
    QLabel* cell(int p, int h) const {
        return widget<QLabel>(QStringLiteral("lblPartido%1_%2").arg(p).arg(h - 1));
    }
    void clickCell(int p, int h) { QTest::mouseClick(cell(p, h), Qt::LeftButton); }
    void press(const QString& name) { widget<QAbstractButton>(name)->click(); }
    // Presses a button that starts a job on the worker and waits until it has ended.
    bool pressAndWait(const QString& name) {
        press(name);
        return QTest::qWaitFor([this] { return !window->calculating(); }, kRunTimeout);
    }

    std::string filePath(const QString& name) const { return files_.filePath(name).toStdString(); }
    void writeFile(const QString& name, const std::string& bytes) const {
        std::ofstream(filePath(name), std::ios::binary) << bytes;
    }

    // Keep this order: the fakes and the state outlive the window that uses them.
  private:
    QTemporaryDir dataHome_;
    QTemporaryDir files_;

  public:
    AppState state;
    FakeMessageBoxes boxes;
    FakeFileChooser chooser;
    FakeDocumentOpener opener;
    std::unique_ptr<MainWindow> window;
};

}  // namespace galopex::test
