/*
 * Routes the main window's buttons for other windows, help and credits either to a modal dialog or
 * to the "not available" notice, checking first what each one needs. The buttons that work on the
 * final list first hand it over through the model. The buttons that can alter the model emit
 * modelChanged so the window redraws.
 */
#include "ui/MainOtherWindows.h"

#include <QWidget>

#include "core/MainWindowModel.h"
#include "ui/AuthorDialog.h"
#include "ui/HelpActions.h"
#include "ui/MessageBoxes.h"
#include "ui/OwnSystemsWindow.h"
#include "ui/PrintWindow.h"

namespace galopex {

MainOtherWindows::MainOtherWindows(MainWindowModel& model, MessageBoxes& boxes,
                                   FileChooser& chooser, DocumentOpener& opener, QWidget* window)
    : QObject(window),
      model_(model),
      boxes_(boxes),
      chooser_(chooser),
      opener_(opener),
      window_(window) {}

void MainOtherWindows::windowNotAvailable() {
    boxes_.information("GALOPEX", "Esta ventana estará disponible en una próxima versión.");
}

void MainOtherWindows::openFilters() {
    windowNotAvailable();
    // The conditions may have changed in the hub.
    model_.state().baseSaved = false;
    emit modelChanged();
}

void MainOtherWindows::openTwins() {
    // The twins switch is turned on even though its window does not exist yet. modelChanged lets
    // the main window show the switch as active.
    model_.state().conditions.filterActive[kTwinsSwitch] = 1;
    windowNotAvailable();
    emit modelChanged();
}

bool MainOtherWindows::handOverFinalList() {
    // An empty string from the model means the hand-over worked. Any other text is the reason,
    // which is shown as an error.
    if (std::string problem = model_.handOverFinalList(); !problem.empty()) {
        boxes_.error(problem);
        return false;
    }
    return true;
}

void MainOtherWindows::openOnFinalList() {
    if (handOverFinalList()) windowNotAvailable();
}

void MainOtherWindows::openPrint() {
    if (!handOverFinalList()) return;
    PrintWindow print(model_, boxes_, chooser_, window_);
    print.exec();
}

void MainOtherWindows::openOwnSystems() {
    // modelChanged is emitted both after entering and after the modal window closes. The main
    // window then shows the state on entry and again after the window's edits.
    if (!model_.enterOwnSystems(boxes_)) return;
    emit modelChanged();
    OwnSystemsWindow ownSystems(model_, boxes_, chooser_, opener_, window_);
    ownSystems.exec();
    emit modelChanged();
}

void MainOtherWindows::openHelp() {
    openManual(opener_, boxes_);
}

void MainOtherWindows::showAbout() {
    galopex::showAbout(boxes_);
}

void MainOtherWindows::showAuthor() {
    AuthorDialog author(window_);
    author.exec();
}

}  // namespace galopex
