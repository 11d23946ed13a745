#include "ui/messages/ReportViewer.h"

#include "files/reports/ReportFile.h"
#include "ui/messages/DocumentOpener.h"
#include "ui/messages/MessageBoxes.h"
#include "ui/messages/UnopenedFileMessages.h"

namespace galopex {

bool openReport(const std::string& path, MessageBoxes& boxes, DocumentOpener& opener) {
    if (opener.open(path)) return true;
    // The report is written: no error, only where to find it, since no viewer showed it.
    boxes.warning(reportNotShownMessage(path));
    return false;
}

bool showReport(const std::string& path, const std::string& utf8Text, MessageBoxes& boxes,
                DocumentOpener& opener) {
    return writeReport(path, utf8Text, boxes) && openReport(path, boxes, opener);
}

}  // namespace galopex
