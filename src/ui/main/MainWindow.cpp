/*
 * Builds the main window's panels, then wires each panel signal either to a Session call or to one
 * of three helpers (calculation, base files, other windows), and redraws every panel from the
 * Session through showSession whenever a helper emits sessionChanged or the worker finishes. The
 * helpers are created before the connect steps because they are the receivers there, and the
 * panels must exist before any connect runs. The worker's started and finished signals drive
 * setRunning, which leaves only the stop button usable during a job. Closing is refused while a
 * job runs, or when the base is unsaved and the user says No.
 */
#include "ui/main/MainWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ProgramIdentity.h"
#include "printing/PrinterConfiguration.h"
#include "ui/checking/WinningColumnPanel.h"
#include "ui/main/BaseSourcePanel.h"
#include "ui/main/CommandsPanel.h"
#include "ui/main/ForecastPanel.h"
#include "ui/main/MainBaseFiles.h"
#include "ui/main/MainCalculation.h"
#include "ui/main/MainOtherWindows.h"
#include "ui/main/ProcessPanel.h"
#include "ui/main/ReductionOptionsPanel.h"
#include "ui/messages/MessageBoxes.h"

namespace galopex {

namespace {

// Asked on close only when the base has not been saved.
const char* const kLeaveUnsaved =
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?";

}  // namespace

// worker_ is declared after boxes_, so the member boxes_ is already bound when the worker is built
// from it.
MainWindow::MainWindow(AppState& state, MessageBoxes& boxes, FileChooser& chooser,
                       DocumentOpener& opener, QWidget* parent)
    : QMainWindow(parent), state_(state), session_(state), boxes_(boxes), worker_(boxes) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(
        QStringLiteral("GALOPEX %1 %2")
            .arg(QString::fromUtf8(kProgramEdition), QString::fromUtf8(kProgramVersion)));
    // Each helper gets the window as its Qt parent and is deleted with it; all share session_,
    // boxes_ and the one worker_.
    calculation_ = new MainCalculation(session_, boxes_, worker_, this);
    files_ = new MainBaseFiles(session_, boxes_, chooser, opener, worker_, this);
    others_ = new MainOtherWindows(session_, boxes_, chooser, opener, this);
    // The session is reset and the printer configuration read before any panel exists, so a
    // configuration warning appears before the window does.
    startUp();
    buildPanels();
    connectForecast();
    connectOptions();
    connectFiles();
    connectCommands();
    connectWorker();
    // The panels start with their own defaults (the options panel shows a default
    // ReductionOptions); this first redraw replaces them with the session's values.
    showSession();
}

MainWindow::~MainWindow() = default;

bool MainWindow::calculating() const {
    return worker_.running();
}

void MainWindow::startUp() {
    session_.startAfresh();
    if (const std::string warning = readPrinterConfiguration(state_); !warning.empty())
        boxes_.warning(warning);
}

void MainWindow::buildPanels() {
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout;
    forecast_ = new ForecastPanel;
    // The grid's cells have fixed sizes: its panel keeps the width they need.
    forecast_->setFixedWidth(forecast_->minimumSizeHint().width());
    // A larger window keeps the two columns together in its middle.
    columns->addStretch();
    columns->addWidget(forecast_);
    columns->addWidget(buildRightColumn());
    columns->addStretch();
    commands_ = new CommandsPanel;
    auto* layout = new QVBoxLayout(central);
    // Narrow margins: the whole window fits a 1024 × 768 screen.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(columns, 1);
    layout->addWidget(commands_);
    setCentralWidget(central);
}

QWidget* MainWindow::buildRightColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    base_ = new BaseSourcePanel;
    options_ = new ReductionOptionsPanel;
    winning_ = new WinningColumnPanel;
    process_ = new ProcessPanel;
    summary_ = new QToolButton;
    summary_->setObjectName(QStringLiteral("cmdVerResumen"));
    summary_->setToolTip(QStringLiteral(
        "Muestra en el Bloc de Notas un mini resumen de la combinación BASE y sus filtros "
        "activos"));
    summary_->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    summary_->setText(QStringLiteral("Resumen"));
    summary_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(base_);
    layout->addWidget(options_);
    layout->addWidget(winning_);
    layout->addWidget(process_);
    process_->placeBesideExports(summary_);
    layout->addStretch();
    return column;
}

