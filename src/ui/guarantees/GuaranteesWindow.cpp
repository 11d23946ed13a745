/*
 * Builds the guarantees dialog from top to bottom: the universe options, the results panel with
 * the progress panel laid over it, the prize chances panel and the command row. Calculate clears
 * the display, disables everything but the stop button and runs a GuaranteeCalculation on the
 * worker. Progress drives the bar. The result handler stores the statistics and fills the display
 * only for a completed run, and finishCalculation re-enables the controls and shows the display.
 * Choosing another universe drops the statistics and the shown results. The report joins the
 * display, the statistics and the chances panel's lines.
 */
#include "ui/guarantees/GuaranteesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Session.h"
#include "files/reports/ReportFile.h"
#include "guarantees/GuaranteeCalculation.h"
#include "guarantees/GuaranteeReport.h"
#include "ui/guarantees/GuaranteeResultsPanel.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/ReportViewer.h"
#include "ui/odds/PrizeChancesPanel.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ProgressBar.h"

namespace galopex {

const QColor GuaranteesWindow::kChosenTitle{0, 0, 0};
const QColor GuaranteesWindow::kOtherTitle{192, 192, 192};

namespace {

constexpr int kProgressWidth = 300;

// For example, ("Garantías", 1200) gives "Garantías (1200 Apu.)".
QString universeTitle(const char* title, int32_t bets) {
    return QString::fromUtf8(title) + QStringLiteral(" (%1 Apu.)").arg(bets);
}

}  // namespace

GuaranteesWindow::GuaranteesWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                                   char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      opener_(opener),
      positions_(comparedPositions(session)),
      display_(decimalSeparator),
      worker_(boxes) {
    setObjectName(QStringLiteral("frmGarantiasTOTAL"));
    setWindowTitle(QStringLiteral("Cálculo de Garantías y de Porcentajes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildOptions());
    // The progress panel lies over the results, which are empty while it shows: the window
    // keeps its size and its buttons stay where they are.
    auto* middle = new QGridLayout;
    results_ = new GuaranteeResultsPanel;
    middle->addWidget(results_, 0, 0);
    // Both widgets share cell (0, 0). The progress panel is centred over the results and is
    // visible only while a run is active.
    middle->addWidget(buildProgress(), 0, 0, Qt::AlignCenter);
    layout->addLayout(middle, 1);
    chances_ = new PrizeChancesPanel(session_, boxes_, decimalSeparator);
    layout->addWidget(chances_);
    // The chances are computed once here for finalCount, apart from any guarantees run.
    chances_->calculate(session_.state().finalCount);
    layout->addWidget(buildCommands());
    // Progress reports go straight to the bar; the percentage comes from the Progress the job
    // updates.
    connect(&worker_, &JobWorker::progressed, this,
            [this](const Progress& progress) { progressBar_->showPercent(progress.percent()); });
    connect(&worker_, &JobWorker::finished, this, &GuaranteesWindow::finishCalculation);
    // Starts idle: the progress panel is hidden and the controls are enabled. Nothing is cleared,
    // because clearResults runs only when starting.
    setRunning(false);
}

QWidget* GuaranteesWindow::buildOptions() {
    options_ = new QFrame;
    options_->setObjectName(QStringLiteral("picOpciones"));
    auto* grid = new QGridLayout(options_);
    const AppState& state = session_.state();
    titles_[0] = new QLabel(universeTitle("Garantías sobre el SISTEMA TOTAL", state.totalDev));
    titles_[1] = new QLabel(universeTitle("Garantías sobre el SISTEMA CONDICIONADO",
                                          session_.state().conditionedCount));
    for (int i = 0; i < 2; ++i) {
        universeOptions_[i] = new QRadioButton;
        universeOptions_[i]->setObjectName(QStringLiteral("optTipoGarantias_%1").arg(i));
        titles_[i]->setObjectName(QStringLiteral("lblTitulo_%1").arg(i));
        setBold(titles_[i]);
        grid->addWidget(universeOptions_[i], i, 0);
        grid->addWidget(titles_[i], i, 1);
        // Total starts checked, matching universe_'s initial value. This happens before the
        // connect below, so no chooseUniverse runs during construction.
        universeOptions_[i]->setChecked(i == 0);
        const UniverseKind kind = i == 0 ? UniverseKind::Total : UniverseKind::Conditioned;
        connect(universeOptions_[i], &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on) chooseUniverse(kind);
        });
    }
    grid->setColumnStretch(1, 1);
    paintText(titles_[0], kChosenTitle);
    paintText(titles_[1], kOtherTitle);
    return options_;
}

QWidget* GuaranteesWindow::buildProgress() {
    running_ = new QFrame;
    running_->setObjectName(QStringLiteral("picVentanaGarantias"));
    // running_ is declared as a QWidget, so the cast reaches QFrame's setFrameShape; the object
    // was created as a QFrame.
    static_cast<QFrame*>(running_)->setFrameShape(QFrame::StyledPanel);
    // The background is filled so the results panel beneath does not show through the overlay.
    running_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(running_);
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Calculando garantías y porcentajes ..."));
    title->setObjectName(QStringLiteral("lbltituloProgress"));
    progressBar_ = new ProgressBar(kProgressWidth);
    column->addWidget(title);
    column->addWidget(progressBar_);
    auto* stopButton = new QPushButton(QStringLiteral("Detener"));
    stopButton->setObjectName(QStringLiteral("cmdStop"));
    stopButton->setToolTip(QStringLiteral("Detener el proceso"));
    stopButton->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    row->addLayout(column);
    row->addStretch();
    row->addWidget(stopButton);
    connect(stopButton, &QPushButton::clicked, this, &GuaranteesWindow::stop);
    return running_;
}

QWidget* GuaranteesWindow::buildCommands() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* current =
        new QLabel(QStringLiteral("Apuestas actuales : %1").arg(session_.state().finalCount));
    current->setObjectName(QStringLiteral("lblTituloApuestas"));
    setBold(current);
    calculate_ = new QPushButton(QStringLiteral("&Calcular"));
    calculate_->setObjectName(QStringLiteral("cmdCalcularGarantias"));
    report_ =
        makeReportButton(QStringLiteral("cmdVerInformeTabulado"),
                         QStringLiteral("Ver informe de garantías en el Bloc de Notas"), this);
    back_ = new QPushButton(QStringLiteral("&Volver"));
    back_->setObjectName(QStringLiteral("cmdVolver"));
    row->addWidget(current, 1);
    row->addWidget(calculate_);
    row->addWidget(report_);
    row->addWidget(back_);
    connect(calculate_, &QPushButton::clicked, this, &GuaranteesWindow::calculate);
    connect(report_, &QToolButton::clicked, this, &GuaranteesWindow::showTabulatedReport);
    connect(back_, &QPushButton::clicked, this, &GuaranteesWindow::accept);
    return bar;
}

