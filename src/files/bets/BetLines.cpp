#include "files/bets/BetLines.h"

#include <algorithm>
#include <new>

#include "core/AppState.h"
#include "core/FinalListCheck.h"
#include "core/Notifier.h"
#include "core/TwoDigits.h"
#include "files/AtomicFile.h"

namespace galopex {

namespace {

constexpr size_t kLineBytes = 14;  // 12 digits and CR LF
constexpr const char* kNoBetsGenerated = "ERROR: No hay apuestas generadas";

// Writes the line of `bet` and its CR LF into `out`. Returns false, writing nothing, when a
// horse needs more than two digits.
bool writeShortLine(const uint8_t* bet, char* out) {
    for (int p = 0; p < kPositions; ++p) {
        if (bet[p] > 99) return false;
    }
    for (int p = 0; p < kPositions; ++p) {
        out[2 * p] = static_cast<char>('0' + bet[p] / 10);
        out[2 * p + 1] = static_cast<char>('0' + bet[p] % 10);
    }
    out[12] = '\r';
    out[13] = '\n';
    return true;
}

}  // namespace

std::string betLine(const uint8_t* bet) {
    std::string line;
    for (int p = 0; p < kPositions; ++p) line += twoDigits(bet[p]);
    return line;
}

std::string betLinesText(const BetList& list, int32_t count) {
    int64_t rows = std::min<int64_t>(count, list.capacity());
    std::string text;
    if (rows <= 0) return text;
    text.reserve(static_cast<size_t>(rows) * kLineBytes);
    char line[kLineBytes];
    for (int64_t k = 1; k <= rows; ++k) {
        const uint8_t* bet = list.row(k);
        if (writeShortLine(bet, line))
            text.append(line, kLineBytes);
        else
            text.append(betLine(bet)).append("\r\n");
    }
    return text;
}

bool saveBetLines(const AppState& state, int32_t shownCount, const std::string& path,
                  Notifier& notifier) {
    if (std::string problem = finalListProblem(state.totalDev, shownCount, FinalListUse::Export);
        !problem.empty()) {
        notifier.error(problem);
        return false;
    }
    return writeBetLines(state.finalBets, shownCount, path, notifier);
}

bool writeBetLines(const BetList& list, int32_t count, const std::string& path,
                   Notifier& notifier) {
    // An empty list would replace whatever the file held with nothing.
    if (count <= 0 || list.capacity() < 1) {
        notifier.error(kNoBetsGenerated);
        return false;
    }
    std::string description;
    try {
        if (writeFileReplacing(path, betLinesText(list, count), description)) return true;
    } catch (const std::bad_alloc&) {
        description = "memoria insuficiente";
    }
    notifier.error("ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO (" + description + ")");
    return false;
}

}  // namespace galopex
