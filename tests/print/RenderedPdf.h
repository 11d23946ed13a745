#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace galopex::test {

// The pages of a PDF file as images at `dpi`, through poppler's pdftoppm.
inline std::vector<QImage> renderPdf(const QString& pdf, int dpi) {
    QTemporaryDir folder;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                       QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("page"))});
    std::vector<QImage> pages;
    const QStringList names =
        QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names) pages.emplace_back(folder.filePath(name));
    return pages;
}

// The text of a PDF file, through poppler's pdftotext.
inline QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace galopex::test
