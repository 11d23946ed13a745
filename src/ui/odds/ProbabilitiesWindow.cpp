/*
 * Edits the player's win estimate for each horse in each estimated race and counts, on a
 * JobWorker, the chance of each prize of the final list with them. The boxes sit in values_,
 * indexed by race and horse from 1. readValues turns them into WinEstimates or refuses with a
 * message; calculate hands its result to the worker and done stores it in the session. setRunning
 * switches the buttons and progress bar, and the worker's finished signal switches them back.
 */
#include "ui/odds/ProbabilitiesWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FinalListCheck.h"
#include "core/Session.h"
#include "core/TwoDigits.h"
#include "odds/EstimateText.h"
#include "odds/PrizeChanceText.h"
#include "odds/RaceChances.h"
#include "ui/conditions/RatingsDialog.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/ProgressBar.h"

namespace galopex {

namespace {

constexpr int kProgressWidth = 240;

}  // namespace

ProbabilitiesWindow::ProbabilitiesWindow(Session& session, MessageBoxes& boxes,
                                         char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      session_(session),
      boxes_(boxes),
      separator_(decimalSeparator),
      worker_(boxes) {
    setObjectName(QStringLiteral("frmProbabilidades"));
    setWindowTitle(QStringLiteral("PROBABILIDADES"));
    auto* layout = new QVBoxLayout(this);
    auto* title = makeHeading(QStringLiteral("Probabilidad de ganar de cada caballo (%)"));
    title->setObjectName(QStringLiteral("lblTitulo"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    // buildGrid fills values_, so it must run before showValues below.
    layout->addWidget(buildGrid());
    state_ = new QLabel;
    state_->setObjectName(QStringLiteral("lblEstado"));
    layout->addWidget(state_);
    figures_ = new QLabel;
    figures_->setObjectName(QStringLiteral("lblProbabilidadesPremios"));
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(figures_);
    progressBar_ = new ProgressBar(kProgressWidth);
    layout->addWidget(progressBar_);
    layout->addWidget(buildCommands());
    connect(&worker_, &JobWorker::progressed, this,
            [this](const Progress& progress) { progressBar_->showPercent(progress.percent()); });
    // Back to idle on the worker's finished signal, not in showFigures, which only writes the
    // label.
    connect(&worker_, &JobWorker::finished, this, [this] { setRunning(false); });
    showValues(session_.state().winEstimates);
    setRunning(false);
}

QWidget* ProbabilitiesWindow::buildGrid() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("picProbabilidades"));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    // Column 0 holds the horse numbers and row 0 the race headings, so race r and horse h sit at
    // row h, column r.
    for (int race = 1; race <= kEstimatedRaces; ++race) {
        auto* head = makeHeading(QStringLiteral("Carrera %1").arg(race));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, race);
    }
    for (int h = 1; h <= kHorses; ++h) {
        auto* horse = makeHeading(QString::fromStdString(twoDigits(h)));
        grid->addWidget(horse, h, 0);
        for (int race = 1; race <= kEstimatedRaces; ++race) {
            auto* box = new QLineEdit;
            // Names count horses from 0: horse 1 of race 3 is txtProbabilidad3_0.
            box->setObjectName(QStringLiteral("txtProbabilidad%1_%2").arg(race).arg(h - 1));
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(64);
            box->setMaxLength(10);
            // The forecast's horses stand out, as in the other editors; race 5 by its winners.
            if (session_.grid.isMarked(race, h)) {
                QPalette palette = box->palette();
                palette.setColor(QPalette::Base, RatingsDialog::kForecastHorse);
                box->setPalette(palette);
            }
            // textEdited fires only for the user's typing; showValues calls showState itself after
            // its setText calls.
            connect(box, &QLineEdit::textEdited, this, [this] { showState(); });
            values_[race][h] = box;
            grid->addWidget(box, h, race);
        }
    }
    return panel;
}

QWidget* ProbabilitiesWindow::buildCommands() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    calculate_ =
        makeCommand(QStringLiteral("cmdCalcular"), QStringLiteral("&Calcular"),
                    QStringLiteral("Probabilidad de cada premio de las apuestas actuales"));
    stop_ = makeCommand(QStringLiteral("cmdStop"), QStringLiteral("Detener"),
                        QStringLiteral("Detener el proceso"));
    clear_ = makeCommand(QStringLiteral("cmdBorrar"), QStringLiteral("&Borrar"),
                         QStringLiteral("Quitar todos los valores"));
    back_ = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"));
    row->addWidget(calculate_);
    row->addWidget(stop_);
    row->addWidget(clear_);
    row->addStretch(1);
    row->addWidget(back_);
    connect(calculate_, &QPushButton::clicked, this, &ProbabilitiesWindow::calculate);
    connect(stop_, &QPushButton::clicked, this, &ProbabilitiesWindow::stop);
    connect(clear_, &QPushButton::clicked, this, &ProbabilitiesWindow::clearValues);
    // Volver goes through accept and so through done, which stores the values or keeps the window
    // open.
    connect(back_, &QPushButton::clicked, this, &QDialog::accept);
    return panel;
}

