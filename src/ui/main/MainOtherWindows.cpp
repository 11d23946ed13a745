/*
 * Each slot opens one modal dialog on the shared Session, after the check it needs, and emits
 * sessionChanged when the dialog may have changed what the main window shows, so that window
 * redraws. The four windows that read the final list first go through handOverFinalList and stop
 * at its error box. The decimal separator is read once, when this object is built, and handed to
 * the guarantees and analysis windows.
 */
#include "ui/main/MainOtherWindows.h"

#include <QWidget>

#include "core/DecimalSeparator.h"
#include "core/Session.h"
#include "ui/checking/AnalysisWindow.h"
#include "ui/checking/ScrutinyWindow.h"
#include "ui/conditions/FiltersDialog.h"
#include "ui/conditions/TwinsDialog.h"
#include "ui/guarantees/GuaranteesWindow.h"
#include "ui/main/AuthorDialog.h"
#include "ui/main/HelpActions.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/ownsystems/OwnSystemsWindow.h"
#include "ui/printing/PrintWindow.h"

namespace galopex {

MainOtherWindows::MainOtherWindows(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                                   DocumentOpener& opener, QWidget* window)
    : QObject(window),
      session_(session),
      boxes_(boxes),
      chooser_(chooser),
      opener_(opener),
      window_(window),
      decimalSeparator_(userDecimalSeparator()) {}

// The session is marked unsaved even when the dialog is cancelled: nothing here tells whether the
// conditions really changed.
void MainOtherWindows::openFilters() {
    FiltersDialog filters(session_, boxes_, window_);
    filters.exec();
    // The conditions may have changed in the hub.
    session_.markUnsaved();
    emit sessionChanged();
}

void MainOtherWindows::openTwins() {
    // The twins switch is turned on before the editor opens, and stays on whatever the editor
    // returns.
    session_.switchOn(kTwinsSwitch);
    editGeneralTwins(session_, window_);
    // The pairs may have changed: closing the program asks about saving the base.
    session_.markUnsaved();
    emit sessionChanged();
}

// The session answers with an empty string when the final list can be handed over; any other text
// is the reason, shown as an error, and false stops the caller before its window is built.
bool MainOtherWindows::handOverFinalList() {
    std::string problem = session_.handOverFinalList();
    if (!problem.empty()) boxes_.error(problem);
    return problem.empty();
}

void MainOtherWindows::openGuarantees() {
    if (!handOverFinalList()) return;
    GuaranteesWindow guarantees(session_, boxes_, opener_, decimalSeparator_, window_);
    guarantees.exec();
}

void MainOtherWindows::openScrutiny() {
    if (!handOverFinalList()) return;
    ScrutinyWindow scrutiny(session_, boxes_, opener_, window_);
    scrutiny.exec();
    // The winning column chosen there is the main window's now.
    emit sessionChanged();
}

void MainOtherWindows::openPrint() {
    if (!handOverFinalList()) return;
    PrintWindow print(session_, boxes_, chooser_, window_);
    print.exec();
}

void MainOtherWindows::openAnalysis() {
    if (!handOverFinalList()) return;
    AnalysisWindow analysis(session_, boxes_, opener_, decimalSeparator_, window_);
    analysis.exec();
}

void MainOtherWindows::openOwnSystems() {
    // enterOwnSystems may refuse. The first sessionChanged lets the main window, behind the modal
    // window, show what entering left in the session; the second shows what the window changed.
    if (!session_.enterOwnSystems(boxes_)) return;
    emit sessionChanged();
    OwnSystemsWindow ownSystems(session_, boxes_, chooser_, opener_, window_);
    ownSystems.exec();
    emit sessionChanged();
}

void MainOtherWindows::openHelp() {
    openManual(opener_, boxes_);
}

void MainOtherWindows::showAbout() {
    // The qualifier is needed: inside the class, the member showAbout hides the free function of
    // the same name.
    galopex::showAbout(boxes_);
}

void MainOtherWindows::showAuthor() {
    AuthorDialog author(window_);
    author.exec();
}

}  // namespace galopex
