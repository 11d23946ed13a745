#include "cli/AnalysisCommand.h"

#include <clocale>
#include <iostream>
#include <optional>

#include "checking/AnalysisReport.h"
#include "checking/CheckingReport.h"
#include "checking/ListToCheck.h"
#include "checking/PairCounts.h"
#include "checking/PercentText.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "files/ReportFile.h"

namespace galopex {

namespace {

struct AnalysisArguments {
    std::string bets;
    bool percent = false;
    std::optional<std::string> report;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli analysis: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, AnalysisArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--percent") {
            out.percent = true;
        } else if (a == "--report") {
            if (i + 1 >= args.size()) return usageError("falta el valor de " + a);
            out.report = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.bets.empty()) {
            out.bets = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.bets.empty()) return usageError("falta el fichero de apuestas");
    return std::nullopt;
}

}  // namespace

int runAnalysisCommand(const std::vector<std::string>& args) {
    AnalysisArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;
    // Percentages take the decimal separator of the user's locale.
    std::setlocale(LC_ALL, "");

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    int32_t betCount = importListToCheck(model, arguments.bets, notifier);
    if (betCount == 0) return kExitError;

    for (const std::string& line : PairCounts(state.finalBets, betCount).lines())
        std::cout << line << '\n';

    AnalysisTable table(PositionCounts(state.finalBets, betCount), localeDecimalSeparator());
    if (arguments.percent) table.setDisplay(AnalysisDisplay::Percentages);
    std::string path = arguments.report.value_or(reportPath(kAnalysisReportName));
    return writeCheckingReport(path, analysisReportText(table), notifier) ? kExitOk : kExitError;
}

}  // namespace galopex
