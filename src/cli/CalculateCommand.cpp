#include "cli/CalculateCommand.h"

#include <functional>
#include <iostream>
#include <optional>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/StopLimits.h"
#include "cli/Usage.h"
#include "cli/UserInterrupt.h"
#include "core/ShortestListText.h"
#include "core/WholeNumber.h"
#include "files/bets/AsciiBetImport.h"
#include "files/bets/BetLines.h"
#include "files/bets/BetSourceLines.h"
#include "pipeline/Calculation.h"
#include "pipeline/DirectBets.h"

namespace galopex {

namespace {

// A stop before the run had a list: there is nothing to write, and a part of the bets would pass
// for the whole of them.
const char* const kStoppedWithoutList =
    "No se ha escrito ningún fichero: el proceso se detuvo antes de tener una lista de apuestas.";

void printCounters(const Session& session, int64_t cycles) {
    const AppState& state = session.state();
    std::cout << "Ap. Iniciales : " << state.totalDev << '\n'
              << "Ap. Importadas : " << state.importedCount << '\n'
              << "Ap. Condiciona. : " << state.conditionedCount << '\n'
              << "Apu. reducción : " << session.reductionShown << '\n'
              << "NºCiclos : " << cycles << '\n';
    if (session.lowerBoundShown > 0) {
        std::cout << kLowerBoundCaption << ' ' << session.lowerBoundShown << '\n';
        if (session.lowerBoundShown == session.reductionShown)
            std::cout << kShortestPossible << '\n';
    }
}

// A run that reduces nothing goes from the forecast straight to the file: no list is made.
int calculateDirectly(Session& session, Progress& progress, Notifier& notifier,
                      const std::string& output, const std::function<void()>& endShown) {
    // The cycle and time limits are the cycles' own, and this run has none.
    progress.startPhase();
    DirectBets bets(session, progress);
    int64_t lines = 0;
    std::string error;
    const bool written = streamBetSource([&bets](BetList& block) { return bets.next(block); },
                                         output, progress, lines, error);
    endShown();
    if (!written && progress.stopRequested()) {
        std::cerr << kStoppedWithoutList << '\n';
        return kExitError;
    }
    if (!bets.finish(notifier)) return kExitError;
    if (!written) {
        if (!error.empty()) notifier.error(saveFailureMessage(error));
        return kExitError;
    }
    printCounters(session, 0);
    return kExitOk;
}

}  // namespace

int runCalculateCommand(const std::vector<std::string>& args) {
    CommandLine line("calculate", "el fichero BASE",
                     {"--import", "--stop-by", "--cycles", "--seconds", "--optimize",
                      "--optimize-steps", "--threads", "--output"},
                     {"--progress"});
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
        ConsoleProgress importProgress;
        if (line.has("--progress")) importProgress.showImport(*import);
        importAsciiBets(session, *import, displayName(*import), importProgress, notifier);
    }

    Calculation calculation(session, progress, notifier);
    std::optional<ReductionSettings> settings = calculation.prepare();
    if (!settings) return kExitError;
    if (limits.optimizeSeconds || limits.optimizeSteps > 0) {
        const double seconds = limits.optimizeSeconds.value_or(0);
        settings->optimize = seconds > 0 || limits.optimizeSteps > 0;
        // Steps alone bound the search: the time is then no limit.
        settings->optimizeSeconds = seconds > 0 ? seconds : kUnlimitedSeconds;
    }
    settings->optimizeSteps = limits.optimizeSteps;
    settings->optimizeThreads = limits.threads;
    if (line.has("--progress")) progress.show();
    // Ctrl+C ends the run as "Detener" does: what it has found is written all the same.
    UserInterrupt interrupt(progress);
    const auto endShown = [&] {
        progress.endShown();
        if (interrupt.happened()) std::cerr << UserInterrupt::kStoppedMessage << '\n';
    };
    // Here the run is the writing: a stop leaves no file, as there is no best list.
    if (DirectBets::suits(session, *settings))
        return calculateDirectly(session, progress, notifier, output, endShown);
    const bool ran = calculation.execute(*settings);
    endShown();
    if (!ran) return kExitError;
    if (interrupt.happened() && session.reductionShown == 0) {
        std::cerr << kStoppedWithoutList << '\n';
        return kExitError;
    }
    // Only the final list is written from here on: the rest goes before the lines are made.
    state.releaseWorkingLists();

    if (!writeBetLines(state.finalBets, session.reductionShown, output, notifier))
        return kExitError;
    printCounters(session, calculation.cycles());
    return kExitOk;
}

}  // namespace galopex