void GuaranteesWindow::chooseUniverse(UniverseKind kind) {
    universe_ = kind;
    const bool total = kind == UniverseKind::Total;
    paintText(titles_[0], total ? kChosenTitle : kOtherTitle);
    paintText(titles_[1], total ? kOtherTitle : kChosenTitle);
    // The statistics and what is shown belong to the other universe.
    stats_.reset();
    clearResults();
}

void GuaranteesWindow::clearResults() {
    display_.clear();
    results_->showDisplay(display_);
    // The bar goes back to 0 as well, so a new run starts from an empty bar.
    progressBar_->showPercent(0);
}

// Running: the display is cleared and only the stop button acts.
void GuaranteesWindow::setRunning(bool running) {
    // The display is cleared only on starting. On finishing, display_ holds the new results or the
    // stop message, which must stay.
    if (running) clearResults();
    running_->setVisible(running);
    // The stop button lives inside running_, outside this list, so it stays enabled while
    // everything else is disabled.
    for (QWidget* control :
         {static_cast<QWidget*>(results_), options_, static_cast<QWidget*>(back_),
          static_cast<QWidget*>(calculate_), static_cast<QWidget*>(report_)})
        control->setEnabled(!running);
}

void GuaranteesWindow::calculate() {
    // A click during an active run is ignored.
    if (worker_.running()) return;
    setRunning(true);
    // The job captures the session by reference and copies of the kind and positions, never this.
    // Only the result handler touches the window's members.
    const UniverseKind kind = universe_;
    worker_.start(
        [&session = session_, kind, positions = positions_](Progress& progress, Notifier&) {
            const AppState& state = session.state();
            GuaranteeUniverse universe(session, kind, state.appliedConditions);
            GuaranteeCalculation calculation(universe, state.finalBets, state.finalCount, positions,
                                             progress);
            GuaranteeRun run;
            run.completed = calculation.run(run.stats);
            return run;
        },
        [this](GuaranteeRun run) {
            // stats_ takes the figures of every run, stopped or not. The report reads them later.
            stats_ = run.stats;
            // A stopped run covered only part of the universe: its figures would read as
            // guarantees of the whole, so only the stop message stays.
            if (run.completed) display_.showResults(stats_);
        });
}

void GuaranteesWindow::stop() {
    worker_.requestStop();
    // The stop message shows at once, before the worker has actually ended. finishCalculation
    // shows the display again once it has.
    display_.showStopped();
    results_->showDisplay(display_);
}

void GuaranteesWindow::finishCalculation() {
    setRunning(false);
    // setRunning(false) does not clear, so whatever display_ holds now is shown.
    results_->showDisplay(display_);
}

void GuaranteesWindow::showTabulatedReport() {
    // The chances of each prize follow the guarantees, when the base has probabilities.
    showReport(reportPath(kGuaranteesReportName),
               guaranteeReportFileText(display_, stats_) + chances_->reportLines(), boxes_,
               opener_);
}

}  // namespace galopex
