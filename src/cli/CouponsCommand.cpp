#include "cli/CouponsCommand.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include "checking/ListToCheck.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleNotifier.h"
#include "cli/PrintCommandDestination.h"
#include "cli/PrintingApplication.h"
#include "cli/Usage.h"
#include "cli/UserInterrupt.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "printing/CouponChoice.h"
#include "printing/PrintFailure.h"
#include "printing/PrintOffsets.h"
#include "printing/PrinterConfiguration.h"
#include "printing/painter/CouponPrintJob.h"

namespace galopex {

namespace {

// An offset given on the command line, or the stored one; nothing after telling what is wrong
// with the given one.
std::optional<int32_t> commandOffset(const CommandLine& line, const std::string& option,
                                     int32_t stored, Notifier& notifier) {
    std::optional<std::string> given = line.value(option);
    if (!given) return stored;
    if (const char* problem = offsetProblem(*given)) {
        notifier.error(printFailureMessage(problem));
        return std::nullopt;
    }
    return offsetToPrint(*given);
}

bool fail(Notifier& notifier, const std::string& message) {
    notifier.error(message);
    return false;
}

// Everything of the print but the bets: the coupons, the header, the name, the offsets. False
// after telling what is wrong with the options.
bool describePrint(const CommandLine& line, const AppState& state, CouponPrint& print,
                   Notifier& notifier) {
    CouponChoice choice =
        couponInterval(line.value("--from").value_or("1"),
                       line.value("--to").value_or(std::to_string(print.coupons)), print.coupons);
    if (!choice.range) return fail(notifier, choice.error);
    print.range = *choice.range;
    print.style.header = !line.has("--no-header");
    print.style.baseName = line.value("--name").value_or(displayName(line.file()));
    std::optional<int32_t> top = commandOffset(line, "--top", state.reverseTop, notifier);
    std::optional<int32_t> left = commandOffset(line, "--left", state.reverseLeft, notifier);
    if (!top || !left) return false;
    print.top = *top;
    print.left = *left;
    return true;
}

// --progress: "Boleto k de N" on standard error, a few times a second, the last one always.
CouponStarted progressLine(const CouponPrint& print) {
    auto last = std::make_shared<std::chrono::steady_clock::time_point>();
    return [print, last](int32_t coupon) {
        const auto now = std::chrono::steady_clock::now();
        if (coupon != print.range.last && now - *last < std::chrono::milliseconds(100)) return;
        *last = now;
        std::cerr << "\rBoleto " << coupon << " de " << print.coupons
                  << (coupon == print.range.last ? "\n" : "") << std::flush;
    };
}

}  // namespace

int runCouponsCommand(const std::vector<std::string>& args) {
    CommandLine line("coupons", "el fichero de apuestas",
                     {"--pdf", "--printer", "--from", "--to", "--name", "--top", "--left"},
                     {"--no-header", "--progress"});
    if (!line.read(args)) return kExitUsage;
    std::optional<PrintDestination> destination = commandDestination(line, {line.file()});
    if (!destination) return kExitUsage;

    AppState state;
    Session model(state);
    ConsoleNotifier notifier;
    if (const std::string warning = readPrinterConfiguration(state); !warning.empty())
        notifier.warning(warning);
    CouponPrint print;
    print.coupons = importListToCheck(model, line.file(), notifier);
    print.bets = &state.finalBets;
    if (print.coupons == 0) return kExitError;
    // An interval or an offset the options got wrong is a usage error.
    if (!describePrint(line, state, print, notifier)) return kExitUsage;

    PrintingApplication application;
    // Ctrl+C stops after the coupon being printed; a second one ends at once.
    Progress progress;
    UserInterrupt interrupt(progress);
    const bool shown = line.has("--progress");
    PrintOutcome outcome =
        printCoupons(print, *destination, &progress, shown ? progressLine(print) : nullptr);
    if (shown && outcome.stopped) std::cerr << '\n';
    std::cout << "Boletos impresos : " << outcome.sent << '\n';
    if (outcome.stopped)
        std::cerr << "Impresión detenida: " << outcome.sent << " de "
                  << print.range.last - print.range.first + 1 << " boletos enviados\n";
    if (outcome.ok()) return kExitOk;
    notifier.error(outcome.error);
    return kExitError;
}

}  // namespace galopex
