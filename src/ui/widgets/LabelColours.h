#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

#include "checking/PrizeCategory.h"

namespace galopex {

inline QColor toQColor(RgbColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Labels that show a state by their colour fill their background from the palette, so a test
// reads the colour where the window draws it.
inline void paintBackground(QLabel* label, const QColor& colour) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

inline void paintText(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Bold through the font: a style sheet would take over the palette that carries the colours.
inline void setBold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

}  // namespace galopex
