/*
 * Draws a coupon sheet at a fixed size: the canvas size divided by 15 twips per pixel. showSheet
 * stores a copy and schedules a repaint. paintEvent scales the painter from canvas units down to
 * the widget's pixels and lets paintCoupon draw the stored sheet.
 */
#include "ui/printing/CouponPreview.h"

#include <QPainter>

#include "printing/painter/CouponCanvas.h"
#include "printing/painter/CouponPainter.h"

namespace galopex {

namespace {

constexpr int kTwipsPerPixel = 15;

}  // namespace

CouponPreview::CouponPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picREVBoleto"));
    setFixedSize(canvas::kWidth / kTwipsPerPixel, canvas::kHeight / kTwipsPerPixel);
}

void CouponPreview::showSheet(const CouponSheet& sheet) {
    sheet_ = sheet;
    update();
}

void CouponPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling lets paintCoupon work in canvas units whatever the widget's pixel size.
    painter.scale(double(width()) / canvas::kWidth, double(height()) / canvas::kHeight);
    paintCoupon(painter, sheet_);
}

}  // namespace galopex
