#include "cli/ScrutinyCommand.h"

#include <iostream>
#include <optional>

#include "checking/CheckingReport.h"
#include "checking/ListToCheck.h"
#include "checking/PrizeSummary.h"
#include "checking/PrizesReport.h"
#include "checking/ScrutinyResult.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "files/ReportFile.h"

namespace galopex {

namespace {

struct ScrutinyArguments {
    std::string bets;
    std::optional<WinningColumn> winning;
    std::optional<std::string> report;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli scrutiny: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, ScrutinyArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--winning" || a == "--report") {
            if (i + 1 >= args.size()) return usageError("falta el valor de " + a);
            const std::string& value = args[++i];
            if (a == "--report") {
                out.report = value;
                continue;
            }
            std::string problem;
            out.winning = parseWinningColumn(value, problem);
            if (!out.winning) return usageError("--winning: " + problem);
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.bets.empty()) {
            out.bets = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.bets.empty()) return usageError("falta el fichero de apuestas");
    if (!out.winning) return usageError("falta --winning");
    return std::nullopt;
}

}  // namespace

int runScrutinyCommand(const std::vector<std::string>& args) {
    ScrutinyArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    int32_t betCount = importListToCheck(model, arguments.bets, notifier);
    if (betCount == 0) return kExitError;

    state.winningColumn = *arguments.winning;
    ScrutinyResult result = scrutinise(state.finalBets, betCount, state.winningColumn);
    state.prizeCounts = result.counts;
    for (const std::string& line : prizeSummaryLines(result.betCount(), result.counts))
        std::cout << line << '\n';

    std::string path = arguments.report.value_or(reportPath(kPrizesReportName));
    return writeCheckingReport(path, prizesReportText(result), notifier) ? kExitOk : kExitError;
}

}  // namespace galopex
