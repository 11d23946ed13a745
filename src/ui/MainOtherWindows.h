#pragma once

#include <QObject>

class QWidget;

namespace galopex {

class DocumentOpener;
class Session;
class MessageBoxes;

// The buttons of the main window that open other windows, help and the credits, with the
// checks each makes first. A window this edition does not have yet says so.
class MainOtherWindows : public QObject {
    Q_OBJECT

  public:
    MainOtherWindows(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                     QWidget* window);

    void openFilters();
    void openTwins();
    // Guarantees, scrutiny, print and analysis work on the final list.
    void openGuarantees() { openOnFinalList(); }
    void openScrutiny() { openOnFinalList(); }
    void openPrint() { openOnFinalList(); }
    void openAnalysis() { openOnFinalList(); }
    void openOwnSystems();
    void openHelp();
    void showAbout();
    void showAuthor();

  signals:
    void sessionChanged();

  private:
    void openOnFinalList();
    void windowNotAvailable();

    Session& session_;
    MessageBoxes& boxes_;
    DocumentOpener& opener_;
    QWidget* window_;
};

}  // namespace galopex
