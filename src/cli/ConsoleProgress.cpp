#include "cli/ConsoleProgress.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace galopex {

namespace {

// A bet line of the format: twelve digits and CR LF.
constexpr int64_t kLineBytes = 14;

}  // namespace

void ConsoleProgress::show() {
    printer_ = std::make_unique<ProgressPrinter>(std::cerr, ::isatty(STDERR_FILENO) == 1);
}

void ConsoleProgress::expectImport(const std::string& path) {
    setPhase(kImporting);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    expectedBets_ = error ? 0 : static_cast<int64_t>(bytes) / kLineBytes;
}

void ConsoleProgress::setImported(int32_t count) {
    Progress::setImported(count);
    // Shorter lines than the format's make more bets than the size tells: 99 % until the end.
    if (expectedBets_ > 0)
        setPercent(static_cast<int>(std::min<int64_t>(count * int64_t{100} / expectedBets_, 99)));
}

}  // namespace galopex
