/*
 * Runs the own-system command. After checking its options, it loads the base into one session and
 * loads the own system file into a LoadedSystem, then prints its bet count and shape. It then
 * generates bets onto the base's forecast grid and writes the final bets as lines to the output
 * file. Each failing step returns the error status, and running out of memory during generation is
 * reported as a message rather than ending the program.
 */
#include "cli/OwnSystemCommand.h"

#include <iostream>
#include <new>
#include <optional>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/Usage.h"
#include "core/Session.h"
#include "files/bets/BetLines.h"
#include "ownsystems/LoadedSystem.h"
#include "ownsystems/SystemGeneration.h"

namespace galopex {

namespace {

bool generate(AppState& state, const LoadedSystem& system, const ForecastGrid& grid,
              Notifier& notifier) {
    try {
        return produceOwnSystem(state, system, grid, notifier);
    } catch (const std::bad_alloc&) {
        notifier.error(kOwnSystemMemoryMessage);
        return false;
    }
}

}  // namespace

int runOwnSystemCommand(const std::vector<std::string>& args) {
    CommandLine line("own-system", "el fichero del sistema", {"--base", "--output"},
                     {"--progress"});
    if (!line.read(args, {"--base", "--output"})) return kExitUsage;
    if (line.overwritesAnInput(*line.value("--output"), {line.file(), line.value("--base")}))
        return kExitUsage;

    AppState state;
    Session session(state);
    ConsoleNotifier notifier;
    ConsoleProgress progress;

    if (!loadCommandBase(session, *line.value("--base"), false, notifier)) return kExitError;

    LoadedSystem system;
    if (line.has("--progress")) progress.showImport(line.file());
    const bool loaded = loadOwnSystem(state, system, line.file(), progress, notifier);
    progress.endShown();
    if (!loaded) return kExitError;
    std::cout << "Apuestas cargadas : " << system.count << '\n'
              << "Tipo Sistema cargado : " << shapeText(system.shape) << ' '
              << sortedShapeText(system.shape) << '\n';
    if (!generate(state, system, session.grid, notifier)) return kExitError;

    return writeBetLines(state.finalBets, state.finalCount, *line.value("--output"), notifier)
               ? kExitOk
               : kExitError;
}

}  // namespace galopex
