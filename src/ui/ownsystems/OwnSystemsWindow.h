#pragma once

#include <QDialog>
#include <string>

#include "core/ForecastGrid.h"
#include "ownsystems/LoadedSystem.h"
#include "ui/widgets/JobWorker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace galopex {

class DocumentOpener;
class FileChooser;
class ForecastGridWidget;
class Session;
class MessageBoxes;

// frmSistemasPropios, "SISTEMAS PROPIOS": loads an own system from an ASCII bet file (on the
// worker, counting the bets as they come), shows its shape, takes the user's horses in a grid
// of its own and gives the translated system out: printed, saved or shown as ASCII lines.
// Closing it releases the final and imported lists of the session.
class OwnSystemsWindow : public QDialog {
    Q_OBJECT

  public:
    OwnSystemsWindow(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                     DocumentOpener& opener, QWidget* parent = nullptr);
    ~OwnSystemsWindow() override;

    bool loading() const;
    const ForecastGrid& grid() const { return grid_; }

  public slots:
    void done(int result) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildFilePanel();
    QWidget* buildGridPanel();
    QWidget* buildButtons();

    void clickCell(int p, int h);
    void clearGrid();
    void showGrid();
    void loadSystem();
    void showLoaded();
    // Checks and generates the system; false after telling the user why not.
    bool produce();
    void printSystem();
    void saveSystem();
    void viewSystem();

    Session& session_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    DocumentOpener& opener_;
    ForecastGrid grid_;
    LoadedSystem system_;
    std::string fileName_;

    QLineEdit* fileBox_ = nullptr;
    QLabel* loadedCount_ = nullptr;
    QLabel* shape_ = nullptr;
    QLabel* sortedShape_ = nullptr;
    ForecastGridWidget* gridWidget_ = nullptr;
    // Declared last, so stopped and joined before the members go.
    JobWorker worker_;
};

}  // namespace galopex