void MainWindow::connectForecast() {
    // A grid click only touches the forecast and the counters, so only those two panels are
    // redrawn rather than the whole session.
    connect(forecast_, &ForecastPanel::cellClicked, this, [this](int p, int h) {
        session_.clickCell(p, h);
        showForecastAndCounters();
    });
    connect(forecast_, &ForecastPanel::selectAllClicked, this, [this] {
        session_.selectAll();
        showForecastAndCounters();
    });
    connect(forecast_, &ForecastPanel::clearAllClicked, this, [this] {
        session_.clearAll();
        showForecastAndCounters();
    });
    connect(forecast_, &ForecastPanel::colocadoClicked, this, [this](bool on) {
        session_.setReduceColocadoChecked(on);
        showForecastAndCounters();
    });
    // The twins editor goes through others_, so its sessionChanged redraws every panel once the
    // editor closes.
    connect(forecast_, &ForecastPanel::twinsClicked, others_, &MainOtherWindows::openTwins);
    connect(forecast_, &ForecastPanel::authorRequested, others_, &MainOtherWindows::showAuthor);
}

// Each control of the options and the winning column writes its one field of the session.
void MainWindow::connectOptions() {
    // The lambdas hold a reference to the member session_.options; with this as the context
    // object, each connection ends when the window is destroyed.
    ReductionOptions& o = session_.options;
    // Indices are stored as the combo gives them; nothing is redrawn because the panel already
    // shows the choice.
    connect(options_, &ReductionOptionsPanel::typeChosen, this, [&o](int i) { o.typeIndex = i; });
    connect(options_, &ReductionOptionsPanel::reductorChosen, this,
            [&o](int i) { o.reductorIndex = i; });
    connect(options_, &ReductionOptionsPanel::modeChosen, this, [&o](int i) { o.modeIndex = i; });
    connect(options_, &ReductionOptionsPanel::stopByChosen, this,
            [&o](bool byColumns) { o.byColumns = byColumns; });
    connect(options_, &ReductionOptionsPanel::columnsEdited, this,
            [&o](const QString& text) { o.columnsText = text.toStdString(); });
    connect(options_, &ReductionOptionsPanel::percentageEdited, this,
            [&o](const QString& text) { o.percentageText = text.toStdString(); });
    connect(options_, &ReductionOptionsPanel::sectorsEdited, this,
            [&o](const QString& text) { o.sectorText = text.toStdString(); });
    connect(options_, &ReductionOptionsPanel::cyclesToggled, this,
            [&o](bool on) { o.cyclesOn = on; });
    connect(options_, &ReductionOptionsPanel::optimizeToggled, this,
            [&o](bool on) { o.optimize = on; });
    connect(options_, &ReductionOptionsPanel::optimizeSecondsEdited, this,
            [&o](const QString& text) { o.optimizeSecondsText = text.toStdString(); });
    connect(winning_, &WinningColumnPanel::listChosen, this,
            [this](int p, int index) { session_.chooseWinningList(p, index); });
}

void MainWindow::connectFiles() {
    // The base source goes through the window, not files_, because a refused switch must put the
    // combo back (see chooseBaseSource).
    connect(base_, &BaseSourcePanel::sourceChosen, this, &MainWindow::chooseBaseSource);
    connect(base_, &BaseSourcePanel::saveBaseClicked, files_, &MainBaseFiles::saveBase);
    connect(base_, &BaseSourcePanel::openBaseClicked, files_, &MainBaseFiles::openBase);
    connect(base_, &BaseSourcePanel::importClicked, files_, &MainBaseFiles::importBets);
    connect(process_, &ProcessPanel::saveBetsClicked, files_, &MainBaseFiles::saveBets);
    connect(process_, &ProcessPanel::viewBetsClicked, files_, &MainBaseFiles::viewBets);
    connect(summary_, &QToolButton::clicked, files_, &MainBaseFiles::showSummary);
    connect(files_, &MainBaseFiles::sessionChanged, this, &MainWindow::showSession);
}

