// libFuzzer target: any bytes as the words after a galopex-cli command (split at NUL bytes),
// read as every command reads them, the stop limits of "calculate" included. Only the reading
// runs: nothing named by the words is opened or written.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleProgress.h"
#include "cli/StopLimits.h"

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the usage errors would drown the fuzzer's own output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using galopex::CommandLine;
    std::vector<std::string> words = wordsOf(data, size);
    CommandLine calculate("calculate", "el fichero BASE",
                          {"--import", "--stop-by", "--cycles", "--seconds", "--output"});
    if (calculate.read(words, {"--output"})) {
        galopex::StopLimits limits;
        if (galopex::readStopLimits(calculate, limits)) {
            if (limits.cycles < 0 || !(limits.seconds > 0)) __builtin_trap();
            galopex::ConsoleProgress progress(limits.cycles, limits.seconds);
            // A positive limit never leaves the deadline in the past.
            if (limits.seconds >= 1 && progress.stopRequested()) __builtin_trap();
        }
    }
    CommandLine analysis("analysis", "el fichero de apuestas", {"--report"}, {"--percent"});
    if (analysis.read(words) && analysis.file().empty()) __builtin_trap();
    CommandLine ownSystem("own-system", "el fichero del sistema", {"--base", "--output"});
    if (ownSystem.read(words, {"--base", "--output"})) {
        // A value is never an option taken for one.
        for (const char* option : {"--base", "--output"})
            if (ownSystem.value(option)->rfind("--", 0) == 0) __builtin_trap();
    }
    return 0;
}
