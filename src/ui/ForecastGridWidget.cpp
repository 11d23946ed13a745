/*
 * Builds the forecast as a grid of labels: row 0 holds the titles, and row h holds horse h, with
 * one column per position. A separate counts row sits outside the grid layout. Each cell stores an
 * encoded position and horse, and the widget's own event filter decodes it on a left press to emit
 * `cellClicked`. The constructor measures `columnWidth_` before building any label, because every
 * maker uses that width. The show methods only repaint from a `ForecastGrid` and never change it.
 */
#include "ui/ForecastGridWidget.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "core/ForecastGrid.h"
#include "core/RaceLabels.h"
#include "ui/EditorControls.h"

namespace galopex {

const QColor ForecastGridWidget::kSelectedBackground{192, 0, 0};
const QColor ForecastGridWidget::kSelectedText{Qt::white};
const QColor ForecastGridWidget::kUnselectedBackground{Qt::white};
const QColor ForecastGridWidget::kUnselectedText{128, 0, 0};

namespace {

constexpr int kCellHeight = 19;
// Written by `makeCell` and read by `eventFilter`. Titles and count labels never get it.
const char* const kCellProperty = "forecastCell";

// For example, 7 becomes "07". A number with more digits stays whole, because `rightJustified`
// does not truncate by default.
QString twoDigits(int h) {
    return QString::number(h).rightJustified(2, u'0');
}

}  // namespace

ForecastGridWidget::ForecastGridWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(1);
    // Every column is as wide as the widest title, so no title is cut whatever the font.
    QFont bold = font();
    bold.setBold(true);
    // The 8 added pixels leave room on both sides of the bold title.
    for (std::string_view title : kRaceLabels)
        columnWidth_ = std::max(columnWidth_, QFontMetrics(bold).horizontalAdvance(
                                                  QString::fromUtf8(title.data(), title.size())) +
                                                  8);
    // Position p goes in column p-1, its title in row 0, and horse h in row h.
    for (int p = 1; p <= kPositions; ++p) {
        layout->addWidget(makeTitle(p), 0, p - 1);
        for (int h = 1; h <= kHorses; ++h) layout->addWidget(makeCell(p, h), h, p - 1);
    }
    buildCountsRow();
}

QLabel* ForecastGridWidget::makeTitle(int p) {
    const std::string_view text = kRaceLabels[p - 1];
    auto* title = new QLabel(QString::fromUtf8(text.data(), text.size()));
    title->setObjectName(QStringLiteral("lblCarrera_%1").arg(p - 1));
    title->setFixedWidth(columnWidth_);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return title;
}

QLabel* ForecastGridWidget::makeCell(int p, int h) {
    auto* cell = new QLabel(twoDigits(h));
    // Keeps p as it is but numbers horses from 0. For example, position 3 and horse 1 give
    // lblPartido3_0.
    cell->setObjectName(QStringLiteral("lblPartido%1_%2").arg(p).arg(h - 1));
    cell->setAlignment(Qt::AlignCenter);
    cell->setFixedSize(columnWidth_, kCellHeight);
    cell->setFrameShape(QFrame::Box);
    cell->setAutoFillBackground(true);
    // Position 3 and horse 7 give 307. The code decodes back correctly only while the horse number
    // stays below 100.
    cell->setProperty(kCellProperty, p * 100 + h);
    paintLabel(cell, kUnselectedBackground, kUnselectedText);
    cell->installEventFilter(this);
    // The arrays have one spare slot, so index 0 is unused and p and h index them directly.
    cells_[p][h] = cell;
    return cell;
}

void ForecastGridWidget::buildCountsRow() {
    // Parenting it to the widget ties its lifetime to the widget, while its position is left to
    // the owner.
    countsRow_ = new QWidget(this);
    countsRow_->hide();  // until the owner places it
    auto* row = new QHBoxLayout(countsRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int p = 1; p <= kPositions; ++p) {
        auto* count = new QLabel(QStringLiteral("0"));
        count->setObjectName(QStringLiteral("lblApuestasPartido_%1").arg(p - 1));
        count->setAlignment(Qt::AlignCenter);
        count->setFixedWidth(columnWidth_);
        count->setStyleSheet(QStringLiteral("font-weight: bold;"));
        row->addWidget(count);
        counts_[p] = count;
    }
    // The stretch keeps the fixed-width counts packed to the left, in line with the cell columns
    // above.
    row->addStretch();
}

void ForecastGridWidget::showMarks(const ForecastGrid& grid) {
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= kHorses; ++h) {
            // Every cell is repainted on each call, not only the ones that changed.
            if (grid.isMarked(p, h))
                paintLabel(cells_[p][h], kSelectedBackground, kSelectedText);
            else
                paintLabel(cells_[p][h], kUnselectedBackground, kUnselectedText);
        }
}

void ForecastGridWidget::showCounts(const ForecastGrid& grid) {
    for (int p = 1; p <= kPositions; ++p) counts_[p]->setText(QString::number(grid.count(p)));
}

bool ForecastGridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    // A watched object without the property reads as 0.
    const int code = watched->property(kCellProperty).toInt();
    // Returning false leaves the press to normal handling, so a disabled grid swallows no clicks.
    if (code == 0 || !isEnabled()) return false;
    // 307 decodes to position 3 and horse 7.
    emit cellClicked(code / 100, code % 100);
    return true;
}

}  // namespace galopex
