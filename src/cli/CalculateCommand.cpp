#include "cli/CalculateCommand.h"

#include <iostream>
#include <optional>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/StopLimits.h"
#include "cli/Usage.h"
#include "core/ShortestListText.h"
#include "core/WholeNumber.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "pipeline/Calculation.h"

namespace galopex {

int runCalculateCommand(const std::vector<std::string>& args) {
    CommandLine line("calculate", "el fichero BASE",
                     {"--import", "--stop-by", "--cycles", "--seconds", "--optimize",
                      "--optimize-steps", "--threads", "--output"});
    if (!line.read(args, {"--output"})) return kExitUsage;
    const std::string stopBy = line.value("--stop-by").value_or("percentage");
    if (stopBy != "percentage" && stopBy != "columns")
        return line.usageError("--stop-by admite percentage o columns");
    StopLimits limits;
    if (!readStopLimits(line, limits)) return kExitUsage;
    const std::optional<std::string> import = line.value("--import");
    const std::string output = *line.value("--output");
    if (line.overwritesAnInput(output, {line.file(), import})) return kExitUsage;

    AppState state;
    Session session(state);
    ConsoleNotifier notifier;
    ConsoleProgress progress(limits.cycles, limits.seconds);
    if (!loadCommandBase(session, line.file(), import.has_value(), notifier)) return kExitError;
    session.options.byColumns = stopBy == "columns";
    // A failed import leaves nothing imported; the calculation then says there is nothing.
    // The import gets a progress of its own: the run's cycle and time limits are not for it.
    if (import) {
        Progress importProgress;
        importAsciiBets(session, *import, displayName(*import), importProgress, notifier);
    }

    Calculation calculation(session, progress, notifier);
    std::optional<ReductionSettings> settings = calculation.prepare();
    if (!settings) return kExitError;
    if (limits.optimizeSeconds > 0 || limits.optimizeSteps > 0) {
        settings->optimize = true;
        // Steps alone bound the search: the time is then no limit.
        settings->optimizeSeconds =
            limits.optimizeSeconds > 0 ? limits.optimizeSeconds : kUnlimitedSeconds;
    }
    settings->optimizeSteps = limits.optimizeSteps;
    settings->optimizeThreads = limits.threads;
    if (!calculation.execute(*settings)) return kExitError;
    // Only the final list is written from here on: the rest goes before the lines are made.
    state.releaseWorkingLists();

    if (!writeBetLines(state.finalBets, session.reductionShown, output, notifier))
        return kExitError;
    std::cout << "Ap. Iniciales : " << state.totalDev << '\n'
              << "Ap. Importadas : " << state.importedCount << '\n'
              << "Ap. Condiciona. : " << session.state().conditionedCount << '\n'
              << "Apu. reducción : " << session.reductionShown << '\n'
              << "NºCiclos : " << calculation.cycles() << '\n';
    if (session.lowerBoundShown > 0) {
        std::cout << kLowerBoundCaption << ' ' << session.lowerBoundShown << '\n';
        if (session.lowerBoundShown == session.reductionShown)
            std::cout << kShortestPossible << '\n';
    }
    return kExitOk;
}

}  // namespace galopex
