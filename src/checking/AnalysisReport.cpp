#include "checking/AnalysisReport.h"

#include "checking/HorseNumberText.h"
#include "core/RaceLabels.h"

namespace galopex {

namespace {

constexpr int kHorsesPerBlock = 10;
constexpr size_t kLabelWidth = 15;
constexpr std::string_view kArrow = "-> ";
constexpr size_t kCellWidth = 9;
const std::string kLineEnd = "\r\n";

// Characters, not bytes: the report is stored one byte per character, and "º" takes two bytes
// in UTF-8.
size_t characterCount(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// `text` followed by spaces up to `width` characters; a longer text is kept whole.
std::string padded(std::string_view text, size_t width) {
    size_t length = characterCount(text);
    return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

std::string headerLine(int firstHorse) {
    // Every horse number starts above the first character of its cells.
    std::string line(kLabelWidth + kArrow.size(), ' ');
    for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h)
        line += twoDigitHorse(h) + std::string(kCellWidth - 2, ' ');
    return line + kLineEnd;
}

std::string positionLine(const AnalysisTable& table, int firstHorse, int p) {
    std::string line = padded(kRaceLabels[p - 1], kLabelWidth);
    line += kArrow;
    for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h)
        line += padded(table.isUsed(h, p) ? table.caption(h, p) : "--", kCellWidth);
    return line + kLineEnd;
}

}  // namespace

std::string analysisReportText(const AnalysisTable& table) {
    std::string text = "GALOPEX ANALISIS: " + kLineEnd + kLineEnd;
    for (int firstHorse = 1; firstHorse <= kHorses; firstHorse += kHorsesPerBlock) {
        text += headerLine(firstHorse);
        for (int p = 1; p <= kPositions; ++p) text += positionLine(table, firstHorse, p);
        text += kLineEnd;
    }
    return text + kLineEnd;
}

}  // namespace galopex
