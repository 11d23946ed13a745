/*
 * Paints a grey page corner with a sample coupon drawn at the offset and framed by a dashed
 * rectangle. Two arrowed measures run from the left and top page edges to the coupon, with
 * numbered captions below. Every helper draws in twips, because paintEvent scales the painter once
 * to fit the page into the widget.
 */
#include "ui/printing/ReverseHelpPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "core/BetList.h"
#include "printing/CouponSheet.h"
#include "printing/painter/CouponCanvas.h"
#include "printing/painter/CouponPainter.h"

namespace galopex {

namespace {

// The picture works in twips, as the offsets do: a page corner of 11000 x 6600 twips with the
// coupon picture drawn at 1000, 1000.
constexpr int kPageWidth = 11000;
constexpr int kPageHeight = 6600;
constexpr int kOffset = 1000;
const QColor kMeasure(0, 0, 160);

// Triangle whose tip is on `tip`, reaching 150 twips back along `direction` and 140 wide across
// it. `side` is `direction` turned a quarter turn, so those sizes only hold when `direction` has
// length 1.
void arrowHead(QPainter& painter, QPointF tip, QPointF direction) {
    const QPointF side(-direction.y(), direction.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - direction * 150 + side * 70);
    head.lineTo(tip - direction * 150 - side * 70);
    head.closeSubpath();
    painter.fillPath(head, kMeasure);
}

// Heads at both ends: the one at `from` uses the reversed direction, so both point outward along
// the line.
void measure(QPainter& painter, QPointF from, QPointF to, QPointF direction) {
    painter.setPen(QPen(kMeasure, 25));
    painter.drawLine(from, to);
    arrowHead(painter, to, direction);
    arrowHead(painter, from, -direction);
}

// A one-row bet list holding six numbers, turned into a coupon sheet, so the picture shows a real
// coupon layout.
CouponSheet sampleSheet() {
    BetList list;
    list.allocate(1);
    const uint8_t bet[] = {1, 5, 9, 13, 18, 20};
    list.setRow(1, bet);
    return couponSheet(list, 1, 1, CouponStyle{true, "Mi combinación"});
}

void drawCaption(QPainter& painter, const QRectF& box, const QString& text) {
    QFont font = painter.font();
    font.setPixelSize(230);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kMeasure);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace

ReverseHelpPicture::ReverseHelpPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picGrafico"));
    // The widget is 11000 / 15 = 733 by 6600 / 15 = 440 pixels; paintEvent scales back by the same
    // ratio.
    setFixedSize(kPageWidth / 15, kPageHeight / 15);
}

void ReverseHelpPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // After this, drawing in twips fills the widget: 733 / 11000 across and 440 / 6600 down.
    painter.scale(double(width()) / kPageWidth, double(height()) / kPageHeight);
    painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), QColor(225, 225, 225));
    paintCoupon(painter, sampleSheet(), QPoint(kOffset, kOffset));
    painter.setPen(QPen(Qt::gray, 20, Qt::DashLine));
    // The dashed frame has the canvas size at the offset, so the coupon's whole extent shows even
    // where it draws nothing.
    painter.drawRect(QRect(kOffset, kOffset, canvas::kWidth, canvas::kHeight));
    // 1: from the page's left edge to the picture; 2: from the page's top edge to it.
    measure(painter, QPointF(0, 3200), QPointF(kOffset, 3200), QPointF(1, 0));
    // x = 5500 is half the page width; the horizontal measure sits at y = 3200, near mid-height.
    measure(painter, QPointF(5500, 0), QPointF(5500, kOffset), QPointF(0, 1));
    drawCaption(painter, QRectF(0, 5750, kPageWidth, 350),
                QStringLiteral("1. Margen Izquierdo: del borde izquierdo al dibujo (twips)"));
    drawCaption(painter, QRectF(0, 6150, kPageWidth, 350),
                QStringLiteral("2. Margen Superior: del borde superior al dibujo (twips)"));
    // The small numbers sit beside their measures: "1" under the horizontal arrow, within its
    // 1000-twip span, and "2" right of the vertical one.
    drawCaption(painter, QRectF(0, 3350, kOffset, 300), QStringLiteral("1"));
    drawCaption(painter, QRectF(5600, 300, 400, 300), QStringLiteral("2"));
}

}  // namespace galopex
