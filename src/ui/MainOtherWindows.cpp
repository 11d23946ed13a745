#include "ui/MainOtherWindows.h"

#include <QWidget>

#include "core/MainWindowModel.h"
#include "ui/AuthorDialog.h"
#include "ui/FiltersDialog.h"
#include "ui/HelpActions.h"
#include "ui/MessageBoxes.h"
#include "ui/TwinsDialog.h"

namespace galopex {

MainOtherWindows::MainOtherWindows(MainWindowModel& model, MessageBoxes& boxes,
                                   DocumentOpener& opener, QWidget* window)
    : QObject(window), model_(model), boxes_(boxes), opener_(opener), window_(window) {}

void MainOtherWindows::windowNotAvailable() {
    boxes_.information("GALOPEX", "Esta ventana estará disponible en una próxima versión.");
}

void MainOtherWindows::openFilters() {
    FiltersDialog filters(model_, boxes_, window_);
    filters.exec();
    // The conditions may have changed in the hub.
    model_.state().baseSaved = false;
    emit modelChanged();
}

void MainOtherWindows::openTwins() {
    model_.state().conditions.filterActive[kTwinsSwitch] = 1;
    TwinsDialog twins(model_, TwinsDialog::Target::General, window_);
    twins.exec();
    // The pairs may have changed: closing the program asks about saving the base.
    model_.state().baseSaved = false;
    emit modelChanged();
}

void MainOtherWindows::openOnFinalList() {
    if (std::string problem = model_.handOverFinalList(); !problem.empty()) {
        boxes_.error(problem);
        return;
    }
    windowNotAvailable();
}

void MainOtherWindows::openOwnSystems() {
    if (!model_.enterOwnSystems(boxes_)) return;
    emit modelChanged();
    windowNotAvailable();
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
