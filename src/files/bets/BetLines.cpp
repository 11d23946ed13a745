#include "files/bets/BetLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "core/AppState.h"
#include "core/FinalListCheck.h"
#include "core/Notifier.h"
#include "core/Progress.h"
#include "core/TwoDigits.h"
#include "files/AtomicFile.h"
#include "files/bets/BetLineBlocks.h"
#include "files/reports/ReportFile.h"

namespace galopex {

namespace {

constexpr size_t kLineBytes = 14;  // 12 digits and CR LF

// "00".."99": a field is two bytes copied, not a division.
struct DigitPairs {
    char pair[100][2];
    constexpr DigitPairs() : pair() {
        for (int v = 0; v < 100; ++v) {
            pair[v][0] = static_cast<char>('0' + v / 10);
            pair[v][1] = static_cast<char>('0' + v % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// Lines are made in a buffer of this many bytes and added to the text a buffer at a time.
constexpr size_t kChunkBytes = 4096 * kLineBytes;

// Writes the line of `bet` and its CR LF into `out`. Returns false, writing nothing, when a
// horse needs more than two digits.
bool writeShortLine(const uint8_t* bet, char* out) {
    uint8_t widest = 0;
    for (int p = 0; p < kPositions; ++p) widest = std::max(widest, bet[p]);
    if (widest > 99) return false;
    for (int p = 0; p < kPositions; ++p) std::memcpy(out + 2 * p, kDigitPairs.pair[bet[p]], 2);
    out[12] = '\r';
    out[13] = '\n';
    return true;
}

// Streams the lines to `path`, telling the user what went wrong in the words `failureMessage`
// makes of the system's description. A stop requested by the user is no error: the file simply
// stays as it was.
bool writeTelling(const BetList& list, int32_t count, const std::string& path, Progress& progress,
                  Notifier& notifier, std::string (*failureMessage)(const std::string&)) {
    // An empty list would replace whatever the file held with nothing.
    if (count <= 0 || list.capacity() < 1) {
        notifier.error(noBetsGeneratedMessage(FinalListUse::Export));
        return false;
    }
    std::string description;
    if (streamBetLines(list, count, path, progress, description)) return true;
    if (!description.empty()) notifier.error(failureMessage(description));
    return false;
}

}  // namespace

std::string saveFailureMessage(const std::string& description) {
    return "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO (" + description + ")";
}

std::string betLine(const uint8_t* bet) {
    std::string line;
    for (int p = 0; p < kPositions; ++p) line += twoDigits(bet[p]);
    return line;
}

std::string betLinesText(const BetList& list, int64_t count) {
    int64_t rows = std::min<int64_t>(count, list.capacity());
    std::string text;
    if (rows <= 0) return text;
    text.reserve(static_cast<size_t>(rows) * kLineBytes);
    appendBetLines(list, 1, rows, text);
    return text;
}

void appendBetLines(const BetList& list, int64_t first, int64_t last, std::string& out) {
    if (last < first) return;
    out.reserve(out.size() + static_cast<size_t>(last - first + 1) * kLineBytes);
    char chunk[kChunkBytes];
    size_t used = 0;
    for (int64_t k = first; k <= last; ++k) {
        const uint8_t* bet = list.row(k);
        if (used + kLineBytes > kChunkBytes) {
            out.append(chunk, used);
            used = 0;
        }
        if (writeShortLine(bet, chunk + used)) {
            used += kLineBytes;
            continue;
        }
        out.append(chunk, used);
        used = 0;
        out.append(betLine(bet)).append("\r\n");
    }
    out.append(chunk, used);
}

bool streamBetLines(const BetList& list, int64_t count, const std::string& path, Progress& progress,
                    std::string& error) {
    const int64_t rows = std::min<int64_t>(count, list.capacity());
    error.clear();
    if (rows <= 0) return false;
    BetLineBlocks blocks(list, rows, progress);
    auto content = [&blocks](int fd) {
        try {
            return blocks.writeTo(fd);
        } catch (const std::exception&) {
            errno = ENOMEM;  // no memory for the blocks
            return false;
        }
    };
    if (writeFileReplacing(path, content, error)) return true;
    if (progress.stopRequested()) error.clear();
    return false;
}

bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Notifier& notifier) {
    Progress progress;
    return saveBetLines(state, shownCount, path, progress, notifier);
}

bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Progress& progress, Notifier& notifier) {
    if (std::string problem = finalListProblem(state.totalDev, shownCount, FinalListUse::Export);
        !problem.empty()) {
        notifier.error(problem);
        return false;
    }
    return writeBetLines(state.finalBets, shownCount, path, progress, notifier);
}

bool writeBetLines(const BetList& list, int32_t count, const std::string& path,
                   Notifier& notifier) {
    Progress progress;
    return writeBetLines(list, count, path, progress, notifier);
}

bool writeBetLines(const BetList& list, int32_t count, const std::string& path, Progress& progress,
                   Notifier& notifier) {
    return writeTelling(list, count, path, progress, notifier, saveFailureMessage);
}

bool writeBetLinesReport(const BetList& list, int32_t count, const std::string& path,
                         Progress& progress, Notifier& notifier) {
    return writeTelling(list, count, path, progress, notifier, reportFailureMessage);
}

}  // namespace galopex
