#include <iostream>
#include <string>
#include <vector>

#include "cli/AnalysisCommand.h"
#include "cli/CalculateCommand.h"
#ifdef GALOPEX_CLI_PRINTS
#include "cli/CouponSummaryCommand.h"
#include "cli/CouponsCommand.h"
#endif
#include "cli/GuaranteesCommand.h"
#include "cli/OwnSystemCommand.h"
#include "cli/ProbabilitiesCommand.h"
#include "cli/ScrutinyCommand.h"
#include "cli/SummaryCommand.h"
#include "cli/Usage.h"
#include "files/TempFileRegistry.h"

int main(int argc, char** argv) {
    using namespace galopex;
    // Ctrl+C or a kill during a long save must not leave its temporary file behind.
    removeTempFilesOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << usageText();
        return kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usageText();
        return kExitOk;
    }
    // --help anywhere among the options asks for the command's own usage.
    if (isCommand(command)) {
        for (const std::string& word : args) {
            if (word == "--") break;
            if (word == "--help") {
                std::cout << usageText(command);
                return kExitOk;
            }
        }
    }
    if (command == "calculate") return runCalculateCommand(args);
    if (command == "scrutiny") return runScrutinyCommand(args);
    if (command == "analysis") return runAnalysisCommand(args);
    if (command == "guarantees") return runGuaranteesCommand(args);
    if (command == "summary") return runSummaryCommand(args);
    if (command == "own-system") return runOwnSystemCommand(args);
    if (command == "probabilities") return runProbabilitiesCommand(args);
#ifdef GALOPEX_CLI_PRINTS
    if (command == "coupons") return runCouponsCommand(args);
    if (command == "coupon-summary") return runCouponSummaryCommand(args);
#endif
    std::cerr << "Orden desconocida: " << command << "\n\n" << usageText();
    return kExitUsage;
}
