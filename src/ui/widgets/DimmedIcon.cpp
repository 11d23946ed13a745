/*
 * Makes a copy of an icon whose disabled state is a grey, half-transparent version of its normal
 * pixmap. Both states are provided at the given size and at twice that size.
 */
#include "ui/widgets/DimmedIcon.h"

#include <QImage>
#include <QPixmap>

namespace galopex {

namespace {

// Grey from the pixel's own brightness, at half its opacity.
QPixmap dimmed(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Greys fall in 128..255: black (grey 0) becomes 128 and white (255) becomes 128 + 127
            // = 255, so the result stays light.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon withDimmedLook(const QIcon& icon, const QSize& size) {
    QIcon result;
    for (const QSize& s : {size, size * 2}) {
        const QPixmap normal = icon.pixmap(s);
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(dimmed(normal), QIcon::Disabled);
    }
    return result;
}

}  // namespace galopex
