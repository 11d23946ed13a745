#include "ui/conditions/NumberChooserDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/EditorControls.h"

namespace galopex {

const QColor NumberChooserDialog::kSelectedBackground{128, 128, 128};
const QColor NumberChooserDialog::kSelectedText{Qt::white};

namespace {

// Cell n sits at row n/8, column n%8, so cell 19 is row 2, column 3, and Up or Down moves by
// eight.
constexpr int kCellsPerRow = 8;
constexpr int kFrameWidth = 1;
constexpr int kCurrentFrameWidth = 3;
// Dynamic property tagging each cell label with its number, so the event filter can tell a cell
// press from other watched objects.
const char* const kNumberProperty = "chooserNumber";

}  // namespace

NumberChooserDialog::NumberChooserDialog(ChooserSelection& selection, const ChooserRequest& request,
                                         QWidget* parent)
    : QDialog(parent), choice_(selection, request.lo, request.hi), current_(request.lo) {
    setObjectName(QStringLiteral("frmAciertos"));
    setWindowTitle(QString::fromStdString(request.caption));
    auto* layout = new QVBoxLayout(this);
    auto* title = makeHeading(QString::fromStdString(request.title));
    title->setObjectName(QStringLiteral("lblTitulo"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(buildCells());
    layout->addWidget(buildButtons());
    showSelection();
    // Focus goes to the panel so the arrows and Space work at once; its FocusIn event draws the
    // current frame.
    cellsPanel_->setFocus();
}

QWidget* NumberChooserDialog::buildCells() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("picAciertos"));
    panel->setFocusPolicy(Qt::StrongFocus);
    // The panel's filter handles keys and focus, and each cell's own filter handles clicks.
    panel->installEventFilter(this);
    cellsPanel_ = panel;
    auto* grid = new QGridLayout(panel);
    grid->setSpacing(2);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setBold(true);
    for (int n = 0; n < NumberChoice::kCells; ++n) {
        auto* cell = new QLabel(QString::number(n));
        cell->setObjectName(QStringLiteral("lblAciertos_%1").arg(n));
        cell->setFont(fixed);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(34, 24);
        cell->setFrameShape(QFrame::Box);
        cell->setLineWidth(kFrameWidth);
        cell->setAutoFillBackground(true);
        // Cells the choice does not allow are disabled here once, at build time.
        cell->setEnabled(choice_.active(n));
        cell->setProperty(kNumberProperty, n);
        cell->installEventFilter(this);
        cells_[n] = cell;
        grid->addWidget(cell, n / kCellsPerRow, n % kCellsPerRow);
    }
    return panel;
}

QWidget* NumberChooserDialog::buildButtons() {
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* all = makeCommand(QStringLiteral("cmdTodos"), QStringLiteral("&TODOS"),
                            QStringLiteral("Selecciona TODOS los aciertos"));
    auto* none = makeCommand(QStringLiteral("cmdNinguno"), QStringLiteral("&NINGUNO"),
                             QStringLiteral("Borra TODOS los aciertos"));
    auto* back = makeCommand(QStringLiteral("cmdVolver"), QStringLiteral("&VOLVER"),
                             QStringLiteral("Vuelve al Menú anterior"));
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch();
    row->addWidget(back);
    connect(all, &QPushButton::clicked, this, [this] {
        choice_.selectAll();
        showSelection();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        choice_.selectNone();
        showSelection();
    });
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    return panel;
}

// Only the cells that can be picked show a selection; the others are greyed out.
void NumberChooserDialog::showSelection() {
    for (int n = 0; n < NumberChoice::kCells; ++n) {
        if (!choice_.active(n))
            paintLabel(cells_[n], Qt::white, Qt::gray);
        else if (choice_.selected(n))
            paintLabel(cells_[n], kSelectedBackground, kSelectedText);
        else
            paintLabel(cells_[n], Qt::white, Qt::black);
    }
}

bool NumberChooserDialog::eventFilter(QObject* watched, QEvent* event) {
    // Keys go to cellsKey, and focus changes show or hide the frame. Focus events are still passed
    // on.
    if (watched == cellsPanel_) {
        if (event->type() == QEvent::KeyPress) return cellsKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) showCurrentFrame(true);
        if (event->type() == QEvent::FocusOut) showCurrentFrame(false);
        return false;
    }
    // Every other watched object is a cell; only a left press on it is taken, and anything else
    // gets normal handling.
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    const QVariant number = watched->property(kNumberProperty);
    if (!number.isValid()) return false;
    // toggle reports whether the cell changed. Only then does the frame jump to the clicked cell.
    if (choice_.toggle(number.toInt())) {
        moveCurrent(number.toInt());
        showSelection();
    }
    // The left press is consumed even when toggle refuses it.
    return true;
}

bool NumberChooserDialog::cellsKey(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Left:
            moveCurrent(current_ - 1);
            return true;
        case Qt::Key_Right:
            moveCurrent(current_ + 1);
            return true;
        case Qt::Key_Up:
            moveCurrent(current_ - kCellsPerRow);
            return true;
        case Qt::Key_Down:
            moveCurrent(current_ + kCellsPerRow);
            return true;
        case Qt::Key_Space:
            // Space toggles the framed cell in place without moving the cursor.
            if (choice_.toggle(current_)) showSelection();
            return true;
        default:
            // Other keys reach the panel as usual.
            return false;
    }
}

// Stays on the active cells: a move past them changes nothing.
void NumberChooserDialog::moveCurrent(int n) {
    if (!choice_.active(n)) return;
    // The old frame is thinned before current_ changes, or it would stay thick.
    showCurrentFrame(false);
    current_ = n;
    // The new frame is thick only while the panel has focus, matching the FocusIn and FocusOut
    // handling.
    showCurrentFrame(cellsPanel_->hasFocus());
}

void NumberChooserDialog::showCurrentFrame(bool shown) {
    // An inactive current cell keeps its thin frame.
    if (choice_.active(current_))
        cells_[current_]->setLineWidth(shown ? kCurrentFrameWidth : kFrameWidth);
}

}  // namespace galopex
