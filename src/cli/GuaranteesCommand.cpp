#include "cli/GuaranteesCommand.h"

#include <iostream>
#include <optional>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/Usage.h"
#include "cli/UserInterrupt.h"
#include "core/DecimalSeparator.h"
#include "core/FinalListCheck.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/reports/ReportFile.h"
#include "guarantees/GuaranteeCalculation.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeReport.h"
#include "guarantees/GuaranteeUniverse.h"
#include "guarantees/PercentPattern.h"
#include "pipeline/CalculationMessages.h"

namespace galopex {

namespace {

// The summary box's CR LF line ends become the console's.
void printSummary(const std::string& summary) {
    if (summary.empty()) return;
    std::string text;
    for (char c : summary)
        if (c != '\r') text += c;
    std::cout << text << '\n';
}

}  // namespace

int runGuaranteesCommand(const std::vector<std::string>& args) {
    CommandLine line("guarantees", "el fichero de apuestas", {"--base", "--universe", "--report"},
                     {"--progress"});
    if (!line.read(args, {"--base"})) return kExitUsage;
    const std::string universeName = line.value("--universe").value_or("total");
    if (universeName != "total" && universeName != "conditioned")
        return line.usageError("--universe admite total o conditioned");
    const UniverseKind kind =
        universeName == "total" ? UniverseKind::Total : UniverseKind::Conditioned;
    const std::string path = line.value("--report").value_or(reportPath(kGuaranteesReportName));
    if (line.overwritesAnInput(path, {line.file(), line.value("--base")})) return kExitUsage;

    AppState baseState;
    Session base(baseState);
    ConsoleNotifier notifier;
    if (!loadCommandBase(base, *line.value("--base"), false, notifier)) return kExitError;

    // The import clears the grid it fills, so the list gets a session of its own and the base's
    // forecast stays the universe.
    AppState listState;
    Session list(listState);
    ConsoleProgress progress;
    if (line.has("--progress")) progress.showImport(line.file());
    if (!importAsciiBets(list, line.file(), displayName(line.file()), progress, notifier))
        return kExitError;

    // The checks made before the guarantees of a list are shown.
    if (std::string problem = finalListProblem(baseState.totalDev, list.reductionShown);
        !problem.empty()) {
        notifier.error(problem);
        return kExitError;
    }

    GuaranteeUniverse universe(base, kind, baseState.conditions);
    GuaranteeCalculation calculation(universe, listState.finalBets, list.reductionShown,
                                     comparedPositions(base), progress);
    GuaranteeStats stats;
    {
        // Ctrl+C stops the run as "Detener" does: figures of part of the universe would read as
        // guarantees of the whole, so no report is written.
        UserInterrupt interrupt(progress);
        const bool completed = calculation.run(stats);
        progress.endShown();
        if (!completed) {
            std::cerr << UserInterrupt::kStoppedMessage << '\n';
            return kExitError;
        }
    }
    // The window shows nothing for an empty universe; here that must not pass for success.
    if (stats.results < 1) {
        notifier.error(kAllEliminatedMessage);
        return kExitError;
    }
    GuaranteeDisplay display(userDecimalSeparator());
    display.showResults(stats);

    if (!writeReport(path, guaranteeReportFileText(display, stats), notifier)) return kExitError;
    printSummary(display.summary());
    return kExitOk;
}

}  // namespace galopex
