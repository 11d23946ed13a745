#include "cli/CouponSummaryCommand.h"

#include <optional>

#include "checking/PercentText.h"
#include "cli/CommandBase.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/ConsoleProgress.h"
#include "cli/PrintCommandDestination.h"
#include "cli/PrintingApplication.h"
#include "cli/Usage.h"
#include "core/DecimalSeparator.h"
#include "core/FinalListCheck.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "files/bets/AsciiBetImport.h"
#include "pipeline/Calculation.h"
#include "printing/PrintSummary.h"
#include "printing/painter/CouponPrintJob.h"

namespace galopex {

namespace {

// The bets the summary states: those of the imported file, or those the calculation of the
// base gives, as `calculate` with its default limits would. A summary of a failed import or
// calculation would describe an empty base as if it were the file's.
bool countBets(Session& model, const std::optional<std::string>& import, Notifier& notifier) {
    if (import) {
        Progress progress;
        return importAsciiBets(model, *import, displayName(*import), progress, notifier);
    }
    const StopLimits limits;
    ConsoleProgress progress(limits.cycles, limits.seconds);
    Calculation calculation(model, progress, notifier);
    return calculation.run();
}

}  // namespace

int runCouponSummaryCommand(const std::vector<std::string>& args) {
    CommandLine line("coupon-summary", "el fichero BASE", {"--import", "--pdf", "--printer"});
    if (!line.read(args)) return kExitUsage;
    const std::optional<std::string> import = line.value("--import");
    std::optional<PrintDestination> destination = commandDestination(line, {line.file(), import});
    if (!destination) return kExitUsage;

    AppState state;
    Session model(state);
    ConsoleNotifier notifier;
    if (!loadCommandBase(model, line.file(), import.has_value(), notifier)) return kExitError;
    if (!countBets(model, import, notifier)) return kExitError;
    // As the window's PRINT and the coupons: a summary of no bets is no summary.
    if (model.reductionShown == 0) {
        notifier.error(kNoBetsGeneratedMessage);
        return kExitError;
    }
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
