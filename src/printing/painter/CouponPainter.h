#pragma once

#include <QPoint>

class QPainter;

namespace galopex {

struct CouponSheet;

// Makes a painter that has just begun on its device draw in twips from the device's origin,
// whatever the device's resolution (a printer, a PDF, an image).
void drawInTwips(QPainter& painter);

// Paints the coupon picture of `sheet` with its top-left corner at `topLeft` (twips; negative
// values move it up or left): the white canvas, the six mark rows, the header labels and the
// black marks and squares. The painter draws in twips.
void paintCoupon(QPainter& painter, const CouponSheet& sheet, QPoint topLeft = {});

}  // namespace galopex
