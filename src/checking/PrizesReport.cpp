#include "checking/PrizesReport.h"

namespace galopex {

namespace {

constexpr size_t kBetNumberWidth = 6;

std::string rightAligned(int32_t number, size_t width) {
    std::string digits = std::to_string(number);
    return digits.size() < width ? std::string(width - digits.size(), ' ') + digits : digits;
}

}  // namespace

std::string prizesReportText(const ScrutinyResult& result) {
    std::string text = "APUESTA PREMIO\r\n";
    for (int32_t k = 1; k <= result.betCount(); ++k) {
        PrizeCategory category = result.category(k);
        if (!isPrize(category)) continue;
        text += rightAligned(k, kBetNumberWidth);
        text += "  ";
        text += prizeCategoryLabel(category);
        text += " \r\n";
    }
    return text;
}

}  // namespace galopex
