#pragma once

#include <QObject>

class QWidget;

namespace galopex {

class DocumentOpener;
class FileChooser;
class MainWindowModel;
class MessageBoxes;

// The buttons of the main window that open other windows, help and the credits, with the
// checks each makes first. A window this edition does not have yet says so.
class MainOtherWindows : public QObject {
    Q_OBJECT

  public:
    MainOtherWindows(MainWindowModel& model, MessageBoxes& boxes, FileChooser& chooser,
                     DocumentOpener& opener, QWidget* window);

    void openFilters();
    void openTwins();
    // Guarantees, scrutiny, print and analysis work on the final list.
    void openGuarantees() { openOnFinalList(); }
    void openScrutiny() { openOnFinalList(); }
    void openPrint();
    void openAnalysis() { openOnFinalList(); }
    void openOwnSystems();
    void openHelp();
    void showAbout();
    void showAuthor();

  signals:
    void modelChanged();

  private:
    // Hands the final list over; false after telling the user there is none.
    bool handOverFinalList();
    void openOnFinalList();
    void windowNotAvailable();

    MainWindowModel& model_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    DocumentOpener& opener_;
    QWidget* window_;
};

}  // namespace galopex
