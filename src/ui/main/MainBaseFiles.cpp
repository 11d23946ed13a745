/*
 * Carries out the base and bet file commands for the main window on a shared Session, using the
 * injected chooser, message boxes, document opener and background worker. Opening and saving the
 * XML base run at once and signal sessionChanged. Importing, saving and viewing bets run as worker
 * jobs, and each returns without doing anything while a job is already running. Saving and viewing
 * bets also need finalListReady, which shows the problem and stops when the final list cannot be
 * exported.
 */
#include "ui/main/MainBaseFiles.h"

#include <filesystem>
#include <utility>

#include "core/FinalListCheck.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"
#include "files/base/BaseWriter.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "files/reports/ReportFile.h"
#include "files/reports/SummaryReport.h"
#include "ui/files/FileChooser.h"
#include "ui/messages/DocumentOpener.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/ReportViewer.h"
#include "ui/widgets/JobWorker.h"

namespace galopex {

namespace {

const char* const kXmlSaveTitle = "Guardar una BASE de GALOPEX en XML";
const char* const kXmlOpenTitle = "Abrir una BASE de GALOPEX en XML";
const char* const kAsciiOpenTitle = "Abrir Fichero";
const char* const kBetsSaveTitle = "Guardar las apuestas en Modo ASCII";
const char* const kUnsavedName = "Sin guardar.xml";
const char* const kBetsFileName = "Apuestas.txt";
// Indexes of the file-type filter preselected by chooseFileToOpen.
constexpr int kTxtFilter = 1;
constexpr int kXmlFilterIndex = 2;

}  // namespace

MainBaseFiles::MainBaseFiles(Session& session, MessageBoxes& boxes, FileChooser& chooser,
                             DocumentOpener& opener, JobWorker& worker, QObject* parent)
    : QObject(parent),
      session_(session),
      boxes_(boxes),
      chooser_(chooser),
      opener_(opener),
      worker_(worker) {}

void MainBaseFiles::saveBase() {
    // A session with no base file name proposes "Sin guardar.xml".
    const std::string proposed =
        session_.baseFileName.empty() ? kUnsavedName : session_.baseFileName;
    const ChosenFile file = chooser_.chooseFileToSave(session_.state(), kXmlSaveTitle, proposed);
    if (file.cancelled()) return;
    std::string error;
    if (!saveBaseAs(session_, file.path, file.name, error)) {
        boxes_.error(kBaseSaveFailedMessage);
        return;
    }
    // Emitted only after a successful save, never on cancel or failure.
    emit sessionChanged();
}

void MainBaseFiles::openBase() {
    const ChosenFile file =
        chooser_.chooseFileToOpen(session_.state(), kXmlOpenTitle, kXmlFilterIndex);
    if (file.cancelled()) return;
    const BaseLoadResult loaded = loadBase(session_, file.path, file.name);
    // Emitted even when loading failed, and before the error box, so the window shows whatever
    // state loadBase left in the session.
    emit sessionChanged();
    if (!loaded.message.empty()) boxes_.error(loaded.message);
}

void MainBaseFiles::importBets() {
    // Returns before any dialog opens while a job runs.
    if (worker_.running()) return;
    const ChosenFile file =
        chooser_.chooseFileToOpen(session_.state(), kAsciiOpenTitle, kTxtFilter);
    if (file.cancelled()) return;
    // The import fills the session, which the window leaves alone until the job has ended.
    worker_.start(
        [&session = session_, file](Progress& progress, Notifier& notifier) {
            // file is captured by copy, so the job still has its path and name after this method
            // returns.
            return importAsciiBets(session, file.path, file.name, progress, notifier);
        },
        [](bool) {});
}

void MainBaseFiles::saveBets() {
    // Both checks come before the dialog, so no file is asked for when a job runs or the list is
    // not ready.
    if (worker_.running() || !finalListReady()) return;
    const ChosenFile file =
        chooser_.chooseFileToSave(session_.state(), kBetsSaveTitle, kBetsFileName);
    if (file.cancelled()) return;
    // The state is held by const reference and read by the job, while reductionShown and the path
    // are copied when the job starts.
    worker_.start(
        [&state = std::as_const(session_.state()), path = file.path,
         shown = session_.reductionShown](Progress& progress, Notifier& notifier) {
            return saveBetLines(state, shown, path, progress, notifier);
        },
        [](bool) {});
}

void MainBaseFiles::viewBets() {
    if (worker_.running() || !finalListReady()) return;
    // The path is computed once and captured by both lambdas, so the file opened afterwards is the
    // one the job wrote.
    const std::string path = reportPath(kBetLinesReportName);
    worker_.start(
        [&bets = std::as_const(session_.state().finalBets), path, shown = session_.reductionShown](
            Progress& progress, Notifier& notifier) {
            return writeBetLinesReport(bets, shown, path, progress, notifier);
        },
        [this, path](bool written) {
            // The report is opened only when the job reports that it was written.
            if (written) openReport(path, boxes_, opener_);
        });
}

bool MainBaseFiles::finalListReady() {
    // FinalListUse::Export selects the rules for exporting; an empty text means the list may be
    // written.
    const std::string problem =
        finalListProblem(session_.state().totalDev, session_.reductionShown, FinalListUse::Export);
    if (!problem.empty()) boxes_.error(problem);
    return problem.empty();
}

void MainBaseFiles::showSummary() {
    // Unlike the bet commands, this runs at once with no check on the worker.
    showReport(reportPath(kSummaryReportName), summaryText(session_), boxes_, opener_);
}

}  // namespace galopex
