/*
 * Paints one coupon picture from a CouponSheet onto a painter that drawInTwips has already scaled
 * to twips. paintCoupon moves the origin to the chosen top-left corner, whitens the canvas, then
 * draws the mark rows, the header labels and the black marks. Each helper sets its own font, and
 * save and restore keep the translation from reaching the caller.
 */
#include "printing/painter/CouponPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

#include "printing/CouponSheet.h"
#include "printing/painter/CouponCanvas.h"
#include "printing/painter/CouponFonts.h"

namespace galopex {

namespace {

QRect rectOf(const canvas::TwipsRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// A label: its text from the top-left corner, clipped to the label.
void drawLabel(QPainter& painter, const QRect& rect, const std::string& text,
               QTextOption::WrapMode wrap = QTextOption::NoWrap) {
    if (text.empty()) return;
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(wrap);
    painter.save();
    // IntersectClip keeps any clip the caller already set, so the text stays inside both the label
    // and that region.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QRectF(rect), QString::fromStdString(text), option);
    painter.restore();
}

void paintRows(QPainter& painter, const CouponSheet& sheet) {
    painter.setFont(couponRowFont());
    // Row r is drawn at kRowTops[r]; the sheet's rows are taken in order, one per position.
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const QRect row(canvas::kRowLeft, canvas::kRowTops[r], canvas::kRowWidth,
                        canvas::kRowHeight);
        painter.fillRect(row, Qt::white);
        drawLabel(painter, row, sheet.rows[r]);
    }
}

void paintHeader(QPainter& painter, const CouponSheet& sheet) {
    painter.setFont(couponHeaderFont());
    drawLabel(painter, rectOf(canvas::kTitle), sheet.title);
    // A long name breaks between words, and inside a word that does not fit the label.
    drawLabel(painter, rectOf(canvas::kBaseName), sheet.baseName,
              QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The number label is drawn only when the sheet asks for it; otherwise its area stays white.
    if (sheet.numberShown)
        drawLabel(painter, rectOf(canvas::kCouponNumber), sheet.numberText,
                  QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void paintBlackMarks(QPainter& painter) {
    for (int top : canvas::kLineTops)
        painter.fillRect(QRect(canvas::kLineLeft, top, canvas::kLineWidth, canvas::kLineHeight),
                         Qt::black);
    painter.fillRect(rectOf(canvas::kSquareLeft), Qt::black);
    painter.fillRect(rectOf(canvas::kSquareRight), Qt::black);
}

}  // namespace

void drawInTwips(QPainter& painter) {
    const QPaintDevice* device = painter.device();
    // At 1200 dpi the scale is 1200/1440, about 0.833 device pixels per twip, so the 9090-twip
    // canvas spans about 7575 pixels, or 6.31 inches.
    painter.scale(device->logicalDpiX() / double(canvas::kTwipsPerInch),
                  device->logicalDpiY() / double(canvas::kTwipsPerInch));
}

void paintCoupon(QPainter& painter, const CouponSheet& sheet, QPoint topLeft) {
    painter.save();
    // topLeft may be negative and move the picture partly off the page; the translation comes
    // before every fill, so all parts move together.
    painter.translate(topLeft);
    painter.fillRect(QRect(0, 0, canvas::kWidth, canvas::kHeight), Qt::white);
    painter.setPen(Qt::black);
    paintRows(painter, sheet);
    paintHeader(painter, sheet);
    paintBlackMarks(painter);
    painter.restore();
}

}  // namespace galopex
