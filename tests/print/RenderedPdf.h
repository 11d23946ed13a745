#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace galopex::test {

// The pages of a PDF file as images at `dpi`, through poppler's pdftoppm.
inline std::vector<QImage> renderPdf(const QString& pdf, int dpi) {
    QTemporaryDir folder;
    // Its warnings about the glyphs of printed PDF files are no concern of the tests.
    QProcess render;
    render.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
         QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("page"))});
    render.waitForFinished(120000);
    std::vector<QImage> pages;
    const QStringList names =
        QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) pages.emplace_back(folder.filePath(name));
    return pages;
}

// The text of a PDF file, through poppler's pdftotext.
inline QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-q"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of ink of a page, top to bottom, as the left edges of their first ink (pixels):
// what a page of text lines looks like when its text cannot be read back.
inline std::vector<int> inkLineStarts(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_Grayscale8);
    std::vector<int> starts;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x)
            if (image.constScanLine(y)[x] < 128) first = x;
        if (first >= 0 && !inLine) starts.push_back(first);
        if (first >= 0 && inLine) starts.back() = std::min(starts.back(), first);
        inLine = first >= 0;
    }
    return starts;
}

}  // namespace galopex::test
