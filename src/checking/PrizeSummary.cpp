/*
 * Builds the PREMIOS summary: the bet count, then the four prize categories from best to least, a
 * separator, and the lower hit counts from 3 down to 0. For the window the lines are joined by CR
 * LF.
 */
#include "checking/PrizeSummary.h"

namespace galopex {

namespace {

// The category code indexes counts directly, since PrizeCounts is laid out by code.
std::string countLine(const char* head, const PrizeCounts& counts, PrizeCategory category) {
    return head + std::to_string(counts[static_cast<size_t>(category)]);
}

}  // namespace

std::vector<std::string> prizeSummaryLines(int32_t betCount, const PrizeCounts& counts) {
    using enum PrizeCategory;
    return {
        "Apuestas : " + std::to_string(betCount),
        countLine("De 5+C   : ", counts, FivePlusColocado),
        countLine("De 5     : ", counts, Five),
        countLine("De 4+C   : ", counts, FourPlusColocado),
        countLine("De 4     : ", counts, Four),
        "----------",
        countLine("De 3     : ", counts, Hits3),
        countLine("De 2     : ", counts, Hits2),
        countLine("De 1     : ", counts, Hits1),
        countLine("De 0     : ", counts, Hits0),
    };
}

std::string prizeSummaryText(int32_t betCount, const PrizeCounts& counts) {
    std::string text;
    for (const std::string& line : prizeSummaryLines(betCount, counts)) {
        // The separator goes before every line but the first, so the ten lines get nine CR LF and
        // none at the end.
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

}  // namespace galopex
