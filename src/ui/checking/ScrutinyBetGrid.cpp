/*
 * Lays out a fixed grid of kRows bet rows under a header and fills it page by page from
 * ScrutinyPages, the bet list and a ScrutinyResult. Each row holds a bet number, one cell per
 * position and a category cell. showPage numbers every row, then fills and paints only the rows
 * that hold a bet. clear resets the cells to white and the categories to the zero-hits colour.
 * Grid row 0 holds the title, row 1 the position heads, rows 2 to kRows+1 the bets, and the next
 * row the hits caption.
 */
#include "ui/checking/ScrutinyBetGrid.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/widgets/EditorControls.h"
#include "ui/widgets/LabelColours.h"
#include "ui/widgets/ShownText.h"

namespace galopex {

// kHit is also the colour clear gives every cell, so an empty cell has the same background as a
// hit.
const QColor ScrutinyBetGrid::kHit{255, 255, 255};
const QColor ScrutinyBetGrid::kMiss{255, 192, 192};

namespace {

constexpr int kCellWidth = 42;
constexpr int kCellHeight = 24;

QLabel* makeBox(const QString& name, int width) {
    auto* box = new QLabel;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(width, kCellHeight);
    return box;
}

// An empty category cell takes the colour of the zero-hits category.
QColor noCategoryColour() {
    return toQColor(prizeCategoryColour(PrizeCategory::Hits0));
}

}  // namespace

ScrutinyBetGrid::ScrutinyBetGrid(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picColumnas"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(2);
    layout->setVerticalSpacing(2);
    buildHeader(layout);
    for (int row = 0; row < kRows; ++row) {
        // The bet number box is two cells wide, has no frame and is right-aligned, so numbers of
        // different lengths line up.
        numbers_[row] = makeBox(QStringLiteral("lblNuApuesta_%1").arg(row), 2 * kCellWidth);
        numbers_[row]->setFrameShape(QFrame::NoFrame);
        numbers_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(numbers_[row], row + 2, 0);
        for (int p = 0; p < kPositions; ++p) {
            // Cells are named row × kPositions + p; with six positions, row 1 at position 2 is
            // lblColumna_8.
            cells_[row][p] =
                makeBox(QStringLiteral("lblColumna_%1").arg(row * kPositions + p), kCellWidth);
            layout->addWidget(cells_[row][p], row + 2, p + 1);
        }
        categories_[row] = makeBox(QStringLiteral("lblAciertos_%1").arg(row), kCellWidth + 12);
        setBold(categories_[row]);
        layout->addWidget(categories_[row], row + 2, kPositions + 1);
    }
    clear();
}

void ScrutinyBetGrid::buildHeader(QGridLayout* layout) {
    auto* title = makeHeading(QStringLiteral("CARRERAS"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 0, 1, 1, kPositions);
    static const char* const kHeads[kPositions] = {"1", "2", "3", "4", "5-1", "5-2"};
    for (int p = 0; p < kPositions; ++p) {
        auto* head = new QLabel(QString::fromLatin1(kHeads[p]));
        head->setAlignment(Qt::AlignCenter);
        layout->addWidget(head, 1, p + 1);
    }
    auto* hits = new QLabel(QStringLiteral("Aciertos  ==================>"));
    hits->setObjectName(QStringLiteral("lblTituloAciertos"));
    // The hits caption spans the position columns below the last bet row and is right-aligned
    // against the category column.
    layout->addWidget(hits, kRows + 2, 1, 1, kPositions, Qt::AlignRight);
}

void ScrutinyBetGrid::clear() {
    for (int row = 0; row < kRows; ++row) {
        for (QLabel* cell : cells_[row]) {
            cell->clear();
            paintBackground(cell, kHit);
        }
        categories_[row]->clear();
        paintBackground(categories_[row], noCategoryColour());
    }
}

void ScrutinyBetGrid::showPage(const ScrutinyPages& pages, const ScrutinyResult& result,
                               const BetList& bets, const WinningColumn& column) {
    // rowsShown is the number of rows on this page that hold a bet, at most kRows.
    const int rows = pages.rowsShown();
    // A short last page keeps nothing of the page before in its empty rows.
    if (rows < kRows) clear();
    for (int row = 0; row < kRows; ++row) {
        // A number is written in each of the kRows rows, including the rows beyond rowsShown that
        // clear has just emptied.
        numbers_[row]->setText(QString::number(pages.betInRow(row)));
        if (row < rows) showRow(row, pages.betInRow(row), result, bets, column);
    }
}

void ScrutinyBetGrid::showRow(int row, int64_t bet, const ScrutinyResult& result,
                              const BetList& bets, const WinningColumn& column) {
    // The winning column counts positions from 1 while the bet's horses count from 0, which is why
    // horses[p] is compared with column[p + 1].
    const uint8_t* horses = bets.row(bet);
    for (int p = 0; p < kPositions; ++p) {
        cells_[row][p]->setText(QString::number(horses[p]));
        paintBackground(cells_[row][p], horses[p] == column[p + 1] ? kHit : kMiss);
    }
    // The bet index is narrowed to int32_t for the result's category lookup.
    const PrizeCategory category = result.category(static_cast<int32_t>(bet));
    categories_[row]->setText(shownText(prizeCategoryLabel(category)));
    paintBackground(categories_[row], toQColor(prizeCategoryColour(category)));
}

}  // namespace galopex