void MainWindow::connectCommands() {
    connect(commands_, &CommandsPanel::filtersClicked, others_, &MainOtherWindows::openFilters);
    connect(commands_, &CommandsPanel::analysisClicked, others_, &MainOtherWindows::openAnalysis);
    connect(commands_, &CommandsPanel::ownSystemsClicked, others_,
            &MainOtherWindows::openOwnSystems);
    connect(commands_, &CommandsPanel::printClicked, others_, &MainOtherWindows::openPrint);
    connect(commands_, &CommandsPanel::guaranteesClicked, others_,
            &MainOtherWindows::openGuarantees);
    connect(commands_, &CommandsPanel::scrutinyClicked, others_, &MainOtherWindows::openScrutiny);
    connect(commands_, &CommandsPanel::helpClicked, others_, &MainOtherWindows::openHelp);
    connect(commands_, &CommandsPanel::aboutClicked, others_, &MainOtherWindows::showAbout);
    connect(others_, &MainOtherWindows::sessionChanged, this, &MainWindow::showSession);
}

// A job (a calculation, an import) locks the window while it runs; when it ends its messages
// have been shown and the window shows what it left in the session.
void MainWindow::connectWorker() {
    // calculate returns at once if the worker is already running, so a second click during a run
    // does nothing.
    connect(commands_, &CommandsPanel::calculateClicked, calculation_, &MainCalculation::calculate);
    // Stop only asks the worker to stop; the job ends at its own pace and then emits finished like
    // any other job.
    connect(process_, &ProcessPanel::stopClicked, &worker_, &JobWorker::requestStop);
    connect(&worker_, &JobWorker::started, this, [this] { setRunning(true); });
    connect(&worker_, &JobWorker::progressed, process_, &ProcessPanel::showProgress);
    connect(&worker_, &JobWorker::finished, this, [this] {
        setRunning(false);
        // The job may have changed any part of the session, so everything is redrawn, not just the
        // counters.
        showSession();
    });
}

void MainWindow::showForecastAndCounters() {
    forecast_->showForecast(session_);
    process_->showCounters(session_);
}

// Every panel reads the session afresh; the base source goes to three panels, and each shows or
// hides its own parts for it.
void MainWindow::showSession() {
    showForecastAndCounters();
    options_->showOptions(session_.options);
    winning_->showLists(session_.winningColumnLists);
    base_->showFileNames(QString::fromStdString(session_.baseFileName),
                         QString::fromStdString(session_.asciiFileName));
    base_->showSource(session_.baseSource);
    process_->showSource(session_.baseSource);
    forecast_->showSource(session_.baseSource);
}

// Example: the user picks source 1 and switchBaseSource answers false (the user said No). The flag
// is set and the combo is put back to 0; the call that reselection leads back here is swallowed by
// the flag, which clears itself. The flip between 0 and 1 assumes exactly two sources.
void MainWindow::chooseBaseSource(int index) {
    if (baseSwitchSuspended_) {
        baseSwitchSuspended_ = false;
        return;
    }
    if (!session_.switchBaseSource(index, boxes_)) {
        baseSwitchSuspended_ = true;
        base_->selectSource(index == 0 ? 1 : 0);
        return;
    }
    showSession();
}

// Everything but "Detener" is out of reach while the worker owns the session.
void MainWindow::setRunning(bool running) {
    // The forecast and process panels are not in this list: each gets its own setRunning, which in
    // the process panel keeps the stop button usable.
    for (QWidget* panel : {static_cast<QWidget*>(commands_), static_cast<QWidget*>(base_),
                           static_cast<QWidget*>(winning_), static_cast<QWidget*>(options_),
                           static_cast<QWidget*>(summary_)})
        panel->setEnabled(!running);
    forecast_->setRunning(running, session_.baseSource);
    process_->setRunning(running);
    // The run goes with the options as corrected (a cleared box back at its default): show them.
    if (running) options_->showOptions(session_.options);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The || stops early: while a job runs, the close is ignored with no question; the unsaved
    // question is asked only when no job runs and the base is unsaved.
    if (calculating() || (!state_.baseSaved && !boxes_.ask(kLeaveUnsaved))) {
        event->ignore();
        return;
    }
    // The lists are released and the printer configuration written only once closing is certain,
    // after both checks have passed.
    state_.releaseLists();
    writePrinterConfiguration(state_);
    event->accept();
}

}  // namespace galopex
