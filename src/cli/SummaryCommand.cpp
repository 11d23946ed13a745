#include "cli/SummaryCommand.h"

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
#include "files/SummaryReport.h"

namespace galopex {

namespace {

struct SummaryArguments {
    std::string base;
    std::optional<std::string> import;
    std::optional<std::string> report;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli summary: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, SummaryArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--import" || a == "--report") {
            if (i + 1 >= args.size()) return usageError("falta el valor de " + a);
            (a == "--import" ? out.import : out.report) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.base.empty()) {
            out.base = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.base.empty()) return usageError("falta el fichero BASE");
    return std::nullopt;
}

std::string displayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

int runSummaryCommand(const std::vector<std::string>& args) {
    SummaryArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    Progress progress;

    if (arguments.import) model.switchBaseSource(1, notifier);
    BaseLoadResult loaded = loadBase(model, arguments.base, displayName(arguments.base));
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    if (loaded.fileUnreadable) return kExitError;
    // A summary of a failed import would describe an empty base as if it were the file's.
    if (arguments.import && !importAsciiBets(model, *arguments.import,
                                             displayName(*arguments.import), progress, notifier))
        return kExitError;

    std::string path = arguments.report.value_or(reportPath("RESUMEN"));
    if (!writeSummaryReport(model, path, notifier)) return kExitError;
    std::cout << path << '\n';
    return kExitOk;
}

}  // namespace galopex
