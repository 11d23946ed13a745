/*
 * Handles the main window's file actions. Each one asks the chooser for a file and returns quietly
 * when the name comes back empty. It then calls a files-layer function on the path from
 * `chosenPath`. Problems are reported through `boxes_`, and `modelChanged` is emitted when the
 * model may have changed. The viewing actions write a report file and hand it to `DocumentOpener`.
 * All work here runs synchronously on the calling thread.
 */
#include "ui/MainBaseFiles.h"

#include <QApplication>
#include <filesystem>

#include "core/MainWindowModel.h"
#include "core/Progress.h"
#include "files/AsciiBetImport.h"
#include "files/BaseReader.h"
#include "files/BaseWriter.h"
#include "files/BetLines.h"
#include "files/ReportFile.h"
#include "files/SummaryReport.h"
#include "ui/DocumentOpener.h"
#include "ui/FileChooser.h"
#include "ui/MainDeferredMessages.h"
#include "ui/MessageBoxes.h"

namespace galopex {

namespace {

const char* const kXmlSaveTitle = "Guardar una BASE de GALOPEX en XML";
const char* const kXmlOpenTitle = "Abrir una BASE de GALOPEX en XML";
const char* const kAsciiOpenTitle = "Abrir Fichero";
const char* const kBetsSaveTitle = "Guardar las apuestas en Modo ASCII";
// The name proposed when the model has no base file name yet.
const char* const kUnsavedName = "Sin guardar.xml";
const char* const kBetsFileName = "Apuestas.txt";
constexpr int kTxtFilter = 1;
constexpr int kXmlFilterIndex = 2;

}  // namespace

MainBaseFiles::MainBaseFiles(MainWindowModel& model, MessageBoxes& boxes, FileChooser& chooser,
                             DocumentOpener& opener, QObject* parent)
    : QObject(parent), model_(model), boxes_(boxes), chooser_(chooser), opener_(opener) {}

// Built from the model's state, which the chooser has just updated, so it is only meaningful right
// after a chooser call returned a name.
std::string MainBaseFiles::chosenPath() const {
    return chosenFilePath(model_.state());
}

void MainBaseFiles::saveBase() {
    // Proposes the current base name, so a repeated save defaults to the same file.
    const std::string proposed = model_.baseFileName.empty() ? kUnsavedName : model_.baseFileName;
    const std::string name = chooser_.chooseFileToSave(model_.state(), kXmlSaveTitle, proposed);
    if (name.empty()) return;
    std::string error;
    // The detail in `error` is not passed on. The user sees the fixed failure message.
    if (!saveBaseAs(model_, chosenPath(), name, error)) {
        boxes_.error(kBaseSaveFailedMessage);
        return;
    }
    // Emitted only after a successful save.
    emit modelChanged();
}

void MainBaseFiles::openBase() {
    const std::string name =
        chooser_.chooseFileToOpen(model_.state(), kXmlOpenTitle, kXmlFilterIndex);
    if (name.empty()) return;
    const BaseLoadResult loaded = loadBase(model_, chosenPath(), name);
    // Emitted whatever the load result, and before any error box, so the window already shows the
    // model as `loadBase` left it.
    emit modelChanged();
    if (!loaded.message.empty()) boxes_.error(loaded.message);
}

void MainBaseFiles::importBets() {
    const std::string name = chooser_.chooseFileToOpen(model_.state(), kAsciiOpenTitle, kTxtFilter);
    if (name.empty()) return;
    // Read at once on this thread; its warnings wait until the wait cursor is gone.
    MainDeferredMessages messages;
    // A local progress that nothing shows, used only so the import can be called.
    Progress progress;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    importAsciiBets(model_, chosenPath(), name, progress, messages);
    QApplication::restoreOverrideCursor();
    emit modelChanged();
    messages.replay(boxes_);
}

void MainBaseFiles::saveBets() {
    const AppState& state = model_.state();
    // Checked before the save dialog, so the user is not asked for a file that could not be
    // written.
    if (std::string problem = betLinesProblem(state, model_.reductionShown); !problem.empty()) {
        boxes_.error(problem);
        return;
    }
    const std::string name =
        chooser_.chooseFileToSave(model_.state(), kBetsSaveTitle, kBetsFileName);
    if (name.empty()) return;
    // `saveBetLines` reports through `boxes_` itself. No signal follows, because saving does not
    // change the model.
    saveBetLines(state, model_.reductionShown, chosenPath(), boxes_);
}

void MainBaseFiles::viewBets() {
    const AppState& state = model_.state();
    if (std::string problem = betLinesProblem(state, model_.reductionShown); !problem.empty()) {
        boxes_.error(problem);
        return;
    }
    // The viewer opens only when `writeReport` reports success.
    const std::string path = reportPath("APUESTAS");
    if (writeReport(path, betLinesText(state.finalBets, model_.reductionShown), boxes_))
        openInViewer(path);
}

void MainBaseFiles::showSummary() {
    const std::string path = reportPath("RESUMEN");
    if (writeSummaryReport(model_, path, boxes_)) openInViewer(path);
}

void MainBaseFiles::openInViewer(const std::string& path) {
    // When the opener fails, `openWrittenReport` shows an error box.
    openWrittenReport(opener_, boxes_, path);
}

}  // namespace galopex
