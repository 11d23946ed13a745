#include "ui/MainOtherWindows.h"

#include <QWidget>

#include "core/MainWindowModel.h"
#include "guarantees/PercentPattern.h"
#include "ui/AnalysisWindow.h"
#include "ui/AuthorDialog.h"
#include "ui/GuaranteesWindow.h"
#include "ui/HelpActions.h"
#include "ui/MessageBoxes.h"
#include "ui/ScrutinyWindow.h"

namespace galopex {

MainOtherWindows::MainOtherWindows(MainWindowModel& model, MessageBoxes& boxes,
                                   DocumentOpener& opener, QWidget* window)
    : QObject(window),
      model_(model),
      boxes_(boxes),
      opener_(opener),
      window_(window),
      decimalSeparator_(systemDecimalSeparator()) {}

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
    model_.state().conditions.filterActive[kTwinsSwitch] = 1;
    windowNotAvailable();
    emit modelChanged();
}

bool MainOtherWindows::handOverFinalList() {
    std::string problem = model_.handOverFinalList();
    if (!problem.empty()) boxes_.error(problem);
    return problem.empty();
}

void MainOtherWindows::openGuarantees() {
    if (!handOverFinalList()) return;
    GuaranteesWindow guarantees(model_, boxes_, opener_, decimalSeparator_, window_);
    guarantees.exec();
}

void MainOtherWindows::openScrutiny() {
    if (!handOverFinalList()) return;
    ScrutinyWindow scrutiny(model_, boxes_, opener_, window_);
    scrutiny.exec();
    // The winning column chosen there is the main window's now.
    emit modelChanged();
}

void MainOtherWindows::openPrint() {
    if (handOverFinalList()) windowNotAvailable();
}

void MainOtherWindows::openAnalysis() {
    if (!handOverFinalList()) return;
    AnalysisWindow analysis(model_, boxes_, opener_, decimalSeparator_, window_);
    analysis.exec();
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
