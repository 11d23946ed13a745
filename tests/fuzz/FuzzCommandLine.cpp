// libFuzzer target: any bytes as the words after a galopex-cli command (split at NUL bytes),
// read as every command reads them, the stop limits of "calculate" (--optimize too) and the
// coupon options (interval, offsets, name, destination) included. Only the reading runs:
// nothing named by the words is opened or written.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleProgress.h"
#include "cli/PrintCommandDestination.h"
#include "cli/StopLimits.h"
#include "printing/CouponChoice.h"
#include "printing/PrintOffsets.h"

namespace {

std::vector<std::string> wordsOf(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    return words;
}

// The coupon options as "coupons" reads them, against a list of 3 and of the largest size.
void readCoupons(const std::vector<std::string>& words) {
    galopex::CommandLine coupons(
        "coupons", "el fichero de apuestas",
        {"--pdf", "--printer", "--from", "--to", "--name", "--top", "--left"}, {"--no-header"});
    if (!coupons.read(words)) return;
    // One destination exactly, and the one given.
    if (std::optional<galopex::PrintDestination> destination =
            galopex::commandDestination(coupons, {coupons.file()})) {
        std::optional<std::string> pdf = coupons.value("--pdf");
        std::optional<std::string> printer = coupons.value("--printer");
        if (pdf.has_value() == printer.has_value() || destination->name != (pdf ? *pdf : *printer))
            __builtin_trap();
    }
    for (int32_t count : {3, 16777216}) {
        galopex::CouponChoice choice =
            galopex::couponInterval(coupons.value("--from").value_or("1"),
                                    coupons.value("--to").value_or(std::to_string(count)), count);
        if (choice.range.has_value() == !choice.error.empty()) __builtin_trap();
        if (choice.range && (choice.range->first < 1 || choice.range->last < choice.range->first ||
                             choice.range->last > count))
            __builtin_trap();
    }
    for (const char* option : {"--top", "--left"}) {
        std::optional<std::string> given = coupons.value(option);
        if (!given) continue;
        // Exactly the offsets a print takes have no problem.
        if ((galopex::offsetProblem(*given) == nullptr) !=
            galopex::offsetToPrint(*given).has_value())
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the usage errors would drown the fuzzer's own output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using galopex::CommandLine;
    std::vector<std::string> words = wordsOf(data, size);
    CommandLine calculate("calculate", "el fichero BASE",
                          {"--import", "--stop-by", "--cycles", "--seconds", "--optimize",
                           "--optimize-steps", "--threads", "--output"},
                          {"--progress"});
    if (calculate.read(words, {"--output"})) {
        galopex::StopLimits limits;
        if (galopex::readStopLimits(calculate, limits)) {
            if (limits.cycles < 0 || !(limits.seconds > 0)) __builtin_trap();
            // Given or not as the option is; never negative nor infinite (0: no shortening).
            if (calculate.value("--optimize").has_value() != limits.optimizeSeconds.has_value())
                __builtin_trap();
            if (limits.optimizeSeconds &&
                (!std::isfinite(*limits.optimizeSeconds) || *limits.optimizeSeconds < 0))
                __builtin_trap();
            if (limits.optimizeSteps < 0 || limits.threads < 0) __builtin_trap();
            galopex::ConsoleProgress progress(limits.cycles, limits.seconds);
            // A positive limit never leaves the deadline in the past.
            if (limits.seconds >= 1 && progress.stopRequested()) __builtin_trap();
        }
    }
    CommandLine analysis("analysis", "el fichero de apuestas", {"--report"}, {"--percent"});
    if (analysis.read(words) && analysis.file().empty()) __builtin_trap();
    CommandLine ownSystem("own-system", "el fichero del sistema", {"--base", "--output"});
    if (ownSystem.read(words, {"--base", "--output"})) {
        // A value is never an option taken for one: one that starts with "--" was given
        // joined to its option.
        for (const std::string option : {"--base", "--output"}) {
            const std::string value = *ownSystem.value(option);
            if (value.rfind("--", 0) == 0 &&
                std::find(words.begin(), words.end(), option + "=" + value) == words.end())
                __builtin_trap();
        }
    }
    readCoupons(words);
    return 0;
}
