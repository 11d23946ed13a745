#include "cli/SummaryCommand.h"

#include <iostream>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "core/Progress.h"
#include "files/AsciiBetImport.h"
#include "files/ReportFile.h"
#include "files/SummaryReport.h"

namespace galopex {

int runSummaryCommand(const std::vector<std::string>& args) {
    CommandLine line("summary", "el fichero BASE", {"--import", "--report"});
    if (!line.read(args)) return kExitUsage;
    const std::optional<std::string> import = line.value("--import");
    const std::string path = line.value("--report").value_or(reportPath("RESUMEN"));
    if (line.overwritesAnInput(path, {line.file(), import})) return kExitUsage;

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    Progress progress;
    if (!loadCommandBase(model, line.file(), import.has_value(), notifier)) return kExitError;
    // A summary of a failed import would describe an empty base as if it were the file's.
    if (import && !importAsciiBets(model, *import, displayName(*import), progress, notifier))
        return kExitError;

    if (!writeSummaryReport(model, path, notifier)) return kExitError;
    std::cout << path << '\n';
    return kExitOk;
}

}  // namespace galopex
