#include "cli/CalculateCommand.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/Usage.h"
#include "core/Calculation.h"
#include "core/WholeNumber.h"
#include "files/AsciiBetImport.h"
#include "files/AtomicFile.h"
#include "files/BaseReader.h"
#include "files/BetLines.h"

namespace galopex {

namespace {

struct CalculateArguments {
    std::string base;
    std::optional<std::string> import;
    bool byColumns = false;
    int64_t cycles = 0;  // 0: no cycle limit
    double seconds = 10.0;
    std::string output;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli calculate: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, CalculateArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            (void)name;
            return args[++i];
        };
        if (a == "--import" || a == "--stop-by" || a == "--cycles" || a == "--seconds" ||
            a == "--output") {
            std::optional<std::string> v = value(a.c_str());
            if (!v) return usageError("falta el valor de " + a);
            if (a == "--import") {
                out.import = *v;
            } else if (a == "--output") {
                out.output = *v;
            } else if (a == "--stop-by") {
                if (*v != "percentage" && *v != "columns")
                    return usageError("--stop-by admite percentage o columns");
                out.byColumns = *v == "columns";
            } else if (a == "--cycles") {
                std::optional<int64_t> n = parseWholeNumber(*v);
                if (!n || *n < 1)
                    return usageError("--cycles necesita un número entero mayor que 0");
                out.cycles = *n;
            } else {
                char* end = nullptr;
                double s = std::strtod(v->c_str(), &end);
                if (v->empty() || *end != '\0' || !(s > 0))
                    return usageError("--seconds necesita un número de segundos mayor que 0");
                out.seconds = s;
            }
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.base.empty()) {
            out.base = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.base.empty()) return usageError("falta el fichero BASE");
    if (out.output.empty()) return usageError("falta --output");
    return std::nullopt;
}

std::string displayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

int runCalculateCommand(const std::vector<std::string>& args) {
    CalculateArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    ConsoleProgress progress(arguments.cycles, arguments.seconds);

    if (arguments.import) model.switchBaseSource(1, notifier);
    BaseLoadResult loaded = loadBase(model, arguments.base, displayName(arguments.base));
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    if (loaded.fileUnreadable) return kExitError;

    model.options.byColumns = arguments.byColumns;
    if (arguments.import)
        importAsciiBets(model, *arguments.import, displayName(*arguments.import), progress,
                        notifier);

    Calculation calculation(model, progress, notifier);
    if (!calculation.run()) return kExitError;

    std::string error;
    if (!writeFileReplacing(arguments.output, betLinesText(state.finalBets, model.reductionShown),
                            error)) {
        std::cerr << "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO (" << error << ")\n";
        return kExitError;
    }
    std::cout << "Ap. Iniciales : " << state.totalDev << '\n'
              << "Ap. Importadas : " << state.importedCount << '\n'
              << "Ap. Condiciona. : " << model.conditionedShown << '\n'
              << "Apu. reducción : " << model.reductionShown << '\n'
              << "NºCiclos : " << calculation.cycles() << '\n';
    return kExitOk;
}

}  // namespace galopex
