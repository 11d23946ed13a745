/*
 * Finds and opens the PDF manual and builds the about message. manualPath tries the candidate
 * locations in order and returns the first regular file as a cleaned absolute path. openManual
 * then tells a missing file, an unreadable one and a failed open apart, each with its own message.
 */
#include "ui/main/HelpActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "core/ProgramIdentity.h"
#include "ui/messages/DocumentOpener.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/UnopenedFileMessages.h"

namespace galopex {

namespace {

// The list order is the search order: beside the executable, then ../share/galopex relative to it,
// then the first match in the generic data folders, if there is one.
QStringList manualCandidates() {
    const QString name = QString::fromLatin1(kManualFileName);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList candidates{programFolder.filePath(name),
                           programFolder.filePath(QStringLiteral("../share/galopex/") + name)};
    // An install whose executable was moved still finds its data through the system folders.
    const QString shared = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("galopex/") + name);
    if (!shared.isEmpty()) candidates << shared;
    return candidates;
}

}  // namespace

std::string manualPath() {
    for (const QString& candidate : manualCandidates()) {
        const QFileInfo file(candidate);
        // isFile rejects folders and missing paths. cleanPath folds the ../ part, so
        // /opt/app/bin/../share/galopex/x becomes /opt/app/share/galopex/x.
        if (file.isFile()) return QDir::cleanPath(file.absoluteFilePath()).toStdString();
    }
    return {};
}

void openManual(DocumentOpener& opener, MessageBoxes& boxes) {
    openManual(manualPath(), opener, boxes);
}

void openManual(const std::string& path, DocumentOpener& opener, MessageBoxes& boxes) {
    // The file is checked again because this overload may be given a path that did not come from
    // manualPath.
    if (path.empty() || !QFileInfo(QString::fromStdString(path)).isFile()) {
        boxes.error("ERROR: FICHERO DE AYUDA(ayudaGalopex.pdf) NO ENCONTRADO O ERRONEO");
        return;
    }
    const QString manual = QString::fromStdString(path);
    // The file is opened only to test that it can be read; it closes when the if statement ends.
    if (QFile file(manual); !file.open(QIODevice::ReadOnly)) {
        boxes.error("ERROR: FICHERO DE AYUDA ERRONEO");
        return;
    }
    // The manual is there and readable: a failure now is the system's lack of a PDF viewer.
    if (!opener.open(path)) boxes.warning(manualNotShownMessage(path));
}

std::string aboutText() {
    // CR LF is used on every platform. Two line ends in a row leave a blank line after the title.
    const std::string lineEnd = "\r\n";
    return std::string("GALOPEX") + lineEnd + lineEnd + "Versión : " + kProgramVersion + lineEnd +
           "Fecha : 17/12/2007" + lineEnd + kPublisherWeb;
}

void showAbout(MessageBoxes& boxes) {
    boxes.information("GALOPEX", aboutText());
}

}  // namespace galopex
