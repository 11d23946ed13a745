#include <gtest/gtest.h>

#include <QGuiApplication>
#include <iostream>

#include "printing/painter/CouponFonts.h"

// The painter needs a Qt application for its fonts; every measurement assumes the coupon fonts
// resolve to their metric twins, so a system without them stops here with the reason.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication application(argc, argv);
    const QString problem = galopex::couponFontProblem();
    if (!problem.isEmpty()) {
        std::cerr << "Coupon fonts: " << problem.toStdString() << " (install fonts-liberation)\n";
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
