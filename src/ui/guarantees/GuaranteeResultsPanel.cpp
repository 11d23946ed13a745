/*
 * Lays out a grid with one row per level, from kTopLevel down to kLowestLevel, then a residue row,
 * with a read-only summary box below. Each level row holds a count figure, a percentage figure and
 * one cell per matrix column j. showDisplay copies the captions of a GuaranteeDisplay into these
 * labels and keeps no figures of its own, so clearing the display and showing it again empties the
 * panel.
 */
#include "ui/guarantees/GuaranteeResultsPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "guarantees/GuaranteeDisplay.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ShownText.h"

namespace galopex {

namespace {

constexpr int kCountColumn = 0;
constexpr int kPercentColumn = 1;
constexpr int kFirstCellColumn = 2;  // "de 5", the cells of column j = 6
// With levels 2 to 6 this gives five cell columns, one per j.
constexpr int kMatrixColumns = kTopLevel - kLowestLevel + 1;

// The widest captions that can occur: every count is at most 20^6, the size of the development.
const QString kWidestCount = QStringLiteral("64000000");
// The widest cell caption is two widest counts joined by a dash, such as "64000000-64000000".
const QString kWidestCell = kWidestCount + '-' + kWidestCount;
const QString kWidestPercent = QStringLiteral("100.000% al 5");

// A sunken figure wide enough for `widest` in its own font, so no caption is ever clipped.
QLabel* makeFigure(const QString& name, const QString& widest) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // The minimum width is the advance of the widest text, plus both frame edges, plus 8 pixels of
    // margin.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) +
                           2 * label->frameWidth() + 8);
    // Empty while a calculation runs: the rows keep their height.
    label->setFixedHeight(24);
    return label;
}

QLabel* makeHead(const char* name, const QString& text) {
    auto* head = named(makeHeading(text), QString::fromLatin1(name));
    head->setAlignment(Qt::AlignCenter);
    return head;
}

// One label over the five matrix columns, each head centred over its column.
QLabel* makeColumnHeads() {
    QString cells;
    for (int j = kTopLevel; j >= kLowestLevel; --j)
        cells += QStringLiteral("<td align=\"center\" width=\"20%\">de %1</td>").arg(j - 1);
    QLabel* heads =
        makeHead("Label13", QStringLiteral("<table width=\"100%\"><tr>%1</tr></table>").arg(cells));
    heads->setTextFormat(Qt::RichText);
    return heads;
}

void setCaption(QLabel* label, const std::string& caption) {
    label->setText(shownText(caption));
}

}  // namespace

GuaranteeResultsPanel::GuaranteeResultsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picGarantias"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    buildHeader(grid);
    int row = 1;
    // Rows are filled from the top level down: level 6 is row 1 and level 2 is row 5. row ends at
    // 6, where the residue goes.
    for (int level = kTopLevel; level >= kLowestLevel; --level) buildLevel(grid, row++, level);
    buildResidue(grid, row);
    layout->addLayout(grid);
    summary_ = new QPlainTextEdit;
    summary_->setObjectName(QStringLiteral("txtResumen"));
    summary_->setToolTip(QStringLiteral("Información para copiar y pegar en otro lugar"));
    summary_->setReadOnly(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setLineWrapMode(QPlainTextEdit::NoWrap);
    summary_->setFixedHeight(110);
    layout->addWidget(summary_);
}

void GuaranteeResultsPanel::buildHeader(QGridLayout* grid) {
    grid->addWidget(makeHead("Label4", QStringLiteral("Apuestas")), 0, kCountColumn);
    grid->addWidget(makeHead("Label6", QStringLiteral("Porcentajes")), 0, kPercentColumn);
    grid->addWidget(makeColumnHeads(), 0, kFirstCellColumn, 1, kMatrixColumns);
}

void GuaranteeResultsPanel::buildLevel(QGridLayout* grid, int row, int level) {
    counts_[level] = makeFigure(QStringLiteral("lblApu%1").arg(level), kWidestCount);
    percents_[level] = makeFigure(QStringLiteral("lblPor%1").arg(level), kWidestPercent);
    grid->addWidget(counts_[level], row, kCountColumn);
    grid->addWidget(percents_[level], row, kPercentColumn);
    // Column j sits under its head whatever the row, so the rows step in from the left.
    for (int j = kTopLevel; j >= kLowestLevel; --j) {
        cells_[level][j] = makeFigure(QStringLiteral("lblde%1_%2").arg(level).arg(j), kWidestCell);
        // The grid column is 2 + 6 − j, so j = 6 lands in column 2 under "de 5" and j = 2 lands in
        // column 6.
        grid->addWidget(cells_[level][j], row, kFirstCellColumn + kTopLevel - j);
        // Cells above the diagonal are built but hidden. For example, level 3 shows only j = 3 and
        // j = 2.
        cells_[level][j]->setVisible(j <= level);
    }
}

void GuaranteeResultsPanel::buildResidue(QGridLayout* grid, int row) {
    residueCount_ = makeFigure(QStringLiteral("lblApuSIN"), kWidestCount);
    residuePercent_ = makeFigure(QStringLiteral("lblPorSIN"), kWidestPercent);
    grid->addWidget(residueCount_, row, kCountColumn);
    // The residue percentage spans three grid columns: the percent column and the first two cell
    // columns.
    grid->addWidget(residuePercent_, row, kPercentColumn, 1, 3);
}

void GuaranteeResultsPanel::showDisplay(const GuaranteeDisplay& display) {
    for (int k = kLowestLevel; k <= kTopLevel; ++k) {
        setCaption(counts_[k], display.countCaption(k));
        setCaption(percents_[k], display.percentCaption(k));
        // Counts and percents get their tooltips emptied on each call. The cells instead repeat
        // their caption as a tooltip.
        counts_[k]->setToolTip({});
        percents_[k]->setToolTip({});
        for (int j = kLowestLevel; j <= kTopLevel; ++j) {
            // The display only ever fills the cells at or below the diagonal.
            const std::string& caption = display.cellCaption(k, j);
            setCaption(cells_[k][j], caption);
            cells_[k][j]->setToolTip(shownText(caption));
        }
    }
    setCaption(residueCount_, display.residueCountCaption());
    setCaption(residuePercent_, display.residuePercentCaption());
    // The summary is replaced as a whole, with no wrapping, so each line stays as the display
    // built it.
    summary_->setPlainText(shownLines(display.summary()));
}

}  // namespace galopex