void ProbabilitiesWindow::showValues(const WinEstimates& estimates) {
    for (int race = 1; race <= kEstimatedRaces; ++race)
        for (int h = 1; h <= kHorses; ++h)
            values_[race][h]->setText(
                QString::fromStdString(estimateText(estimates.percent[race][h], separator_)));
    showState();
}

void ProbabilitiesWindow::showState() {
    // Any box holding more than spaces counts; an all-blank window reads as having no estimates.
    bool any = false;
    for (int race = 1; race <= kEstimatedRaces; ++race)
        for (int h = 1; h <= kHorses; ++h)
            any = any || !values_[race][h]->text().trimmed().isEmpty();
    state_->setText(any ? QStringLiteral("Los caballos sin valor se reparten lo que falta "
                                         "hasta el 100 % de su carrera.")
                        : QStringLiteral("sin probabilidades"));
}

std::optional<WinEstimates> ProbabilitiesWindow::readValues() {
    WinEstimates estimates;
    std::string problem;
    // Races are read in order and the first refusal ends the reading; a bad box is reported before
    // its race is checked as a whole.
    for (int race = 1; race <= kEstimatedRaces; ++race) {
        for (int h = 1; h <= kHorses; ++h) {
            estimates.percent[race][h] =
                readEstimateText(values_[race][h]->text().toStdString(), race, h, problem);
            // The box that produced the message takes the focus, so the user lands on the value to
            // correct.
            if (!problem.empty()) {
                boxes_.error(problem);
                values_[race][h]->setFocus();
                return std::nullopt;
            }
        }
        // Once all horses of a race are read, the race is checked as a whole; a refusal puts the
        // focus on its first horse.
        problem = RaceChances::raceError(estimates, race);
        if (!problem.empty()) {
            boxes_.error(problem);
            values_[race][1]->setFocus();
            return std::nullopt;
        }
    }
    return estimates;
}

// Only the window changes: the session keeps its estimates until done stores the boxes.
void ProbabilitiesWindow::clearValues() {
    showValues(WinEstimates{});
    figures_->clear();
}

void ProbabilitiesWindow::calculate() {
    if (worker_.running()) return;
    const std::optional<WinEstimates> estimates = readValues();
    if (!estimates) return;
    // Valid but empty estimates give the plain label, with no job and no demand for bets.
    if (!estimates->any()) {
        figures_->setText(QStringLiteral("sin probabilidades"));
        return;
    }
    // Counts over the bets the session shows now; no count or an empty final list is refused
    // before anything starts.
    const int32_t count = session_.reductionShown;
    if (count < 1 || session_.state().finalBets.empty()) {
        boxes_.error(kNoBetsGeneratedMessage);
        return;
    }
    std::string refused;
    // Each race has already passed raceError in readValues when the estimates reach from.
    auto chances = std::make_shared<RaceChances>(*RaceChances::from(*estimates, refused));
    figures_->setText(QStringLiteral("Calculando probabilidades ..."));
    // Set before start, so Calcular, Borrar and Volver are disabled while the job exists.
    setRunning(true);
    // Captured by reference: the session's final list must stay unchanged while the job runs.
    const BetList& list = session_.state().finalBets;
    worker_.start(
        [chances, &list, count](Progress& progress, Notifier&) {
            return PrizeChanceCalculation(*chances).run(list, count, progress);
        },
        [this](std::optional<PrizeChances> figures) { showFigures(figures); });
}

void ProbabilitiesWindow::showFigures(const std::optional<PrizeChances>& figures) {
    if (!figures) {
        figures_->setText(QStringLiteral("Proceso de cálculo de probabilidades detenido"));
        return;
    }
    std::string lines = prizeChanceLines(*figures, separator_);
    lines.pop_back();
    figures_->setText(QString::fromStdString(lines));
}

void ProbabilitiesWindow::stop() {
    // Only a request: the window stays running until the worker's finished signal calls
    // setRunning(false).
    worker_.requestStop();
}

void ProbabilitiesWindow::setRunning(bool running) {
    progressBar_->setVisible(running);
    // The bar restarts at 0 % on every switch, so a new count never shows the last one's
    // percentage.
    progressBar_->showPercent(0);
    stop_->setEnabled(running);
    for (QPushButton* button : {calculate_, clear_, back_}) button->setEnabled(!running);
}

void ProbabilitiesWindow::done(int result) {
    // Escape and the close box also reach done through reject; while a count runs, every close is
    // ignored.
    if (worker_.running()) return;
    const std::optional<WinEstimates> estimates = readValues();
    if (!estimates) return;
    // Stored whatever the result, accepted or rejected, once readValues accepts them.
    session_.setWinEstimates(*estimates);
    QDialog::done(result);
}

}  // namespace galopex
