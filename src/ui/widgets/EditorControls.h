#pragma once

#include <QColor>
#include <QString>
#include <QStyle>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace galopex {

// Small pieces the condition editors build their windows from.

// A command button with its objectName, caption and tool tip.
QPushButton* makeCommand(const QString& name, const QString& caption, const QString& tip = {});
// A picture button: an icon of the style, no caption.
QToolButton* makePictureButton(const QString& name, const QString& tip, QStyle::StandardPixmap icon,
                               const QWidget* styled);
// A bold caption.
QLabel* makeHeading(const QString& text);
// Background and text colour of a filled label.
void paintLabel(QLabel* label, const QColor& background, const QColor& text);
// The row highlighted in a list, or -1 when none is.
int highlightedRow(const QListWidget* list);

}  // namespace galopex
