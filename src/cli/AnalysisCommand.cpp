#include "cli/AnalysisCommand.h"

#include <clocale>
#include <iostream>
#include <optional>

#include "checking/AnalysisReport.h"
#include "checking/ListToCheck.h"
#include "checking/PairCounts.h"
#include "checking/PercentText.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "files/ReportFile.h"

namespace galopex {

int runAnalysisCommand(const std::vector<std::string>& args) {
    CommandLine line("analysis", "el fichero de apuestas", {"--report"}, {"--percent"});
    if (!line.read(args)) return kExitUsage;
    const std::string path = line.value("--report").value_or(reportPath(kAnalysisReportName));
    if (line.overwritesAnInput(path, {line.file()})) return kExitUsage;
    // Percentages take the decimal separator of the user's locale.
    std::setlocale(LC_ALL, "");

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    int32_t betCount = importListToCheck(model, line.file(), notifier);
    if (betCount == 0) return kExitError;

    for (const std::string& line : PairCounts(state.finalBets, betCount).lines())
        std::cout << line << '\n';

    AnalysisTable table(PositionCounts(state.finalBets, betCount), localeDecimalSeparator());
    if (line.has("--percent")) table.setDisplay(AnalysisDisplay::Percentages);
    return writeReport(path, analysisReportText(table), notifier) ? kExitOk : kExitError;
}

}  // namespace galopex
