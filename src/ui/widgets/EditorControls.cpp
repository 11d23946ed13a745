/*
 * Factory helpers for the controls windows assemble: named command and picture buttons, the report
 * button, bold headings and coloured labels. One helper reads a list's highlighted row.
 */
#include "ui/widgets/EditorControls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "ui/widgets/DimmedIcon.h"
#include "ui/widgets/LabelColours.h"

namespace galopex {

QPushButton* makeCommand(const QString& name, const QString& caption, const QString& tip) {
    auto* button = named(new QPushButton(caption), name, tip);
    // Not auto-default, so Enter in a dialog does not press this button merely because it has the
    // focus.
    button->setAutoDefault(false);
    return button;
}

QToolButton* makePictureButton(const QString& name, const QString& tip, QStyle::StandardPixmap icon,
                               const QWidget* styled) {
    auto* button = named(new QToolButton, name, tip);
    button->setIcon(styled->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

QToolButton* makeReportButton(const QString& name, const QString& tip, const QWidget* styled) {
    auto* button = named(new QToolButton, name, tip);
    button->setIconSize(QSize(24, 24));
    // The dimmed disabled look is built at the button's 24-pixel icon size and at 48 pixels.
    button->setIcon(withDimmedLook(styled->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                   button->iconSize()));
    return button;
}

QLabel* makeHeading(const QString& text) {
    auto* heading = new QLabel(text);
    setBold(heading);
    return heading;
}

void paintLabel(QLabel* label, const QColor& background, const QColor& text) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
}

int highlightedRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // A current item can stay current while deselected; that case also gives -1.
    return item != nullptr && item->isSelected() ? list->row(item) : -1;
}

}  // namespace galopex
