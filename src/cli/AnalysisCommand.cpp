/*
 * Runs the analysis command. It reads the options, imports the bet file into a fresh AppState
 * through a Session and prints one line per pair from the imported final bets. It then builds the
 * position table from the counts the import left in the horse tables and writes the table as the
 * report. The import has to come first, because the pair list and the table both read what it
 * stored in the state.
 */
#include "cli/AnalysisCommand.h"

#include <iostream>
#include <optional>

#include "checking/AnalysisReport.h"
#include "checking/ListToCheck.h"
#include "checking/PairCounts.h"
#include "checking/PercentText.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/Usage.h"
#include "core/DecimalSeparator.h"
#include "core/Session.h"
#include "files/reports/ReportFile.h"

namespace galopex {

int runAnalysisCommand(const std::vector<std::string>& args) {
    CommandLine line("analysis", "el fichero de apuestas", {"--report"},
                     {"--percent", "--progress"});
    if (!line.read(args)) return kExitUsage;
    const std::string path = line.value("--report").value_or(reportPath(kAnalysisReportName));
    // This is checked before anything is read, because writing the report over the bet file would
    // destroy the input.
    if (line.overwritesAnInput(path, {line.file()})) return kExitUsage;

    AppState state;
    Session session(state);
    ConsoleNotifier notifier;
    ConsoleProgress progress;
    if (line.has("--progress")) progress.showImport(line.file());
    int32_t betCount = importListToCheck(session, line.file(), progress, notifier);
    progress.endShown();
    // A file with no bets ends here with the error status, before any pair line or report.
    if (betCount == 0) return kExitError;

    for (const std::string& pairLine : PairCounts(state.finalBets, betCount).lines())
        std::cout << pairLine << '\n';

    // The import counted the horses at each position already.
    AnalysisTable table(PositionCounts(state.horseTables.occurrences, betCount),
                        std::string(1, userDecimalSeparator()));
    if (line.has("--percent")) table.setDisplay(AnalysisDisplay::Percentages);
    return writeReport(path, analysisReportText(table), notifier) ? kExitOk : kExitError;
}

}  // namespace galopex
