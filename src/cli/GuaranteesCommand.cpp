#include "cli/GuaranteesCommand.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "core/Progress.h"
#include "files/AsciiBetImport.h"
#include "files/BaseReader.h"
#include "files/ReportFile.h"
#include "guarantees/GuaranteeCalculation.h"
#include "guarantees/GuaranteeDisplay.h"
#include "guarantees/GuaranteeReport.h"
#include "guarantees/GuaranteeUniverse.h"
#include "guarantees/PercentPattern.h"

namespace galopex {

namespace {

struct GuaranteesArguments {
    std::string bets;
    std::string base;
    UniverseKind universe = UniverseKind::Total;
    std::optional<std::string> report;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli guarantees: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, GuaranteesArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--base" || a == "--universe" || a == "--report") {
            if (i + 1 >= args.size()) return usageError("falta el valor de " + a);
            const std::string& value = args[++i];
            if (a == "--base") {
                out.base = value;
            } else if (a == "--report") {
                out.report = value;
            } else if (value == "total" || value == "conditioned") {
                out.universe = value == "total" ? UniverseKind::Total : UniverseKind::Conditioned;
            } else {
                return usageError("--universe admite total o conditioned");
            }
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.bets.empty()) {
            out.bets = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.bets.empty()) return usageError("falta el fichero de apuestas");
    if (out.base.empty()) return usageError("falta --base");
    return std::nullopt;
}

std::string displayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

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
    GuaranteesArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;

    AppState baseState;
    MainWindowModel base(baseState);
    BaseLoadResult loaded = loadBase(base, arguments.base, displayName(arguments.base));
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    if (loaded.fileUnreadable) return kExitError;

    // The import clears the grid it fills, so the list gets a model of its own and the base's
    // forecast stays the universe.
    AppState listState;
    MainWindowModel list(listState);
    ConsoleNotifier notifier;
    Progress progress;
    if (!importAsciiBets(list, arguments.bets, displayName(arguments.bets), progress, notifier))
        return kExitError;

    // The checks of the main window before it opens the guarantees window.
    if (baseState.totalDev == 0) {
        notifier.error("ERROR: Apuestas TOTALES igual a 0.");
        return kExitError;
    }
    if (list.reductionShown == 0) {
        notifier.error("ERROR: No hay apuestas generadas.");
        return kExitError;
    }

    GuaranteeUniverse universe(base, arguments.universe);
    GuaranteeCalculation calculation(universe, listState.finalBets, list.reductionShown,
                                     comparedPositions(base), progress);
    GuaranteeStats stats;
    calculation.run(stats);
    GuaranteeDisplay display(systemDecimalSeparator());
    display.showResults(stats);

    std::string error;
    std::string path = arguments.report.value_or(reportPath("GARANTIAS"));
    if (!writeGuaranteeReport(path, display, stats, error)) {
        std::cerr << kGuaranteeReportFailure << " (" << error << ")\n";
        return kExitError;
    }
    printSummary(display.summary());
    return kExitOk;
}

}  // namespace galopex
