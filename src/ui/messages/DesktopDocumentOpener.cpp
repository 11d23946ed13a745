/*
 * Turns the path into a local file URL and reports whether the desktop accepted opening it.
 */
#include "ui/messages/DesktopDocumentOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace galopex {

bool DesktopDocumentOpener::open(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace galopex
