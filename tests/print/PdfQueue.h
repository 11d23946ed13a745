#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <algorithm>

namespace galopex::test {

// The CUPS queue that scripts/ensure-cups.sh sets up: a cups-pdf printer that writes every job
// as a PDF file into the folder named in its own configuration file.
inline const QString kPdfQueue = QStringLiteral("GALOPEX-PDF");
inline const QString kPdfQueueConfiguration = QStringLiteral("/etc/cups/cups-pdf-galopex.conf");

// The folder the queue writes into; empty when the queue is not there.
inline QString pdfQueueFolder() {
    if (!QPrinterInfo::availablePrinterNames().contains(kPdfQueue)) return {};
    QFile configuration(kPdfQueueConfiguration);
    if (!configuration.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(configuration.readAll());
    const auto match =
        QRegularExpression(QStringLiteral("^Out\\s+(\\S+)"), QRegularExpression::MultilineOption)
            .match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Why queue tests cannot run here, for a skip message.
inline QString pdfQueueMissing() {
    return QStringLiteral(
               "no CUPS queue %1 with its cups-pdf folder; scripts/ensure-cups.sh sets it up")
        .arg(kPdfQueue);
}

// In CI the queue is always set up, so its absence there is a failure, not a reason to skip.
inline bool pdfQueueRequired() {
    return qEnvironmentVariable("CI") == QStringLiteral("true");
}

// Removes the queue's earlier files whose names match `job` (a name pattern) so that a wait
// sees only new ones.
inline void clearQueueFiles(const QString& folder, const QString& job) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({job + QStringLiteral("*.pdf")}, QDir::Files))
        dir.remove(name);
}

// Waits until the queue has written `count` complete files whose names start with `job`
// (spaces become underscores), in the order of their job numbers. Fewer when the time runs
// out.
inline QStringList waitForQueueFiles(const QString& folder, const QString& job, int count,
                                     int milliseconds = 60000) {
    QElapsedTimer timer;
    timer.start();
    QDir dir(folder);
    QStringList found;
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents();
        found = dir.entryList({job + QStringLiteral("*.pdf")}, QDir::Files);
        bool complete = found.size() >= count;
        // cups-pdf writes the file in place; wait until its size stops changing.
        qint64 before = 0;
        for (const QString& name : found) before += QFileInfo(dir.filePath(name)).size();
        QThread::msleep(400);
        qint64 after = 0;
        for (const QString& name : found) after += QFileInfo(dir.filePath(name)).size();
        if (complete && before == after && after > 0) break;
    }
    auto jobNumber = [](const QString& name) {
        return QRegularExpression(QStringLiteral("job_(\\d+)")).match(name).captured(1).toInt();
    };
    std::sort(found.begin(), found.end(),
              [&](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
    for (QString& name : found) name = dir.filePath(name);
    return found;
}

}  // namespace galopex::test
