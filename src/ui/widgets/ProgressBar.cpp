/*
 * Shows a blue label inside a sunken frame with a two-pixel border; the label's width is set to
 * the given share of the inner width, and shownWidth reports that width back.
 */
#include "ui/widgets/ProgressBar.h"

#include <QLabel>
#include <algorithm>

#include "ui/widgets/LabelColours.h"

namespace galopex {

ProgressBar::ProgressBar(int width, QWidget* parent)
    : QFrame(parent), width_(width), bar_(new QLabel(this)) {
    setObjectName(QStringLiteral("picFondoProgressBar"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(width + 4, kBarHeight + 4);
    bar_->setObjectName(QStringLiteral("lblProgressBar"));
    paintBackground(bar_, QColor(0, 0, 160));
    bar_->setGeometry(2, 2, 0, kBarHeight);
}

void ProgressBar::showPercent(int percent) {
    // The multiplication comes before the division so no precision is lost: a width of 200 at 37
    // percent gives 7400 / 100 = 74 pixels.
    bar_->resize(width_ * std::clamp(percent, 0, 100) / 100, kBarHeight);
}

int ProgressBar::shownWidth() const {
    return bar_->width();
}

}  // namespace galopex
