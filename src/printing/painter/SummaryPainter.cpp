#include "printing/painter/SummaryPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include "printing/painter/CouponFonts.h"

namespace galopex {

namespace {

constexpr double kLeft = 2000;
constexpr double kTop = 1000;

}  // namespace

void paintSummary(QPainter& painter, const std::vector<std::string>& lines) {
    painter.save();
    painter.setFont(summaryFont());
    painter.setPen(Qt::black);
    // The font is sized in twips, so are its metrics.
    const QFontMetricsF metrics(painter.font());
    double y = kTop;
    for (const std::string& line : lines) {
        painter.drawText(QPointF(kLeft, y + metrics.ascent()), QString::fromStdString(line));
        y += metrics.height();
    }
    painter.restore();
}

}  // namespace galopex
