/*
 * Builds the "PROCESO" group as a counter grid, a progress bar and a button row, and fills it from
 * two sources: showCounters reads the session after each redraw, and showProgress reads the
 * worker's reports during a run. The initial and imported rows share grid row 1; showSource makes
 * one of the two triples visible. setRunning swaps the stop button for the export buttons and
 * resets the bar. Figures use 64-bit arithmetic for the euro column.
 */
#include "ui/main/ProcessPanel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Progress.h"
#include "core/Session.h"
#include "core/ShortestListText.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/KeepPlaceWhenHidden.h"
#include "ui/widgets/ProgressBar.h"

namespace galopex {

namespace {

// Each figure starts at "0", right-aligned in a sunken frame; its minimum width is nine zeros plus
// 12 pixels for the frame.
QLabel* makeFigure(const char* name) {
    auto* label = new QLabel(QStringLiteral("0"));
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // 64000000, the largest development, with room to spare.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) +
                           12);
    return label;
}

// Takes int64_t so one helper covers the counts and the euro products.
QString number(int64_t value) {
    return QString::number(value);
}

}  // namespace

ProcessPanel::ProcessPanel(QWidget* parent) : QGroupBox(QStringLiteral("PROCESO"), parent) {
    setObjectName(QStringLiteral("picProceso"));
    auto* layout = new QVBoxLayout(this);
    // The build order is the vertical order: counters, bar, buttons; the stretch after them keeps
    // all three at the top of the group.
    buildCounters();
    buildProgress();
    buildButtons();
    layout->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(initialCaption_), static_cast<QWidget*>(initial_),
                       static_cast<QWidget*>(initialEuro_), static_cast<QWidget*>(importedCaption_),
                       static_cast<QWidget*>(imported_), static_cast<QWidget*>(importedEuro_),
                       static_cast<QWidget*>(stop_), static_cast<QWidget*>(saveBets_),
                       static_cast<QWidget*>(viewBets_)})
        keepPlaceWhenHidden(w);
    // Starts idle: bar at zero, stop hidden, export buttons shown.
    setRunning(false);
}

// euro stays null when euroName is null; the reduction and cycles rows are built that way, and
// their euro member is never used.
ProcessPanel::CounterRow ProcessPanel::addCounterRow(int row, const QString& caption,
                                                     const char* countName, const char* euroName) {
    CounterRow added{new QLabel(caption), makeFigure(countName), nullptr};
    counters_->addWidget(added.caption, row, 0);
    counters_->addWidget(added.count, row, 1);
    if (euroName != nullptr) {
        added.euro = makeFigure(euroName);
        counters_->addWidget(added.euro, row, 2);
    }
    return added;
}

void ProcessPanel::buildCounters() {
    counters_ = new QGridLayout;
    // The cast relies on the constructor having made a QVBoxLayout on this group before any build
    // step runs.
    static_cast<QVBoxLayout*>(layout())->addLayout(counters_);
    counters_->addWidget(
        named(makeHeading(QStringLiteral("SISTEMA")), QStringLiteral("lblTituloSISTEMA")), 0, 0);
    counters_->addWidget(new QLabel(QStringLiteral("Nº")), 0, 1, Qt::AlignCenter);
    counters_->addWidget(new QLabel(QStringLiteral("EUROS")), 0, 2, Qt::AlignCenter);
    // Initial and imported bets share one row: the base source shows one of them.
    CounterRow initial = addCounterRow(1, QStringLiteral("Ap. Iniciales :"), "lblApuIniciales",
                                       "lblApuInicialesEURO");
    // Same row 1 as the initial bets: the two triples overlap in the same cells and showSource
    // hides one of them.
    CounterRow imported = addCounterRow(1, QStringLiteral("Ap. Importadas :"), "lblApuImportadas",
                                        "lblApuImportadasEURO");
    CounterRow conditioned = addCounterRow(2, QStringLiteral("Ap. Condiciona. :"),
                                           "lblApuCondicionadas", "lblApuCondicionadasEURO");
    initialCaption_ = initial.caption;
    initialCaption_->setObjectName(QStringLiteral("lblApuestas_0"));
    initial_ = initial.count;
    initialEuro_ = initial.euro;
    importedCaption_ = imported.caption;
    importedCaption_->setObjectName(QStringLiteral("lblApuestas_1"));
    imported_ = imported.count;
    importedEuro_ = imported.euro;
    conditioned_ = conditioned.count;
    conditionedEuro_ = conditioned.euro;
    // Only .count of these rows is kept; their caption stays in the grid and their euro is null.
    reduction_ =
        addCounterRow(3, QStringLiteral("Apu. reducción :"), "lblApuestasReduccion", nullptr).count;
    cycles_ = addCounterRow(4, QStringLiteral("NºCiclos :"), "lblCiclos", nullptr).count;
    // The reduction has no price column: its lower bound sits there once a shortening found it.
    lowerBound_ = new QLabel;
    lowerBound_->setObjectName(QStringLiteral("lblMinimoPosible"));
    counters_->addWidget(lowerBound_, 3, 2);
}

