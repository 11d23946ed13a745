/*
 * Runs the scrutiny command. It parses the winning column, imports the bet file into a session and
 * scrutinises the imported bets against that column. It then prints the prize summary lines and
 * writes the prizes report.
 */
#include "cli/ScrutinyCommand.h"

#include <iostream>
#include <optional>

#include "checking/ListToCheck.h"
#include "checking/PrizeSummary.h"
#include "checking/PrizesReport.h"
#include "checking/ScrutinyResult.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/Usage.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"

namespace galopex {

int runScrutinyCommand(const std::vector<std::string>& args) {
    CommandLine line("scrutiny", "el fichero de apuestas", {"--winning", "--report"},
                     {"--progress"});
    if (!line.read(args, {"--winning"})) return kExitUsage;
    std::string problem;
    std::optional<WinningColumn> winning = parseWinningColumn(*line.value("--winning"), problem);
    // A winning column that cannot be parsed is a usage error, with the parser's reason placed
    // after the option name.
    if (!winning) return line.usageError("--winning: " + problem);
    const std::string path = line.value("--report").value_or(reportPath(kPrizesReportName));
    if (line.overwritesAnInput(path, {line.file()})) return kExitUsage;

    AppState state;
    Session session(state);
    ConsoleNotifier notifier;
    ConsoleProgress progress;
    if (line.has("--progress")) progress.showImport(line.file());
    int32_t betCount = importListToCheck(session, line.file(), progress, notifier);
    progress.endShown();
    // Zero bets ends the command with the error status before any scrutiny runs or any report is
    // written.
    if (betCount == 0) return kExitError;

    state.winningColumn = *winning;
    ScrutinyResult result = scrutinise(state.finalBets, betCount, state.winningColumn);
    // The counts are kept in the session state as well as in the result that feeds the printed
    // lines and the report.
    state.prizeCounts = result.counts;
    for (const std::string& prizeLine : prizeSummaryLines(result.betCount(), result.counts))
        std::cout << prizeLine << '\n';

    return writeReport(path, prizesReportText(result), notifier) ? kExitOk : kExitError;
}

}  // namespace galopex
