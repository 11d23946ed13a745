/*
 * Writes a scrutiny or analysis report through writeReport and turns its failure text into one
 * error message.
 */
#include "checking/CheckingReport.h"

#include "core/Notifier.h"
#include "files/ReportFile.h"

namespace galopex {

bool writeCheckingReport(const std::string& path, const std::string& utf8Text, Notifier& notifier) {
    std::string error;
    if (writeReport(path, utf8Text, error)) return true;
    notifier.error("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + error + ")");
    return false;
}

}  // namespace galopex
