#include "cli/CouponSummaryCommand.h"

#include <optional>

#include "checking/PercentText.h"
#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/PrintCommandDestination.h"
#include "cli/PrintingApplication.h"
#include "cli/Usage.h"
#include "core/DecimalSeparator.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "printing/PrintSummary.h"
#include "printing/painter/CouponPrintJob.h"

namespace galopex {

int runCouponSummaryCommand(const std::vector<std::string>& args) {
    CommandLine line("coupon-summary", "el fichero BASE", {"--import", "--pdf", "--printer"});
    if (!line.read(args)) return kExitUsage;
    std::optional<PrintDestination> destination = commandDestination(line);
    if (!destination) return kExitUsage;
    const std::optional<std::string> import = line.value("--import");

    AppState state;
    Session model(state);
    ConsoleNotifier notifier;
    Progress progress;
    if (!loadCommandBase(model, line.file(), import.has_value(), notifier)) return kExitError;
    // A summary of a failed import would describe an empty base as if it were the file's.
    if (import && !importAsciiBets(model, *import, displayName(*import), progress, notifier))
        return kExitError;
    state.finalCount = model.reductionShown;

    PrintingApplication application;
    const std::vector<std::string> lines = printSummaryLines(
        printBaseName(model), model.grid, state.finalCount, std::string(1, userDecimalSeparator()));
    PrintOutcome outcome = printSummaryPage(lines, *destination);
    if (outcome.ok()) return kExitOk;
    notifier.error(outcome.error);
    return kExitError;
}

}  // namespace galopex
