/*
 * Builds a grid of labels: a title row, then one clickable cell per position and horse, plus a
 * separate row of per-position counts. showMarks and showCounts repaint it from a ForecastGrid.
 * Mouse presses reach the widget through an event filter on each cell and keys through
 * keyPressEvent. A mouse press moves the current cell and emits cellClicked; Space emits it for
 * the current cell. The current cell is kept as a position and horse, and it has a thick frame
 * only while the widget has the focus.
 */
#include "ui/widgets/ForecastGridWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "core/ForecastGrid.h"
#include "core/RaceLabels.h"
#include "ui/widgets/EditorControls.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ShownText.h"

namespace galopex {

const QColor ForecastGridWidget::kSelectedBackground{192, 0, 0};
const QColor ForecastGridWidget::kSelectedText{Qt::white};
const QColor ForecastGridWidget::kUnselectedBackground{Qt::white};
const QColor ForecastGridWidget::kUnselectedText{128, 0, 0};

namespace {

constexpr int kCellHeight = 19;
const char* const kCellProperty = "forecastCell";

// Disabled, a cell is greyed as Qt greys a disabled widget; a marked cell stays darker than an
// unmarked one, so a locked forecast can still be read.
void greyWhenDisabled(QLabel* label, bool marked) {
    // Disabled colours come from the application palette, not the label's, which already holds the
    // colours set by paintLabel.
    const QPalette standard = QApplication::palette();
    QPalette palette = label->palette();
    palette.setColor(QPalette::Disabled, QPalette::Window,
                     standard.color(QPalette::Disabled, marked ? QPalette::Mid : QPalette::Window));
    palette.setColor(
        QPalette::Disabled, QPalette::WindowText,
        standard.color(QPalette::Disabled, marked ? QPalette::Light : QPalette::WindowText));
    label->setPalette(palette);
}

constexpr int kFrameWidth = 1;
constexpr int kCurrentFrameWidth = 3;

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
    // columnWidth_ starts at 0; each bold title's width plus 4 pixels of room can only raise it.
    for (std::string_view title : kRaceLabels)
        columnWidth_ =
            std::max(columnWidth_, QFontMetrics(bold).horizontalAdvance(shownText(title)) + 4);
    // Positions and horses count from 1. Layout row 0 holds the titles, so horse h goes to row h
    // and position p to column p - 1.
    for (int p = 1; p <= kPositions; ++p) {
        auto* title = named(makeHeading(shownText(kRaceLabels[p - 1])),
                            QStringLiteral("lblCarrera_%1").arg(p - 1));
        title->setFixedWidth(columnWidth_);
        layout->addWidget(title, 0, p - 1);
        for (int h = 1; h <= kHorses; ++h) layout->addWidget(makeCell(p, h), h, p - 1);
    }
    buildCountsRow();
    setFocusPolicy(Qt::StrongFocus);
}

QLabel* ForecastGridWidget::makeCell(int p, int h) {
    auto* cell = new QLabel(twoDigits(h));
    // The name counts the position from 1 but the horse from 0: cell (1, 1) is lblPartido1_0.
    cell->setObjectName(QStringLiteral("lblPartido%1_%2").arg(p).arg(h - 1));
    cell->setAlignment(Qt::AlignCenter);
    cell->setFixedSize(columnWidth_, kCellHeight);
    cell->setFrameShape(QFrame::Box);
    cell->setAutoFillBackground(true);
    // Position and horse packed into one int for the event filter: position 3, horse 12 gives 312,
    // which code / 100 and code % 100 split back.
    cell->setProperty(kCellProperty, p * 100 + h);
    paintLabel(cell, kUnselectedBackground, kUnselectedText);
    greyWhenDisabled(cell, false);
    // The widget takes each cell's mouse presses itself, so the cells need no subclass.
    cell->installEventFilter(this);
    // cells_ is indexed from 1; index 0 in each dimension stays null.
    cells_[p][h] = cell;
    return cell;
}

void ForecastGridWidget::buildCountsRow() {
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
        setBold(count);
        row->addWidget(count);
        counts_[p] = count;
    }
    // The stretch keeps the count labels packed left at the column widths when the row is wider.
    row->addStretch();
}

void ForecastGridWidget::showMarks(const ForecastGrid& grid) {
    for (int p = 1; p <= kPositions; ++p)
        for (int h = 1; h <= kHorses; ++h) {
            if (grid.isMarked(p, h))
                paintLabel(cells_[p][h], kSelectedBackground, kSelectedText);
            else
                paintLabel(cells_[p][h], kUnselectedBackground, kUnselectedText);
            // Must come after paintLabel, which sets the colours for every palette group;
            // otherwise a disabled cell would keep its enabled colours.
            greyWhenDisabled(cells_[p][h], grid.isMarked(p, h));
        }
}

void ForecastGridWidget::showCounts(const ForecastGrid& grid) {
    for (int p = 1; p <= kPositions; ++p) counts_[p]->setText(QString::number(grid.count(p)));
}

bool ForecastGridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    const int code = watched->property(kCellProperty).toInt();
    // An object without the property reads 0 and its press passes through; while the grid is
    // disabled, presses also pass through unhandled.
    if (code == 0 || !isEnabled()) return false;
    moveCurrent(code / 100, code % 100);
    emit cellClicked(code / 100, code % 100);
    // True consumes the press, so the label itself never sees it.
    return true;
}

void ForecastGridWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            // Each arrow moves by one; moveCurrent clamps the result, so a press at an edge keeps
            // the same cell.
            moveCurrent(currentPosition_ - 1, currentHorse_);
            break;
        case Qt::Key_Right:
            moveCurrent(currentPosition_ + 1, currentHorse_);
            break;
        case Qt::Key_Up:
            moveCurrent(currentPosition_, currentHorse_ - 1);
            break;
        case Qt::Key_Down:
            moveCurrent(currentPosition_, currentHorse_ + 1);
            break;
        case Qt::Key_Space:
            // Space clicks the current cell in place; unlike a mouse press, it does not move the
            // current cell first.
            emit cellClicked(currentPosition_, currentHorse_);
            break;
        default:
            // Any other key goes to the base class, which leaves it to the parent.
            QWidget::keyPressEvent(event);
    }
}

void ForecastGridWidget::focusInEvent(QFocusEvent* event) {
    showCurrentFrame(true);
    QWidget::focusInEvent(event);
}

void ForecastGridWidget::focusOutEvent(QFocusEvent* event) {
    showCurrentFrame(false);
    QWidget::focusOutEvent(event);
}

// Stays within the grid: a move past an edge changes nothing.
void ForecastGridWidget::moveCurrent(int p, int h) {
    // The old cell's frame is reset first; otherwise it would keep its thick frame after the
    // current cell moves.
    showCurrentFrame(false);
    currentPosition_ = std::clamp(p, 1, kPositions);
    currentHorse_ = std::clamp(h, 1, kHorses);
    // The new cell is thickened only with the focus, matching what focusInEvent and focusOutEvent
    // do.
    showCurrentFrame(hasFocus());
}

void ForecastGridWidget::showCurrentFrame(bool shown) {
    // The frame width alone marks the current cell: 3 pixels when shown, 1 otherwise.
    cells_[currentPosition_][currentHorse_]->setLineWidth(shown ? kCurrentFrameWidth : kFrameWidth);
}

}  // namespace galopex
