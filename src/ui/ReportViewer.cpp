/*
 * Opens a report file in the system's document viewer; when that fails, it tells the user where
 * the report was written. showReport opens the file only if writeReport returned true, because &&
 * stops at the first false.
 */
#include "ui/ReportViewer.h"

#include "files/reports/ReportFile.h"
#include "ui/DocumentOpener.h"
#include "ui/MessageBoxes.h"

namespace galopex {

bool openReport(const std::string& path, MessageBoxes& boxes, DocumentOpener& opener) {
    if (opener.open(path)) return true;
    boxes.error(
        "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (no se ha podido abrir el visor de "
        "textos; el informe está escrito en " +
        path + ")");
    return false;
}

bool showReport(const std::string& path, const std::string& utf8Text, MessageBoxes& boxes,
                DocumentOpener& opener) {
    return writeReport(path, utf8Text, boxes) && openReport(path, boxes, opener);
}

}  // namespace galopex
