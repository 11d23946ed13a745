/*
 * Chooses where a printing command sends its output from the --pdf and --printer options, and
 * turns every other combination into a usage error.
 */
#include "cli/PrintCommandDestination.h"

#include "cli/CommandLine.h"

namespace galopex {

std::optional<PrintDestination> commandDestination(
    const CommandLine& line, const std::vector<std::optional<std::string>>& inputs) {
    std::optional<std::string> pdf = line.value("--pdf");
    std::optional<std::string> printer = line.value("--printer");
    // True when both are given or neither is, since exactly one is allowed.
    if (pdf.has_value() == printer.has_value()) {
        line.usageError("dé --pdf FICHERO o --printer IMPRESORA, uno solo");
        return std::nullopt;
    }
    // An empty name would leave the choice of a printer to the system.
    if ((pdf && pdf->empty()) || (printer && printer->empty())) {
        line.usageError(pdf ? "el nombre del fichero PDF está vacío"
                            : "el nombre de la impresora está vacío");
        return std::nullopt;
    }
    // Only a PDF is a file that could overwrite an input, so a printer name is never checked
    // against them.
    if (pdf && line.overwritesAnInput(*pdf, inputs)) return std::nullopt;
    if (pdf) return PrintDestination::pdfFile(*pdf);
    return PrintDestination::printer(*printer);
}

}  // namespace galopex
