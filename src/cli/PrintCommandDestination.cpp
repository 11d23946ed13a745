#include "cli/PrintCommandDestination.h"

#include "cli/CommandLine.h"

namespace galopex {

std::optional<PrintDestination> commandDestination(const CommandLine& line) {
    std::optional<std::string> pdf = line.value("--pdf");
    std::optional<std::string> printer = line.value("--printer");
    if (pdf.has_value() == printer.has_value()) {
        line.usageError("dé --pdf FICHERO o --printer IMPRESORA, uno solo");
        return std::nullopt;
    }
    if (pdf) return PrintDestination::pdfFile(*pdf);
    return PrintDestination::printer(*printer);
}

}  // namespace galopex
