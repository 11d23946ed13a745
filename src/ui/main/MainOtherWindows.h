#pragma once

#include <QObject>

class QWidget;

namespace galopex {

class DocumentOpener;
class FileChooser;
class Session;
class MessageBoxes;

// The buttons of the main window that open other windows, help and the credits, with the
// checks each makes first. A window this edition does not have yet says so. The windows that
// show percentages get the user's decimal separator from here.
class MainOtherWindows : public QObject {
    Q_OBJECT

  public:
    MainOtherWindows(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                     DocumentOpener& opener, QWidget* window);

    void openFilters();
    void openTwins();
    // Guarantees, scrutiny, print and analysis work on the final list.
    void openGuarantees();
    void openScrutiny();
    void openPrint();
    void openAnalysis();
    void openOwnSystems();
    void openHelp();
    void showAbout();
    void showAuthor();

  signals:
    void sessionChanged();

  private:
    // The checks before a window on the final list; false after showing what is wrong.
    bool handOverFinalList();

    Session& session_;
    MessageBoxes& boxes_;
    FileChooser& chooser_;
    DocumentOpener& opener_;
    QWidget* window_;
    char decimalSeparator_;
};

}  // namespace galopex
