/*
 * Runs the summary command: it loads the base file, imports the optional bet file into the same
 * session, writes that session's summary report and prints the report's path.
 */
#include "cli/SummaryCommand.h"

#include <iostream>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/reports/ReportFile.h"
#include "files/reports/SummaryReport.h"

namespace galopex {

int runSummaryCommand(const std::vector<std::string>& args) {
    CommandLine line("summary", "el fichero BASE", {"--import", "--report"});
    if (!line.read(args)) return kExitUsage;
    const std::optional<std::string> import = line.value("--import");
    const std::string path = line.value("--report").value_or(reportPath(kSummaryReportName));
    // The optional import file is checked against the report path along with the base.
    if (line.overwritesAnInput(path, {line.file(), import})) return kExitUsage;

    AppState state;
    Session session(state);
    ConsoleNotifier notifier;
    Progress progress;
    // The base load is told whether --import was given.
    if (!loadCommandBase(session, line.file(), import.has_value(), notifier)) return kExitError;
    // A summary of a failed import would describe an empty base as if it were the file's.
    if (import && !importAsciiBets(session, *import, displayName(*import), progress, notifier))
        return kExitError;

    if (!writeReport(path, summaryText(session), notifier)) return kExitError;
    // Only the path is printed, since the summary itself is in the file.
    std::cout << path << '\n';
    return kExitOk;
}

}  // namespace galopex
