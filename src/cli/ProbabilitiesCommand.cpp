/*
 * Runs the probabilities command. The base's win estimates become RaceChances, a separate session
 * imports the bet file, and PrizeChanceCalculation works out the chances for its shown bets. The
 * figures go to standard output and, with --report, to the file as well. The file is written first
 * with CR LF line ends, so a report failure ends the run before anything is printed.
 */
#include "cli/ProbabilitiesCommand.h"

#include <iostream>
#include <optional>

#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/Usage.h"
#include "core/DecimalSeparator.h"
#include "core/FinalListCheck.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "files/reports/ReportFile.h"
#include "odds/PrizeChanceText.h"
#include "odds/PrizeChances.h"
#include "odds/RaceChances.h"

namespace galopex {

int runProbabilitiesCommand(const std::vector<std::string>& args) {
    CommandLine line("probabilities", "el fichero de apuestas", {"--base", "--report"});
    if (!line.read(args, {"--base"})) return kExitUsage;
    const std::optional<std::string> report = line.value("--report");
    // --report is optional here, so it is checked against the inputs only when given.
    if (report && line.overwritesAnInput(*report, {line.file(), line.value("--base")}))
        return kExitUsage;

    AppState baseState;
    Session base(baseState);
    ConsoleNotifier notifier;
    if (!loadCommandBase(base, *line.value("--base"), false, notifier)) return kExitError;
    // Without any win estimate there is nothing to turn into race chances, so the command stops
    // before reading the bets.
    if (!baseState.winEstimates.any()) {
        notifier.error("ERROR: La BASE no tiene probabilidades (sin probabilidades).");
        return kExitError;
    }
    std::string problem;
    const std::optional<RaceChances> chances = RaceChances::from(baseState.winEstimates, problem);
    if (!chances) {
        notifier.error(problem);
        return kExitError;
    }

    AppState listState;
    Session list(listState);
    Progress progress;
    if (!importAsciiBets(list, line.file(), displayName(line.file()), progress, notifier))
        return kExitError;
    // An import that leaves no shown bet gives no list to compute chances for.
    if (list.reductionShown < 1) {
        notifier.error(kNoBetsGeneratedMessage);
        return kExitError;
    }

    const std::optional<PrizeChances> figures =
        PrizeChanceCalculation(*chances).run(listState.finalBets, list.reductionShown, progress);
    const char separator = userDecimalSeparator();
    if (report) {
        std::string error;
        if (!writeReport(*report, prizeChanceLines(*figures, separator, "\r\n"), error)) {
            std::cerr << reportFailureMessage(error) << '\n';
            return kExitError;
        }
    }
    std::cout << prizeChanceLines(*figures, separator);
    return kExitOk;
}

}  // namespace galopex
