/*
 * Paints a coupon sheet straight onto an in-memory image, bypassing the command line and PDF
 * files. The page is read back with the same measureCoupon helper used on rendered PDFs.
 * exampleSheet builds a one-bet list into a sheet with or without its header, and paintedPage
 * paints it at a top-left offset in twips on a blank page.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "CouponMarks.h"
#include "core/BetList.h"
#include "printing/CouponSheet.h"
#include "printing/painter/CouponPainter.h"

namespace galopex {
namespace {

// 288 dpi makes a pixel 5 twips, as measureCoupon is told.
constexpr int kDpi = 288;
const uint8_t kExampleBet[] = {1, 5, 9, 13, 18, 20};

QImage paintedPage(const CouponSheet& sheet, QPoint topLeft) {
    // A page a little larger than the coupon, with room for the offsets.
    QImage page(kDpi * 8, kDpi * 5, QImage::Format_RGB32);
    // dpi / 0.0254 converts dots per inch to dots per metre, about 11339 at 288 dpi, so the image
    // states the resolution it is painted at.
    page.setDotsPerMeterX(qRound(kDpi / 0.0254));
    page.setDotsPerMeterY(qRound(kDpi / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    drawInTwips(painter);
    paintCoupon(painter, sheet, topLeft);
    return page;
}

CouponSheet exampleSheet(bool header) {
    BetList list;
    list.allocate(1);
    list.setRow(1, kExampleBet);
    return couponSheet(list, 1, 1, CouponStyle{header, "Prueba"});
}

TEST(CouponPainter, MarksLandAtTheirHorsesFromTheFixedMark) {
    const test::CouponMarks marks =
        test::measureCoupon(paintedPage(exampleSheet(true), {300, 400}), kDpi);
    ASSERT_TRUE(marks.found);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(marks.rows[r].size(), 2u);
        EXPECT_NEAR(marks.rows[r][1] - marks.rows[r][0], test::expectedMarkDistance(kExampleBet[r]),
                    10);
    }
}

TEST(CouponPainter, OffsetsMoveTheWholePicture) {
    const test::CouponMarks atOrigin =
        test::measureCoupon(paintedPage(exampleSheet(true), {1000, 1000}), kDpi);
    const test::CouponMarks moved =
        test::measureCoupon(paintedPage(exampleSheet(true), {150 + 1000, -200 + 1000}), kDpi);
    ASSERT_TRUE(atOrigin.found && moved.found);
    EXPECT_NEAR(moved.origin.x() - atOrigin.origin.x(), 150, 6);
    EXPECT_NEAR(moved.origin.y() - atOrigin.origin.y(), -200, 6);
    EXPECT_NEAR(atOrigin.origin.x(), 1000, 6);
    EXPECT_NEAR(atOrigin.origin.y(), 1000, 6);
}

TEST(CouponPainter, HeaderOffLeavesTheHeaderBlankButKeepsTheMarks) {
    const test::CouponMarks on = test::measureCoupon(paintedPage(exampleSheet(true), {}), kDpi);
    const test::CouponMarks off = test::measureCoupon(paintedPage(exampleSheet(false), {}), kDpi);
    ASSERT_TRUE(on.found && off.found);
    EXPECT_GT(on.headerBlobs, 10);
    EXPECT_EQ(off.headerBlobs, 0);
    // The rows match exactly: turning the header off changes only the header's ink.
    EXPECT_EQ(off.rows, on.rows);
}

}  // namespace
}  // namespace galopex
