#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "printing/CouponRows.h"

namespace galopex::test {

// Where a rendered coupon's ink landed, read back from the page image alone.
struct CouponMarks {
    bool found = false;  // the left black square was found
    QPointF origin;      // the canvas's top-left corner on the page, in twips
    // Centres of the ink blobs of each row, in twips from the canvas's left edge, left to right.
    std::array<std::vector<double>, 6> rows;
    int headerBlobs = 0;  // ink inside the header labels
};

// The advances of a space and of an "x" in Arial 8.25 pt bold (569 and 1139 of the 2048 units
// of the em, 165 twips): the metrics every mark position follows. A font of other widths moves
// the marks away from them.
constexpr double kSpaceTwips = 165.0 * 569.0 / 2048.0;
constexpr double kXTwips = 165.0 * 1139.0 / 2048.0;

// Twips from the centre of a row's mark for `horse` to the centre of its fixed mark: the
// horse's "x" and the spaces up to the fixed one.
inline double expectedMarkDistance(int horse) {
    return kXTwips + (kFixedMarkColumn - *couponMarkColumn(horse) - 1) * kSpaceTwips;
}

// Bounding boxes of the 4-connected dark areas of `image`.
inline std::vector<QRect> inkBlobs(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    const int w = image.width(), h = image.height();
    std::vector<uint8_t> seen(static_cast<size_t>(w) * h, 0);
    auto dark = [&](int x, int y) { return image.constScanLine(y)[x] < 128; };
    std::vector<QRect> blobs;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * w + x] || !dark(x, y)) continue;
            QRect box(x, y, 1, 1);
            stack = {{x, y}};
            seen[size_t(y) * w + x] = 1;
            while (!stack.empty()) {
                QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    if (seen[size_t(q.y()) * w + q.x()] || !dark(q.x(), q.y())) continue;
                    seen[size_t(q.y()) * w + q.x()] = 1;
                    stack.push_back(q);
                }
            }
            blobs.push_back(box);
        }
    return blobs;
}

// Reads a page rendered at `dpi`: finds the left square (150 x 180 twips, at 210, 4305 in the
// canvas) and measures everything from it.
inline CouponMarks measureCoupon(const QImage& page, double dpi) {
    const double twipsPerPixel = 1440.0 / dpi;
    const std::vector<QRect> blobs = inkBlobs(page);
    CouponMarks marks;
    auto near = [&](int pixels, double twips) {
        return std::abs(pixels * twipsPerPixel - twips) <= 2.5 * twipsPerPixel;
    };
    const QRect* square = nullptr;
    for (const QRect& b : blobs)
        if (near(b.width(), 150) && near(b.height(), 180) && (!square || b.x() < square->x()))
            square = &b;
    if (!square) return marks;
    marks.found = true;
    marks.origin = QPointF(square->x() * twipsPerPixel - 210, square->y() * twipsPerPixel - 4305);
    static constexpr int kRowTops[] = {195, 765, 1335, 1905, 2475, 3045};
    for (const QRect& b : blobs) {
        const QPointF centre = QRectF(b).center() * twipsPerPixel - marks.origin;
        for (int r = 0; r < 6; ++r)
            if (centre.y() >= kRowTops[r] && centre.y() < kRowTops[r] + 255 && centre.x() >= 2085 &&
                centre.x() < 2085 + 5175)
                marks.rows[r].push_back(centre.x());
        if (centre.x() >= 480 && centre.x() < 480 + 1455 && centre.y() >= 1080 &&
            centre.y() < 2520 + 495)
            ++marks.headerBlobs;
    }
    for (auto& row : marks.rows) std::sort(row.begin(), row.end());
    return marks;
}

}  // namespace galopex::test
