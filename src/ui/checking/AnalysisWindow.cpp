/*
 * Shows, for the final list of bets, a grid of how many bets hold each horse at each position. The
 * grid is built from PositionCounts, next to the pairs text from PairCounts, with a button that
 * switches the grid between its two displays. The AnalysisTable is built once in the constructor
 * from the session's final bets. Both the switch and the report read that same table, so the
 * report matches what is on screen. Horses are laid out in blocks of kHorsesPerBlock, each block a
 * grid with horse heads across and races down.
 */
#include "ui/checking/AnalysisWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "checking/AnalysisReport.h"
#include "checking/PairCounts.h"
#include "core/RaceLabels.h"
#include "core/Session.h"
#include "core/TwoDigits.h"
#include "files/reports/ReportFile.h"
#include "ui/messages/ReportViewer.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ShownText.h"

namespace galopex {

// Cell backgrounds: kUsed where the table's isUsed holds for that horse and position, kUnused
// otherwise.
const QColor AnalysisWindow::kUsed{255, 255, 192};
const QColor AnalysisWindow::kUnused{255, 255, 255};

namespace {

// A fixed cell size keeps every column of a block the same width, whatever caption it shows.
constexpr int kCellWidth = 58;

QLabel* makeCell(const QString& name) {
    auto* cell = new QLabel;
    cell->setObjectName(name);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameShape(QFrame::Box);
    cell->setFixedSize(kCellWidth, 22);
    return cell;
}

}  // namespace

AnalysisWindow::AnalysisWindow(Session& session, MessageBoxes& boxes, DocumentOpener& opener,
                               char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      boxes_(boxes),
      opener_(opener),
      table_(PositionCounts(session.state().finalBets, session.state().finalCount),
             std::string(1, decimalSeparator)) {
    setObjectName(QStringLiteral("frmAnalisis"));
    setWindowTitle(QStringLiteral("ANALISIS"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        named(makeHeading(QStringLiteral("Análisis de apuestas por número de caballo")),
              QStringLiteral("lblTitulo")));
    auto* body = new QHBoxLayout;
    auto* blocks = new QVBoxLayout;
    // first takes 1, 11, 21 and so on while it stays within kHorses, one block per ten horses.
    // With 20 horses, for example, the blocks hold horses 1–10 and 11–20.
    for (int first = 1; first <= kHorses; first += kHorsesPerBlock)
        blocks->addWidget(buildBlock(first));
    body->addLayout(blocks);
    body->addWidget(buildPairs(), 1);
    layout->addLayout(body, 1);
    layout->addWidget(buildCommands());
    // The pairs text is computed once here and does not change when the display is switched.
    pairs_->setPlainText(
        shownLines(PairCounts(session.state().finalBets, session.state().finalCount).text()));
    showTable();
}

QWidget* AnalysisWindow::buildBlock(int firstHorse) {
    auto* block = new QFrame;
    block->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(block);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // The race labels in the first block are named from 0 to kPositions−1. Any later block starts
    // at kPositions, so its names run from kPositions to 2·kPositions−1.
    const int firstLabel = firstHorse == 1 ? 0 : kPositions;
    for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h) {
        auto* head = new QLabel(QString::fromStdString(twoDigits(h)));
        // Head names use the horse number minus one; horse 11, for example, is lblPartido1_10.
        head->setObjectName(QStringLiteral("lblPartido1_%1").arg(h - 1));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, h - firstHorse + 1);
    }
    for (int p = 1; p <= kPositions; ++p) {
        auto* race = new QLabel(shownText(kRaceLabels[p - 1]));
        race->setObjectName(QStringLiteral("lblCarrera_%1").arg(firstLabel + p - 1));
        race->setMinimumWidth(race->sizeHint().width() + 8);
        grid->addWidget(race, p, 0);
        for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h) {
            // Cells are stored by [position][horse] using real horse numbers and are named
            // lbl<position>_<horse−1>. Position 2, horse 5 is therefore lbl2_4.
            cells_[p][h] = makeCell(QStringLiteral("lbl%1_%2").arg(p).arg(h - 1));
            grid->addWidget(cells_[p][h], p, h - firstHorse + 1);
        }
    }
    return block;
}

QWidget* AnalysisWindow::buildPairs() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(makeHeading(QStringLiteral("Análisis de Gemelas")));
    auto* heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("Gemela")));
    heads->addWidget(new QLabel(QStringLiteral("Apariciones")));
    column->addLayout(heads);
    pairs_ = new QPlainTextEdit;
    pairs_->setObjectName(QStringLiteral("txtGemelas"));
    pairs_->setReadOnly(true);
    pairs_->setMinimumWidth(150);
    column->addWidget(pairs_, 1);
    return panel;
}

QWidget* AnalysisWindow::buildCommands() {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    switch_ = new QPushButton;
    switch_->setObjectName(QStringLiteral("cmdSwitch"));
    switch_->setMinimumWidth(60);
    auto* report =
        makeReportButton(QStringLiteral("cmdVerAnalisis"),
                         QStringLiteral("Muestra en el Bloc de Notas el análisis"), this);
    auto* back = new QPushButton(QStringLiteral("&Volver"));
    back->setObjectName(QStringLiteral("cmdVolver"));
    row->addWidget(switch_);
    row->addStretch();
    row->addWidget(report);
    row->addWidget(back);
    connect(switch_, &QPushButton::clicked, this, &AnalysisWindow::switchDisplay);
    connect(report, &QToolButton::clicked, this, &AnalysisWindow::showAnalysisReport);
    connect(back, &QPushButton::clicked, this, &AnalysisWindow::accept);
    return bar;
}

void AnalysisWindow::showTable() {
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= kHorses; ++h) {
            // Each caption and the used colour come from table_ in its current display mode. The
            // switch button's caption is also read from the table, so it follows each toggle.
            cells_[p][h]->setText(QString::fromStdString(table_.caption(h, p)));
            paintBackground(cells_[p][h], table_.isUsed(h, p) ? kUsed : kUnused);
        }
    switch_->setText(QString::fromStdString(table_.switchCaption()));
}

// toggleDisplay changes only how table_ writes its captions; showTable then redraws every cell and
// the switch.
void AnalysisWindow::switchDisplay() {
    table_.toggleDisplay();
    showTable();
}

void AnalysisWindow::showAnalysisReport() {
    // The report is built from table_, so it carries whichever display is chosen at the moment.
    showReport(reportPath(kAnalysisReportName), analysisReportText(table_), boxes_, opener_);
}

}  // namespace galopex
