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

// Small pieces the windows build themselves from.

// Any control with its objectName and, when given, its tool tip.
template <typename Control>
Control* named(Control* control, const QString& name, const QString& tip = {}) {
    control->setObjectName(name);
    if (!tip.isEmpty()) control->setToolTip(tip);
    return control;
}
// A command button with its objectName, caption and tool tip.
QPushButton* makeCommand(const QString& name, const QString& caption, const QString& tip = {});
// A picture button: an icon of the style, no caption.
QToolButton* makePictureButton(const QString& name, const QString& tip, QStyle::StandardPixmap icon,
                               const QWidget* styled);
// The button that shows a window's report in the text viewer.
QToolButton* makeReportButton(const QString& name, const QString& tip, const QWidget* styled);
// A bold caption, bold through the font so that a palette colour still applies.
QLabel* makeHeading(const QString& text);
// Background and text colour of a filled label.
void paintLabel(QLabel* label, const QColor& background, const QColor& text);
// The row highlighted in a list, or -1 when none is.
int highlightedRow(const QListWidget* list);

}  // namespace galopex
