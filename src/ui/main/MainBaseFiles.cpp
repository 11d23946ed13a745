#include "ui/main/MainBaseFiles.h"

#include <filesystem>
#include <memory>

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

std::string MainBaseFiles::chosenPath() const {
    return chosenFilePath(session_.state());
}

void MainBaseFiles::saveBase() {
    const std::string proposed =
        session_.baseFileName.empty() ? kUnsavedName : session_.baseFileName;
    const std::string name = chooser_.chooseFileToSave(session_.state(), kXmlSaveTitle, proposed);
    if (name.empty()) return;
    std::string error;
    if (!saveBaseAs(session_, chosenPath(), name, error)) {
        boxes_.error(kBaseSaveFailedMessage);
        return;
    }
    emit sessionChanged();
}

void MainBaseFiles::openBase() {
    const std::string name =
        chooser_.chooseFileToOpen(session_.state(), kXmlOpenTitle, kXmlFilterIndex);
    if (name.empty()) return;
    const BaseLoadResult loaded = loadBase(session_, chosenPath(), name);
    emit sessionChanged();
    if (!loaded.message.empty()) boxes_.error(loaded.message);
}

void MainBaseFiles::importBets() {
    if (worker_.running()) return;
    const std::string name =
        chooser_.chooseFileToOpen(session_.state(), kAsciiOpenTitle, kTxtFilter);
    if (name.empty()) return;
    worker_.start([this, path = chosenPath(), name](Progress& progress, Notifier& notifier) {
        importAsciiBets(session_, path, name, progress, notifier);
    });
}

void MainBaseFiles::saveBets() {
    const AppState& state = session_.state();
    if (std::string problem =
            finalListProblem(state.totalDev, session_.reductionShown, FinalListUse::Export);
        !problem.empty()) {
        boxes_.error(problem);
        return;
    }
    const std::string name =
        chooser_.chooseFileToSave(session_.state(), kBetsSaveTitle, kBetsFileName);
    if (name.empty()) return;
    // Written on the worker: the window only reads the final list until the job has ended.
    runOnWorker(
        [this, path = chosenPath(), shown = session_.reductionShown](Progress& progress,
                                                                     Notifier& notifier) {
            saveBetLines(session_.state(), shown, path, progress, notifier);
        },
        nullptr);
}

void MainBaseFiles::viewBets() {
    const AppState& state = session_.state();
    if (std::string problem =
            finalListProblem(state.totalDev, session_.reductionShown, FinalListUse::Export);
        !problem.empty()) {
        boxes_.error(problem);
        return;
    }
    auto written = std::make_shared<bool>(false);
    const std::string path = reportPath("APUESTAS");
    runOnWorker(
        [this, path, written, shown = session_.reductionShown](Progress& progress,
                                                               Notifier& notifier) {
            *written =
                writeBetLinesReport(session_.state().finalBets, shown, path, progress, notifier);
        },
        [this, path, written] {
            if (*written) openReport(path, boxes_, opener_);
        });
}

void MainBaseFiles::runOnWorker(std::function<void(Progress&, Notifier&)> job,
                                std::function<void()> then) {
    if (worker_.running()) return;
    if (then) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(&worker_, &JobWorker::finished, this, [once, then = std::move(then)] {
            QObject::disconnect(*once);
            then();
        });
    }
    worker_.start(std::move(job));
}

void MainBaseFiles::showSummary() {
    const std::string path = reportPath("RESUMEN");
    if (writeSummaryReport(session_, path, boxes_)) openReport(path, boxes_, opener_);
}

}  // namespace galopex