// Example: bound 12 with 12 listed shows the caption and 12, in bold, with the shortest-possible
// tip; bound 12 with 15 listed shows the same text, not bold and with no tip; bound 0 clears the
// text and the tip.
void ProcessPanel::showLowerBound(int32_t bound, int32_t listed) {
    lowerBound_->setText(bound > 0 ? QString::fromUtf8(kLowerBoundCaption) + ' ' + number(bound)
                                   : QString());
    // A list as short as the bound is the shortest possible: said in bold and in the tip.
    const bool shortest = bound > 0 && bound == listed;
    lowerBound_->setToolTip(shortest ? QString::fromUtf8(kShortestPossible) : QString());
    QFont font = lowerBound_->font();
    font.setBold(shortest);
    lowerBound_->setFont(font);
}

void ProcessPanel::buildProgress() {
    bar_ = new ProgressBar(kProgressWidth);
    static_cast<QVBoxLayout*>(layout())->addWidget(bar_);
}

void ProcessPanel::buildButtons() {
    auto* row = new QHBoxLayout;
    stop_ = new QPushButton(QStringLiteral("Detener"));
    stop_->setObjectName(QStringLiteral("cmdDetener"));
    stop_->setToolTip(QStringLiteral("Detener el proceso"));
    stop_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    saveBets_ = new QToolButton;
    saveBets_->setObjectName(QStringLiteral("cmdGuardarReduccion"));
    saveBets_->setToolTip(QStringLiteral("Guardar las apuestas en Modo ASCII"));
    saveBets_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    viewBets_ = new QToolButton;
    viewBets_->setObjectName(QStringLiteral("cmdVerenBlocdeNotas"));
    viewBets_->setToolTip(QStringLiteral("Ver las apuestas en el Bloc de Notas"));
    viewBets_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    row->addWidget(stop_);
    row->addStretch();
    // The row so far holds stop and the stretch; placeBesideExports inserts relative to the two
    // export buttons added next.
    besideExports_ = row;
    row->addWidget(saveBets_);
    row->addWidget(viewBets_);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(stop_, &QPushButton::clicked, this, &ProcessPanel::stopClicked);
    connect(saveBets_, &QToolButton::clicked, this, &ProcessPanel::saveBetsClicked);
    connect(viewBets_, &QToolButton::clicked, this, &ProcessPanel::viewBetsClicked);
}

void ProcessPanel::placeBesideExports(QWidget* widget) {
    // With stop, stretch, saveBets and viewBets the count is 4, so the widget goes at index 2:
    // after the stretch, before saveBets. A second call would land between the first widget and
    // saveBets.
    besideExports_->insertWidget(besideExports_->count() - 2, widget);
}

// Each euro figure is the count times kEurosPerBet, widened to int64_t before the product so a
// large 32-bit count cannot overflow.
void ProcessPanel::showCounters(const Session& session) {
    const AppState& state = session.state();
    initial_->setText(number(state.totalDev));
    initialEuro_->setText(number(int64_t{state.totalDev} * kEurosPerBet));
    imported_->setText(number(state.importedCount));
    importedEuro_->setText(number(int64_t{state.importedCount} * kEurosPerBet));
    conditioned_->setText(number(session.state().conditionedCount));
    conditionedEuro_->setText(number(int64_t{session.state().conditionedCount} * kEurosPerBet));
    // The reduction and its lower bound come from the session's shown values, not from AppState;
    // showLowerBound compares the two.
    reduction_->setText(number(session.reductionShown));
    cycles_->setText(QString::fromStdString(session.cyclesText));
    showLowerBound(session.lowerBoundShown, session.reductionShown);
}

// Each figure is updated only when the report gives a positive value, so a zero keeps the last one
// shown: a calculation reporting imported() 0 leaves the import count alone.
void ProcessPanel::showProgress(const Progress& progress) {
    showProgressPercent(progress.percent());
    // Which part of the run the bar measures ("Desarrollando", "Condicionando" ...).
    bar_->setToolTip(QString::fromUtf8(progress.phase()));
    cycles_->setText(progress.analysing() ? QStringLiteral("Analizando ...")
                                          : number(progress.cycles()));
    if (progress.bestCount() > 0) reduction_->setText(number(progress.bestCount()));
    // The bound is compared with the best count of this same report to decide the bold.
    if (progress.lowerBound() > 0) showLowerBound(progress.lowerBound(), progress.bestCount());
    if (progress.imported() > 0) imported_->setText(number(progress.imported()));
    if (progress.conditioned() > 0) {
        conditioned_->setText(number(progress.conditioned()));
        conditionedEuro_->setText(number(int64_t{progress.conditioned()} * kEurosPerBet));
    }
}

void ProcessPanel::showProgressPercent(int percent) {
    bar_->showPercent(percent);
}

// Index 1 (bets from a file) shows the imported triple; any other index shows the initial one.
void ProcessPanel::showSource(int index) {
    const bool fromFile = index == 1;
    for (QLabel* label : {initialCaption_, initial_, initialEuro_}) label->setVisible(!fromFile);
    for (QLabel* label : {importedCaption_, imported_, importedEuro_}) label->setVisible(fromFile);
}

// At the start of a run the cycles and the lower bound are cleared; at the end they keep the run's
// last figures. In both cases the bar goes back to zero and loses its tip.
void ProcessPanel::setRunning(bool running) {
    if (running) {
        cycles_->setText(QStringLiteral("0"));
        showLowerBound(0, 0);
    }
    showProgressPercent(0);
    bar_->setToolTip(QString());
    stop_->setVisible(running);
    saveBets_->setVisible(!running);
    viewBets_->setVisible(!running);
}

}  // namespace galopex
