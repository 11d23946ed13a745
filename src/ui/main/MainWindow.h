#pragma once

#include <QMainWindow>

#include "core/Session.h"
#include "ui/widgets/JobWorker.h"

class QToolButton;

namespace galopex {

class BaseSourcePanel;
class CommandsPanel;
class DocumentOpener;
class FileChooser;
class ForecastPanel;
class MainBaseFiles;
class MainCalculation;
class MainOtherWindows;
class MessageBoxes;
class ProcessPanel;
class ReductionOptionsPanel;
class WinningColumnPanel;

// frmPrincipal, the main window: it shows its Session, turns every control event into
// a session or engine operation and shows the outcome. Messages, file choices and opened
// documents go through the interfaces it is given, so tests can answer them.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    MainWindow(AppState& state, MessageBoxes& boxes, FileChooser& chooser, DocumentOpener& opener,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    bool calculating() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void startUp();
    void buildPanels();
    QWidget* buildRightColumn();
    void connectForecast();
    void connectOptions();
    void connectFiles();
    void connectCommands();
    void connectWorker();

    void showSession();
    void showForecastAndCounters();
    void chooseBaseSource(int index);
    void setRunning(bool running);

    AppState& state_;
    Session session_;
    MessageBoxes& boxes_;

    ForecastPanel* forecast_ = nullptr;
    BaseSourcePanel* base_ = nullptr;
    ReductionOptionsPanel* options_ = nullptr;
    WinningColumnPanel* winning_ = nullptr;
    ProcessPanel* process_ = nullptr;
    CommandsPanel* commands_ = nullptr;
    QToolButton* summary_ = nullptr;

    MainCalculation* calculation_ = nullptr;
    MainBaseFiles* files_ = nullptr;
    MainOtherWindows* others_ = nullptr;

    // Set while the window itself puts back the previous base source after a No, so that the
    // reselection does not switch again; the reaction it causes arms it again.
    bool baseSwitchSuspended_ = false;
    // The one worker of the window: the calculation, the import and the bets saved or viewed.
    // Its jobs work on the session and hand back to the helpers above, so it is declared last:
    // stopped and joined before any of them goes.
    JobWorker worker_;
};

}  // namespace galopex
