/*
 * Builds the analysis report text: a title, then for each block of ten horses a row of horse
 * numbers and one row per position holding each horse's caption or "--". Every row, block and the
 * report itself ends with CR LF.
 */
#include "checking/AnalysisReport.h"

#include "core/RaceLabels.h"
#include "core/TwoDigits.h"
#include "core/Utf8Text.h"

namespace galopex {

namespace {

constexpr int kHorsesPerBlock = 10;
constexpr size_t kLabelWidth = 15;
constexpr std::string_view kArrow = "-> ";
constexpr size_t kCellWidth = 9;
const std::string kLineEnd = "\r\n";

std::string headerLine(int firstHorse) {
    // Every horse number starts above the first character of its cells.
    std::string line(kLabelWidth + kArrow.size(), ' ');
    // The row starts with 15 + 3 = 18 spaces, the width of a padded label plus the arrow. Each
    // number then takes two digits and seven spaces, the cell width of 9, so horse 1 sits at
    // column 18 and horse 2 at column 27, where their cells begin.
    for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h)
        line += twoDigits(h) + std::string(kCellWidth - 2, ' ');
    return line + kLineEnd;
}

std::string positionLine(const AnalysisTable& table, int firstHorse, int p) {
    std::string line = padBehind(kRaceLabels[p - 1], kLabelWidth);
    line += kArrow;
    for (int h = firstHorse; h < firstHorse + kHorsesPerBlock; ++h)
        line += padBehind(table.isUsed(h, p) ? table.caption(h, p) : "--", kCellWidth);
    return line + kLineEnd;
}

}  // namespace

std::string analysisReportText(const AnalysisTable& table) {
    std::string text = "GALOPEX ANALISIS: " + kLineEnd + kLineEnd;
    // With 20 horses, firstHorse takes the values 1 and 11, which gives two blocks. Each block is
    // followed by a blank line.
    for (int firstHorse = 1; firstHorse <= kHorses; firstHorse += kHorsesPerBlock) {
        text += headerLine(firstHorse);
        for (int p = 1; p <= kPositions; ++p) text += positionLine(table, firstHorse, p);
        text += kLineEnd;
    }
    return text + kLineEnd;
}

}  // namespace galopex
