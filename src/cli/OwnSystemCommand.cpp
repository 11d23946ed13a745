#include "cli/OwnSystemCommand.h"

#include <filesystem>
#include <iostream>
#include <new>
#include <optional>

#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/MainWindowModel.h"
#include "core/Progress.h"
#include "files/AtomicFile.h"
#include "files/BaseReader.h"
#include "files/BetLines.h"
#include "ownsystems/LoadedSystem.h"
#include "ownsystems/SystemGeneration.h"

namespace galopex {

namespace {

struct OwnSystemArguments {
    std::string system;
    std::string base;
    std::string output;
};

int usageError(const std::string& what) {
    std::cerr << "galopex-cli own-system: " << what << "\n\n" << usageText();
    return kExitUsage;
}

// Parses the arguments; returns an exit status when they are wrong.
std::optional<int> parseArguments(const std::vector<std::string>& args, OwnSystemArguments& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--base" || a == "--output") {
            if (i + 1 >= args.size()) return usageError("falta el valor de " + a);
            (a == "--base" ? out.base : out.output) = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return usageError("opción desconocida " + a);
        } else if (out.system.empty()) {
            out.system = a;
        } else {
            return usageError("sobra el argumento " + a);
        }
    }
    if (out.system.empty()) return usageError("falta el fichero del sistema");
    if (out.base.empty()) return usageError("falta --base");
    if (out.output.empty()) return usageError("falta --output");
    return std::nullopt;
}

bool generate(AppState& state, const LoadedSystem& system, const ForecastGrid& grid,
              Notifier& notifier) {
    try {
        return produceOwnSystem(state, system, grid, notifier);
    } catch (const std::bad_alloc&) {
        notifier.error("ERROR: memoria insuficiente para generar el Sistema Propio");
        return false;
    }
}

}  // namespace

int runOwnSystemCommand(const std::vector<std::string>& args) {
    OwnSystemArguments arguments;
    if (std::optional<int> status = parseArguments(args, arguments)) return *status;

    AppState state;
    MainWindowModel model(state);
    ConsoleNotifier notifier;
    Progress progress;

    BaseLoadResult loaded =
        loadBase(model, arguments.base, std::filesystem::path(arguments.base).filename().string());
    if (!loaded.message.empty()) std::cerr << loaded.message << '\n';
    if (loaded.fileUnreadable) return kExitError;

    LoadedSystem system;
    if (!loadOwnSystem(state, system, arguments.system, progress, notifier)) return kExitError;
    std::cout << "Apuestas cargadas : " << system.count << '\n'
              << "Tipo Sistema cargado : " << shapeText(system.shape) << ' '
              << sortedShapeText(system.shape) << '\n';
    if (!generate(state, system, model.grid, notifier)) return kExitError;

    std::string error;
    if (!writeFileReplacing(arguments.output, betLinesText(state.finalBets, state.finalCount),
                            error)) {
        std::cerr << "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO (" << error << ")\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace galopex
